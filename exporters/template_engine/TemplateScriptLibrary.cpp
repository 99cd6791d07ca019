// Script libraries of an exporter folder, in the form of the scriptable-tags library that
// exporter folders were written for: the script defines functions and registers them with
// Library.addFilter("fn") (the function's filterName and isSafe properties name and flag
// the filter) and Library.addFactory("factory", "tag") (the factory gets the tag's text and
// the parser and returns a node built with Node("Type", args...) whose render(context)
// returns the output). mark_safe(text) marks a filter result as safe; of undefined or null it
// gives nothing. A filter gets a text input or argument as the string object of the
// scriptable-tags library, with rawString(), isSafe() and setSafety(bool); String() of it is its
// text, and a filter may return it. The object also carries the escape filter's mark, which
// neither setSafety nor mark_safe clears: text that escape marked is printed escaped even when
// the script hands it back safe, as after escape and then safe, and isSafe() answers the safe
// mark alone. A new string built from the object is plain text.
// FilterExpression, Template and AbstractNodeFactory are the helpers of TemplateScriptObjects.

#include "exporters/template_engine/TemplateScriptLibrary.h"

#include "exporters/template_engine/TemplateScriptObjects.h"
#include "exporters/template_engine/TemplateScriptWatchdog.h"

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
// Script tags rendering script tags (or templates made by scripts holding them) nest through
// the native stack; deeper than this is a runaway recursion, not a template.
constexpr int kMaxCallDepth = 32;

const char *const kPrelude = R"JS(
var __mosaicryGlobal = this;
var Node = function(typeName) {
    var C = __mosaicryGlobal[typeName];
    if (typeof C !== 'function')
        throw new Error('Unknown node type ' + typeName);
    var o = Object.create(C.prototype);
    C.apply(o, Array.prototype.slice.call(arguments, 1));
    if (typeof o.setNodeList !== 'function')
        o.setNodeList = function(name, list) { this[name] = list; };
    return o;
};
var __MosaicryString = function(text, safe, escape) { this.__text = text; this.__safe = safe; this.__escape = escape; };
// A string object is marked itself and handed back, as the scriptable-tags library does, so
// it keeps the escape mark; the class is bound here so a script cannot swap it.
var mark_safe = (function(StringClass) {
    return function(text) {
        if (text instanceof StringClass) {
            text.__safe = true;
            return text;
        }
        if (text === undefined || text === null)
            return undefined;
        return { __mosaicrySafe: String(text) };
    };
})(__MosaicryString);
__MosaicryString.prototype.rawString = function() { return this.__text; };
__MosaicryString.prototype.isSafe = function() { return this.__safe; };
__MosaicryString.prototype.setSafety = function(safe) { this.__safe = !!safe; };
__MosaicryString.prototype.toString = function() { return this.__text; };
__MosaicryString.prototype.valueOf = function() { return this.__text; };
var FilterExpression = function(text, parser) {
    return __mosaicryObjects.filterExpression(String(text), parser === undefined ? null : parser);
};
var Template = function(text, name) {
    return __mosaicryObjects.makeTemplate(String(text), name === undefined ? "" : String(name));
};
var AbstractNodeFactory = {
    smartSplit: function(text) { return __mosaicryObjects.smartSplit(String(text)); },
    getSmartSplit: function(text) { return __mosaicryObjects.smartSplit(String(text)); }
};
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
            fail(scriptTr(QT_TRANSLATE_NOOP("TemplateEngine", "Script node of library %1 has no render function"))
                     .arg(mLibrary->name()));
        const QJSValue result =
            mLibrary->call(renderFn, mNode, {mLibrary->engine()->newQObject(&proxy)}, templateName(), line());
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
    return mLibrary->guarded(
        [&] {
            QString out;
            renderNodes(mNodes, out, *proxy->context());
            return out;
        },
        QString());
}

QVariantMap ScriptParserProxy::takeNextToken()
{
    return mLibrary->guarded(
        [&] {
            const Token token = mParser->takeNextToken();
            static const char *const kTypes[] = {"TextToken", "VariableToken", "BlockToken", "CommentToken"};
            return QVariantMap{{QStringLiteral("tokenType"), QString::fromLatin1(kTypes[token.type])},
                               {QStringLiteral("content"), token.content}};
        },
        QVariantMap());
}

bool ScriptParserProxy::hasNextToken() const
{
    return mParser->hasMoreTokens();
}

void ScriptParserProxy::skipPast(const QString &tag)
{
    mLibrary->guarded(
        [&] {
            mParser->skipPast(tag, line);
            return true;
        },
        false);
}

QObject *ScriptParserProxy::parse(const QJSValue &, const QJSValue &endTags)
{
    QStringList tags;
    if (endTags.isArray()) {
        const int n = endTags.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < n; ++i)
            tags.append(endTags.property(quint32(i)).toString());
    } else if (!endTags.isUndefined() && !endTags.isNull()) {
        tags.append(endTags.toString());
    }
    return mLibrary->guarded(
        [&]() -> QObject * {
            return mLibrary->keep(std::make_unique<ScriptNodeList>(mLibrary, mParser->parse(tags)));
        },
        nullptr);
}

void ScriptParserProxy::removeNextToken()
{
    if (mParser->hasMoreTokens())
        mParser->deleteNextToken();
}

ScriptLibrary::ScriptLibrary(Engine *engine, const QString &path, const QString &fileName, const QString &name,
                             std::chrono::milliseconds timeLimit, const QString &requestingTemplate, int line)
    : mTemplateEngine(engine), mName(name), mFileName(fileName), mTimeLimit(timeLimit),
      mEngine(std::make_unique<QJSEngine>()), mWatchdog(std::make_unique<ScriptWatchdog>(mEngine.get())),
      mRegistrar(std::make_unique<ScriptLibraryRegistrar>(this)),
      mObjectFactory(std::make_unique<ScriptObjectFactory>(this))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError(scriptlib::scriptTr(QT_TRANSLATE_NOOP("TemplateEngine", "Can't read script library %1: %2"))
                                .arg(fileName, file.errorString()),
                            requestingTemplate, line);
    if (file.size() > scriptlib::kMaxScriptBytes)
        throw TemplateError(
            scriptlib::scriptTr(QT_TRANSLATE_NOOP("TemplateEngine", "Script library %1 is too large")).arg(fileName),
            requestingTemplate, line);
    const QString source = QString::fromUtf8(file.readAll());
    QJSEngine::setObjectOwnership(mRegistrar.get(), QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(mObjectFactory.get(), QJSEngine::CppOwnership);
    QJSValue global = mEngine->globalObject();
    global.setProperty(QStringLiteral("Library"), mEngine->newQObject(mRegistrar.get()));
    global.setProperty(QStringLiteral("__mosaicryObjects"), mEngine->newQObject(mObjectFactory.get()));
    mEngine->evaluate(QString::fromLatin1(scriptlib::kPrelude));
    // Taken before the library runs, so a script that replaces the global cannot change what
    // its filters get.
    mStringClass = global.property(QStringLiteral("__MosaicryString"));
    run([&] { return mEngine->evaluate(source, fileName); }, requestingTemplate, line);
}

ScriptLibrary::~ScriptLibrary()
{
    releaseObjects();
    // Stopped before the script engine it watches goes.
    mWatchdog.reset();
}

QJSValue ScriptLibrary::run(const std::function<QJSValue()> &script, const QString &templateName, int line)
{
    if (mCallDepth >= scriptlib::kMaxCallDepth)
        throw TemplateError(
            scriptlib::scriptTr(QT_TRANSLATE_NOOP("TemplateEngine", "Script %1 calls itself too deeply"))
                .arg(mFileName),
            templateName, line);
    const bool outermost = mCallDepth == 0;
    if (outermost) {
        mPendingError.reset();
        mWatchdog->arm(mTimeLimit);
    }
    ++mCallDepth;
    QJSValue result;
    try {
        result = script();
    } catch (...) {
        --mCallDepth;
        if (outermost)
            mWatchdog->disarm();
        throw;
    }
    --mCallDepth;
    const bool stopped = outermost && mWatchdog->disarm();
    if (mPendingError) {
        // The program's own error, raised while the script ran, says more than the script's;
        // also the timeout of another library that this script was waiting for.
        const TemplateError error = *mPendingError;
        mPendingError.reset();
        throw error;
    }
    if (stopped) {
        throw TemplateError(
            scriptlib::scriptTr(QT_TRANSLATE_NOOP("TemplateEngine", "Script %1 ran longer than %2 ms and was stopped"))
                .arg(mFileName)
                .arg(qint64(mTimeLimit.count())),
            templateName, line);
    }
    if (result.isError())
        failFromScript(result, templateName, line);
    return result;
}

QJSValue ScriptLibrary::call(const QJSValue &function, const QJSValue &instance, const QJSValueList &args,
                             const QString &templateName, int line)
{
    return run([&] { return QJSValue(function).callWithInstance(instance, args); }, templateName, line);
}

void ScriptLibrary::raiseInScript(const TemplateError &error)
{
    if (!mPendingError)
        mPendingError = error;
    mEngine->throwError(error.message());
}

void ScriptLibrary::failFromScript(const QJSValue &error, const QString &templateName, int line) const
{
    throw TemplateError(
        //: %1 is a script library's file name, %2 the script's error message, %3 a line number
        scriptlib::scriptTr(QT_TRANSLATE_NOOP("TemplateEngine", "Script library %1: %2 (script line %3)"))
            .arg(mFileName, error.toString())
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

void ScriptLibrary::releaseObjects()
{
    mObjectFactory->forgetTemplates();
    mKept.clear();
    mFilters.clear();
    mFactories.clear();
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
    if (isText(value))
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

QJSValue ScriptLibrary::toScriptFilterValue(const QVariant &value)
{
    if (!isText(value))
        return toScript(value);
    // A template's text literal is safe; text from the context is not, nor text the escape
    // filter marked unless it was marked safe as well. The escape mark travels with the text.
    return mStringClass.callAsConstructor(
        {QJSValue(toText(value)), QJSValue(isSafe(value)), QJSValue(needsEscape(value))});
}

QVariant ScriptLibrary::fromScript(const QJSValue &value)
{
    if (value.isUndefined() || value.isNull())
        return QVariant();
    if (value.isQObject())
        return QVariant::fromValue(value.toQObject());
    if (value.isObject() && value.prototype().strictlyEquals(mStringClass.property(QStringLiteral("prototype")))) {
        // Safe or not, text that escape marked is printed escaped, as after escape and then safe.
        return markedText(value.property(QStringLiteral("__text")).toString(),
                          value.property(QStringLiteral("__safe")).toBool(),
                          value.property(QStringLiteral("__escape")).toBool());
    }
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
        info.keepsArgumentMarks = false;
        const QJSValue function = filter.function;
        const QString templateName = parser.templateName();
        info.apply = [this, function, templateName](const QVariant &in, const QVariant &arg, bool, Context &) {
            // The string objects are made and read under the time limit too: a script may have
            // put a setter or getter in their way.
            QVariant out;
            run(
                [&] {
                    QJSValueList args{toScriptFilterValue(in)};
                    if (arg.isValid())
                        args.append(toScriptFilterValue(arg));
                    const QJSValue result = QJSValue(function).call(args);
                    if (!result.isError())
                        out = fromScript(result);
                    return result;
                },
                templateName, 0);
            return out;
        };
        parser.filters().insert_or_assign(filter.name, info);
    }
    for (const auto &factory : mFactories) {
        const QJSValue function = factory.second;
        parser.tags().insert_or_assign(factory.first, [this, function](Parser &p, const Token &token) -> std::unique_ptr<Node> {
            ScriptParserProxy proxy(this, &p);
            proxy.line = token.line;
            QJSEngine::setObjectOwnership(&proxy, QJSEngine::CppOwnership);
            const QJSValue node = call(function, QJSValue(), {QJSValue(token.content), mEngine->newQObject(&proxy)},
                                       p.templateName(), token.line);
            if (!node.isObject())
                return nullptr;
            return std::make_unique<scriptlib::ScriptTagNode>(p.templateName(), token.line, this, node);
        });
    }
}

} // namespace tmpl
