#pragma once
// Filters and tags written in script by an exporter folder ("{% load name %}" reads name.qs
// from the folder). The script runs in a script engine of its own without any extension
// installed: it can compute, but it has no file, network or process access, and nothing it
// does reaches the program except the filters and tags it registers through "Library". Every
// call into the script runs under a time limit.

#include "exporters/template_engine/TemplateNodes.h"

#include <QJSValue>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QJSEngine;

namespace tmpl {

class ScriptLibrary;
class ScriptObjectFactory;
class ScriptWatchdog;

// "Library" inside the script.
class ScriptLibraryRegistrar : public QObject
{
    Q_OBJECT
public:
    explicit ScriptLibraryRegistrar(ScriptLibrary *library) : mLibrary(library) {}
    Q_INVOKABLE void addFilter(const QString &functionName);
    Q_INVOKABLE void addFactory(const QString &factoryName, const QString &tagName);

private:
    ScriptLibrary *mLibrary;
};

// The context as a script tag's render function sees it.
class ScriptContextProxy : public QObject
{
    Q_OBJECT
public:
    ScriptContextProxy(ScriptLibrary *library, Context *context) : mLibrary(library), mContext(context) {}
    Q_INVOKABLE QJSValue lookup(const QString &name) const;
    Q_INVOKABLE void insert(const QString &name, const QJSValue &value);
    Q_INVOKABLE void push();
    Q_INVOKABLE void pop();
    // Only ever set while a render call runs.
    Context *context() const { return mContext; }

private:
    ScriptLibrary *mLibrary;
    Context *mContext;
};

// Nodes a script tag parsed between its tags; rendered from the script.
class ScriptNodeList : public QObject
{
    Q_OBJECT
public:
    ScriptNodeList(ScriptLibrary *library, NodeList nodes) : mLibrary(library), mNodes(std::move(nodes)) {}
    Q_INVOKABLE QString render(QObject *context) const;

private:
    ScriptLibrary *mLibrary;
    NodeList mNodes;
};

// The parser as a script tag factory sees it.
class ScriptParserProxy : public QObject
{
    Q_OBJECT
public:
    ScriptParserProxy(ScriptLibrary *library, Parser *parser) : mLibrary(library), mParser(parser) {}
    Q_INVOKABLE QVariantMap takeNextToken();
    Q_INVOKABLE bool hasNextToken() const;
    Q_INVOKABLE void skipPast(const QString &tag);
    // Parses up to one of the end tags and returns the nodes; the end tag stays next.
    Q_INVOKABLE QObject *parse(const QJSValue &node, const QJSValue &endTags);
    Q_INVOKABLE void removeNextToken();
    Q_INVOKABLE void deleteNextToken() { removeNextToken(); }

    Parser *parser() const { return mParser; }
    int line = 0;

private:
    ScriptLibrary *mLibrary;
    Parser *mParser;
};

class ScriptLibrary
{
public:
    // Runs the script file (fileName: its name inside the folder, for messages); throws
    // TemplateError when it does not evaluate or runs longer than timeLimit.
    ScriptLibrary(Engine *engine, const QString &path, const QString &fileName, const QString &name,
                  std::chrono::milliseconds timeLimit, const QString &requestingTemplate, int line);
    ~ScriptLibrary();
    ScriptLibrary(const ScriptLibrary &) = delete;
    ScriptLibrary &operator=(const ScriptLibrary &) = delete;

    void registerInto(Parser &parser);

    void addFilter(const QString &functionName);
    void addFactory(const QString &factoryName, const QString &tagName);

    // Calls a script function under the time limit. A script error, a timeout, or a
    // TemplateError raised by the program while the script ran is thrown as TemplateError
    // at templateName:line.
    QJSValue call(const QJSValue &function, const QJSValue &instance, const QJSValueList &args,
                  const QString &templateName, int line);
    // Runs work that the script asked for (a nested render, a parse). A TemplateError must not
    // unwind through the script engine: it is kept, the script gets an exception, and call()
    // throws the kept error once the script has returned.
    template <typename Work>
    auto guarded(Work work, decltype(work()) fallback) -> decltype(work())
    {
        try {
            return work();
        } catch (const TemplateError &e) {
            raiseInScript(e);
        } catch (const std::exception &e) {
            raiseInScript(TemplateError(QString::fromUtf8(e.what()), QString(), 0));
        }
        return fallback;
    }

    QJSValue toScript(const QVariant &value);
    // As toScript, but a text is the string object filters get.
    QJSValue toScriptFilterValue(const QVariant &value);
    QVariant fromScript(const QJSValue &value);
    QJSEngine *engine() const { return mEngine.get(); }
    Engine *templateEngine() const { return mTemplateEngine; }
    // Keeps an object alive as long as the library, so scripts can hold it.
    QObject *keep(std::unique_ptr<QObject> object);
    // Drops the kept objects and registered functions; the library answers nothing afterwards.
    void releaseObjects();
    [[noreturn]] void failFromScript(const QJSValue &error, const QString &templateName, int line) const;
    const QString &name() const { return mName; }
    const QString &fileName() const { return mFileName; }

private:
    struct ScriptFilter
    {
        QString name;
        QJSValue function;
        bool isSafe = false;
    };

    void raiseInScript(const TemplateError &error);
    QJSValue run(const std::function<QJSValue()> &script, const QString &templateName, int line);

    Engine *mTemplateEngine;
    QString mName;
    QString mFileName;
    std::chrono::milliseconds mTimeLimit;
    std::unique_ptr<QJSEngine> mEngine;
    std::unique_ptr<ScriptWatchdog> mWatchdog;
    std::unique_ptr<ScriptLibraryRegistrar> mRegistrar;
    std::unique_ptr<ScriptObjectFactory> mObjectFactory;
    QJSValue mStringClass;
    std::vector<ScriptFilter> mFilters;
    std::vector<std::pair<QString, QJSValue>> mFactories;
    std::vector<std::unique_ptr<QObject>> mKept;
    int mCallDepth = 0;
    std::optional<TemplateError> mPendingError;
};

} // namespace tmpl
