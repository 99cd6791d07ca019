// Script libraries of an exporter folder, in the form of the scriptable-tags library that
// exporter folders were written for: the script defines functions and registers them with
// Library.addFilter("fn") (the function's filterName and isSafe properties name and flag
// the filter) and Library.addFactory("factory", "tag") (the factory gets the tag's text and
// the parser and returns a node built with Node("Type", args...) whose render(context)
// returns the output). mark_safe(text) marks a filter result as safe.

#include "exporters/template_engine/TemplateScriptLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QJSValueIterator>

#include <cmath>

namespace tmpl {

namespace scriptlib {

QString scriptTr(const char *text)
{
    return QCoreApplication::translate("TemplateEngine", text);
}

// Scripts larger than this are refused; a library is a few functions.
constexpr qint64 kMaxScriptBytes = 4 * 1024 * 1024;

const char *const kPrelude = R"JS(
var __mosaicryGlobal = this;
var Node = function(typeName) {
    var C = __mosaicryGlobal[typeName];
    if (typeof C !== 'function')
        throw new Error('Unknown node type ' + typeName);
    var o = Object.create(C.prototype);
    C.apply(o, Array.prototype.slice.call(arguments, 1));
    return o;
};
var mark_safe = function(text) { return { __mosaicrySafe: String(text) }; };
)JS";

class ScriptTagNode : public Node
{
public:
    ScriptTagNode(const QString &name, int line, ScriptLibrary *library, const QJSValue &node)
        : Node(name, line), mLibrary(library), mNode(node)
    {
    }
    void render(QString &out, Context &context) const override
    {
        ScriptContextProxy proxy(mLibrary, &context);
        QJSEngine::setObjectOwnership(&proxy, QJSEngine::CppOwnership);
        QJSValue renderFn = mNode.property(QStringLiteral("render"));
        if (!renderFn.isCallable())
            fail(scriptTr("Script node of library %1 has no render function").arg(mLibrary->name()));
        const QJSValue result = renderFn.callWithInstance(mNode, {mLibrary->engine()->newQObject(&proxy)});
        if (result.isError())
            mLibrary->failFromScript(result, templateName(), line());
        if (!result.isUndefined() && !result.isNull())
            out += toText(mLibrary->fromScript(result));
    }

private:
    ScriptLibrary *mLibrary;
    QJSValue mNode;
};

} // namespace scriptlib

void ScriptLibraryRegistrar::addFilter(const QString &functionName)
{
    mLibrary->addFilter(functionName);
}

void ScriptLibraryRegistrar::addFactory(const QString &factoryName, const QString &tagName)
{
    mLibrary->addFactory(factoryName, tagName);
}

QJSValue ScriptContextProxy::lookup(const QString &name) const
{
    QVariant value;
    const QStringList path = name.split(QLatin1Char('.'));
    value = mContext->lookup(path.first());
    for (qsizetype i = 1; i < path.size(); ++i)
        value = lookupAttribute(value, path.at(i));
    return mLibrary->toScript(value);
}

void ScriptContextProxy::insert(const QString &name, const QJSValue &value)
{
    mContext->insert(name, mLibrary->fromScript(value));
}

void ScriptContextProxy::push()
{
    mContext->push();
}

void ScriptContextProxy::pop()
{
    mContext->pop();
}

QString ScriptNodeList::render(QObject *context) const
{
    auto *proxy = qobject_cast<ScriptContextProxy *>(context);
    if (!proxy)
        return QString();
    QString out;
    renderNodes(mNodes, out, *proxy->context());
    return out;
}

QVariantMap ScriptParserProxy::takeNextToken()
{
    const Token token = mParser->takeNextToken();
    static const char *const kTypes[] = {"TextToken", "VariableToken", "BlockToken", "CommentToken"};
    return {{QStringLiteral("tokenType"), QString::fromLatin1(kTypes[token.type])},
            {QStringLiteral("content"), token.content}};
}

void ScriptParserProxy::skipPast(const QString &tag)
{
    mParser->skipPast(tag, line);
}

QObject *ScriptParserProxy::parse(const QJSValue &, const QJSValue &endTags)
{
    QStringList tags;
    if (endTags.isArray()) {
        const int n = endTags.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < n; ++i)
            tags.append(endTags.property(quint32(i)).toString());
    } else if (!endTags.isUndefined()) {
        tags.append(endTags.toString());
    }
    return mLibrary->keep(std::make_unique<ScriptNodeList>(mParser->parse(tags)));
}

void ScriptParserProxy::removeNextToken()
{
    mParser->deleteNextToken();
}

ScriptLibrary::ScriptLibrary(const QString &path, const QString &name, const QString &requestingTemplate, int line)
    : mName(name), mEngine(std::make_unique<QJSEngine>()), mRegistrar(std::make_unique<ScriptLibraryRegistrar>(this))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError(scriptlib::scriptTr("Can't read script library %1: %2").arg(name, file.errorString()),
                            requestingTemplate, line);
    if (file.size() > scriptlib::kMaxScriptBytes)
        throw TemplateError(scriptlib::scriptTr("Script library %1 is too large").arg(name), requestingTemplate, line);
    const QString source = QString::fromUtf8(file.readAll());
    QJSEngine::setObjectOwnership(mRegistrar.get(), QJSEngine::CppOwnership);
    QJSValue global = mEngine->globalObject();
    global.setProperty(QStringLiteral("Library"), mEngine->newQObject(mRegistrar.get()));
    mEngine->evaluate(QString::fromLatin1(scriptlib::kPrelude));
    const QJSValue result = mEngine->evaluate(source, path);
    if (result.isError())
        failFromScript(result, requestingTemplate, line);
}

ScriptLibrary::~ScriptLibrary()
{
    mFilters.clear();
    mFactories.clear();
    mKept.clear();
}

void ScriptLibrary::failFromScript(const QJSValue &error, const QString &templateName, int line) const
{
    throw TemplateError(scriptlib::scriptTr("Script library %1: %2 (script line %3)")
                            .arg(mName, error.toString())
                            .arg(error.property(QStringLiteral("lineNumber")).toInt()),
                        templateName, line);
}

void ScriptLibrary::addFilter(const QString &functionName)
{
    const QJSValue function = mEngine->globalObject().property(functionName);
    if (!function.isCallable())
        return;
    const QJSValue filterName = function.property(QStringLiteral("filterName"));
    ScriptFilter filter;
    filter.name = filterName.isString() ? filterName.toString() : functionName;
    filter.function = function;
    filter.isSafe = function.property(QStringLiteral("isSafe")).toBool();
    mFilters.push_back(filter);
}

void ScriptLibrary::addFactory(const QString &factoryName, const QString &tagName)
{
    const QJSValue factory = mEngine->globalObject().property(factoryName);
    if (factory.isCallable())
        mFactories.emplace_back(tagName, factory);
}

QObject *ScriptLibrary::keep(std::unique_ptr<QObject> object)
{
    QJSEngine::setObjectOwnership(object.get(), QJSEngine::CppOwnership);
    mKept.push_back(std::move(object));
    return mKept.back().get();
}

QJSValue ScriptLibrary::toScript(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QJSValue(QJSValue::UndefinedValue);
    if (isSafe(value))
        return QJSValue(toText(value));
    if (QObject *object = asObject(value)) {
        // Views belong to the writer; the script must never delete them.
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return mEngine->newQObject(object);
    }
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantMap || id == QMetaType::QVariantHash) {
        QJSValue object = mEngine->newObject();
        const QVariantMap map = id == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.setProperty(it.key(), toScript(it.value()));
        return object;
    }
    if (isList(value)) {
        const QVariantList list = toList(value);
        QJSValue array = mEngine->newArray(quint32(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i)
            array.setProperty(quint32(i), toScript(list.at(i)));
        return array;
    }
    return mEngine->toScriptValue(value);
}

QVariant ScriptLibrary::fromScript(const QJSValue &value)
{
    if (value.isUndefined() || value.isNull())
        return QVariant();
    if (value.isQObject())
        return QVariant::fromValue(value.toQObject());
    if (value.isArray()) {
        QVariantList list;
        const int n = value.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < n; ++i)
            list.append(fromScript(value.property(quint32(i))));
        return list;
    }
    if (value.isObject() && value.hasOwnProperty(QStringLiteral("__mosaicrySafe")))
        return markSafe(value.property(QStringLiteral("__mosaicrySafe")).toString());
    if (value.isNumber()) {
        const double d = value.toNumber();
        if (d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return qlonglong(d);
        return d;
    }
    if (value.isObject() && !value.isCallable()) {
        QVariantMap map;
        QJSValueIterator it(value);
        while (it.hasNext()) {
            it.next();
            map.insert(it.name(), fromScript(it.value()));
        }
        return map;
    }
    return value.toVariant();
}

void ScriptLibrary::registerInto(Parser &parser)
{
    for (const ScriptFilter &filter : mFilters) {
        FilterInfo info;
        info.isSafe = filter.isSafe;
        const QJSValue function = filter.function;
        const QString templateName = parser.templateName();
        info.apply = [this, function, templateName](const QVariant &in, const QVariant &arg, bool, Context &) {
            QJSValueList args{toScript(in)};
            if (arg.isValid())
                args.append(toScript(arg));
            const QJSValue result = QJSValue(function).call(args);
            if (result.isError())
                failFromScript(result, templateName, 0);
            return fromScript(result);
        };
        parser.filters().insert(filter.name, info);
    }
    for (const auto &factory : mFactories) {
        const QJSValue function = factory.second;
        parser.tags().insert(factory.first, [this, function](Parser &p, const Token &token) -> std::unique_ptr<Node> {
            ScriptParserProxy proxy(this, &p);
            proxy.line = token.line;
            QJSEngine::setObjectOwnership(&proxy, QJSEngine::CppOwnership);
            const QJSValue node = QJSValue(function).call({QJSValue(token.content), mEngine->newQObject(&proxy)});
            if (node.isError())
                failFromScript(node, p.templateName(), token.line);
            if (!node.isObject())
                return nullptr;
            return std::make_unique<scriptlib::ScriptTagNode>(p.templateName(), token.line, this, node);
        });
    }
}

} // namespace tmpl
