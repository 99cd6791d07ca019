#pragma once
// A text-template engine for the Django template language, as exporter folders written for
// Grantlee use it: variables with dot lookup into QObject properties, maps and lists, filters
// with arguments, the built-in tags and filters, auto-escaping on by default, and script
// libraries of filters and tags run in a sandboxed script engine. Templates are only ever read
// from inside one folder; every failure is a TemplateError naming the template and the line.

#include "qrv_tools/core/StdHash.h"

#include <QMetaType>
#include <QRandomGenerator>
#include <QString>
#include <QVariant>

#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class QObject;

namespace tmpl {

class Node;
class ScriptLibrary;

// Text that is already escaped (or must never be): printed as it stands.
struct SafeString
{
    QString text;
};

class TemplateError : public std::exception
{
public:
    // line: 1-based line of the tag or variable; 0 when no line applies.
    TemplateError(const QString &message, const QString &templateName, int line);
    const char *what() const noexcept override { return mWhat.constData(); }
    const QString &message() const { return mMessage; }
    const QString &templateName() const { return mTemplateName; }
    int line() const { return mLine; }
    // "<template>:<line>: <message>"
    QString fullMessage() const;

private:
    QString mMessage;
    QString mTemplateName;
    int mLine;
    QByteArray mWhat;
};

class Engine;

// The engine keeps its tables in standard maps, not in QHash: Qt 6.4 grows its hash inside
// functions that may not throw, and a publish that runs out of memory while rendering would end
// the program instead of reporting it.
using Scope = std::unordered_map<QString, QVariant, QtKeyHash>;
using BlockTable = std::unordered_map<QString, std::vector<const Node *>, QtKeyHash>;

// The named values a template reads, in nested scopes, plus the state of one rendering.
class Context
{
public:
    Context();
    void insert(const QString &key, const QVariant &value);
    // The object stays owned by the caller and must outlive the rendering.
    void insert(const QString &key, QObject *object);
    QVariant lookup(const QString &key) const;
    void push();
    void pop();

    bool autoescape() const { return mAutoescape; }
    void setAutoescape(bool on) { mAutoescape = on; }

    // Per-node state of one rendering (cycle positions).
    std::unordered_map<const void *, int> &nodeState() { return mNodeState; }
    // Per-node values of one rendering (what an ifchanged saw last).
    std::unordered_map<const void *, QVariant> &nodeValues() { return mNodeValues; }
    // The scopes, outermost first.
    const std::vector<Scope> &scopes() const { return mScopes; }
    // Block overrides of an extends chain, most derived first.
    BlockTable &blocks() { return mBlocks; }
    int &includeDepth() { return mIncludeDepth; }
    // Seeded once per context, so the random filter gives the same output for the same input.
    QRandomGenerator &random() { return mRandom; }
    // Called as the rendering goes (before every node and every pass of a loop); what it throws
    // ends the rendering, so a template that runs on can be stopped from outside.
    void setInterruptCheck(std::function<void()> check) { mInterruptCheck = std::move(check); }
    void checkInterrupt() const
    {
        if (mInterruptCheck)
            mInterruptCheck();
    }

private:
    std::vector<Scope> mScopes;
    bool mAutoescape = true;
    std::unordered_map<const void *, int> mNodeState;
    std::unordered_map<const void *, QVariant> mNodeValues;
    BlockTable mBlocks;
    int mIncludeDepth = 0;
    QRandomGenerator mRandom{20240611u};
    std::function<void()> mInterruptCheck;
};

class Template
{
public:
    Template(Engine *engine, const QString &name);
    ~Template();
    Template(const Template &) = delete;
    Template &operator=(const Template &) = delete;

    const QString &name() const { return mName; }
    Engine *engine() const { return mEngine; }
    // Throws TemplateError.
    QString render(Context &context) const;
    // Renders into out without resetting the context's state (include, extends).
    void renderInto(QString &out, Context &context) const;

    std::vector<std::unique_ptr<Node>> &nodes() { return mNodes; }
    const std::vector<std::unique_ptr<Node>> &nodes() const { return mNodes; }

private:
    Engine *mEngine;
    QString mName;
    std::vector<std::unique_ptr<Node>> mNodes;
};

using TemplatePtr = std::shared_ptr<const Template>;

class Engine
{
public:
    // templateDir: the only folder templates and script libraries are read from.
    explicit Engine(const QString &templateDir);
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    QString templateDir() const { return mDir; }
    // Loads and parses a template of the folder; throws TemplateError (name refused, missing,
    // unreadable, or a syntax error).
    TemplatePtr loadByName(const QString &name);
    TemplatePtr fromString(const QString &text, const QString &name);

    // The absolute path of a file named relative to the folder, or a TemplateError when the name
    // is absolute, climbs out of the folder (also through links) or names no file.
    QString resolveFile(const QString &name, const QString &requestingTemplate, int line) const;
    // As resolveFile, but a name that names no file gives an empty text instead of an error.
    QString findFile(const QString &name, const QString &requestingTemplate, int line) const;

    // A script library "<name>.qs" of the folder, loaded once per engine; null when none.
    ScriptLibrary *scriptLibrary(const QString &name, const QString &requestingTemplate, int line);

    // How long one call into a script library may run before it is stopped with an error;
    // applies to libraries loaded afterwards.
    static constexpr std::chrono::milliseconds kDefaultScriptTimeLimit{5000};
    void setScriptTimeLimit(std::chrono::milliseconds limit) { mScriptTimeLimit = limit; }

private:
    QString mDir;
    std::chrono::milliseconds mScriptTimeLimit = kDefaultScriptTimeLimit;
    QString mCanonicalDir;
    // Before the templates: their script nodes hold values of the libraries' script engines.
    std::map<QString, std::unique_ptr<ScriptLibrary>> mLibraries;
    std::unordered_map<QString, TemplatePtr, QtKeyHash> mTemplates;
    QStringList mLoading;
};

} // namespace tmpl

Q_DECLARE_METATYPE(tmpl::SafeString)
