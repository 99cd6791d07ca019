#pragma once
// Filters and tags written in script by an exporter folder ("{% load name %}" reads name.qs
// from the folder). The script runs in a script engine of its own without any extension
// installed: it can compute, but it has no file, network or process access, and nothing it
// does reaches the program except the filters and tags it registers through "Library".

#include "exporters/template_engine/TemplateNodes.h"

#include <QJSValue>
#include <QObject>

#include <memory>
#include <vector>

class QJSEngine;

namespace tmpl {

class ScriptLibrary;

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
    explicit ScriptNodeList(NodeList nodes) : mNodes(std::move(nodes)) {}
    Q_INVOKABLE QString render(QObject *context) const;

private:
    NodeList mNodes;
};

// The parser as a script tag factory sees it.
class ScriptParserProxy : public QObject
{
    Q_OBJECT
public:
    ScriptParserProxy(ScriptLibrary *library, Parser *parser) : mLibrary(library), mParser(parser) {}
    Q_INVOKABLE QVariantMap takeNextToken();
    Q_INVOKABLE void skipPast(const QString &tag);
    // Parses up to one of the end tags and returns the nodes; the end tag stays next.
    Q_INVOKABLE QObject *parse(const QJSValue &node, const QJSValue &endTags);
    Q_INVOKABLE void removeNextToken();

    int line = 0;

private:
    ScriptLibrary *mLibrary;
    Parser *mParser;
};

class ScriptLibrary
{
public:
    // Runs the script file; throws TemplateError when it does not evaluate.
    ScriptLibrary(const QString &path, const QString &name, const QString &requestingTemplate, int line);
    ~ScriptLibrary();
    ScriptLibrary(const ScriptLibrary &) = delete;
    ScriptLibrary &operator=(const ScriptLibrary &) = delete;

    void registerInto(Parser &parser);

    void addFilter(const QString &functionName);
    void addFactory(const QString &factoryName, const QString &tagName);

    QJSValue toScript(const QVariant &value);
    QVariant fromScript(const QJSValue &value);
    QJSEngine *engine() const { return mEngine.get(); }
    // Keeps an object alive as long as the library, so scripts can hold it.
    QObject *keep(std::unique_ptr<QObject> object);
    [[noreturn]] void failFromScript(const QJSValue &error, const QString &templateName, int line) const;
    const QString &name() const { return mName; }

private:
    struct ScriptFilter
    {
        QString name;
        QJSValue function;
        bool isSafe = false;
    };

    QString mName;
    std::unique_ptr<QJSEngine> mEngine;
    std::unique_ptr<ScriptLibraryRegistrar> mRegistrar;
    std::vector<ScriptFilter> mFilters;
    std::vector<std::pair<QString, QJSValue>> mFactories;
    std::vector<std::unique_ptr<QObject>> mKept;
};

} // namespace tmpl
