// Every entry point here is called from script: errors are raised in the script through the
// library (never thrown through the script engine), and the library reports them once the
// script call returns.

#include "exporters/template_engine/TemplateScriptObjects.h"

#include "exporters/template_engine/TemplateScriptLibrary.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace tmpl {

namespace scriptobjects {

// Script templates rendering themselves count against the same depth as includes.
constexpr int kMaxScriptTemplateDepth = 32;

// Gives the Context only when the object is a ScriptContextProxy; any other object, or none, gives
// nullptr, and each caller then falls back to a context of its own.
Context *contextOf(QObject *object)
{
    auto *proxy = qobject_cast<ScriptContextProxy *>(object);
    return proxy ? proxy->context() : nullptr;
}

} // namespace scriptobjects

// Any TemplateError from resolving passes straight out of this method, so the script-facing
// callers below run it inside guarded().
QVariant ScriptFilterExpression::value(QObject *context) const
{
    if (Context *c = scriptobjects::contextOf(context))
        return mExpression.resolve(*c);
    Context empty;
    return mExpression.resolve(empty);
}

QJSValue ScriptFilterExpression::resolve(QObject *context) const
{
    // When resolving fails, guarded() raises the error in the script and returns the invalid
    // QVariant, so toScript receives that fallback instead of a value.
    const QVariant resolved = mLibrary->guarded([&] { return value(context); }, QVariant());
    return mLibrary->toScript(resolved);
}

bool ScriptFilterExpression::isTrue(QObject *context) const
{
    return mLibrary->guarded([&] { return tmpl::isTrue(value(context)); }, false);
}

bool ScriptFilterExpression::equals(QObject *other, QObject *context) const
{
    // When the other object is not a filter expression, the result is false and neither side is
    // resolved.
    auto *expression = qobject_cast<ScriptFilterExpression *>(other);
    if (!expression)
        return false;
    return mLibrary->guarded([&] { return variantsEqual(value(context), expression->value(context)); }, false);
}

// With a render function's context, the page renders in a pushed scope of that same context and
// counts one level of include depth. The scope is popped and the depth lowered whether the page
// renders or throws. A plain script object instead fills a fresh Context.
QString ScriptTemplate::render(const QJSValue &context) const
{
    return mLibrary->guarded(
        [&] {
            QString out;
            if (Context *shared = scriptobjects::contextOf(context.toQObject())) {
                // The depth is checked before it is raised: a context already 32 levels deep fails
                // here rather than rendering a 33rd.
                if (shared->includeDepth() >= scriptobjects::kMaxScriptTemplateDepth)
                    throw TemplateError(QCoreApplication::translate("TemplateEngine", "Templates included too deeply: %1")
                                            .arg(mPage->name()),
                                        mPage->name(), 0);
                ++shared->includeDepth();
                shared->push();
                try {
                    mPage->renderInto(out, *shared);
                } catch (...) {
                    shared->pop();
                    --shared->includeDepth();
                    throw;
                }
                shared->pop();
                --shared->includeDepth();
                return out;
            }
            Context own;
            // A script value that is not an object gives an empty map, so the page then renders
            // against an empty context.
            const QVariantMap values = mLibrary->fromScript(context).toMap();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                own.insert(it.key(), it.value());
            mPage->renderInto(out, own);
            return out;
        },
        QString());
}

QObject *ScriptObjectFactory::filterExpression(const QString &text, QObject *parser)
{
    return mLibrary->guarded(
        [&]() -> QObject * {
            auto *proxy = qobject_cast<ScriptParserProxy *>(parser);
            FilterExpression expression;
            // Inside a tag factory the tag's own parser and line are used, so filters the script
            // registered into that parser resolve, and errors point at the tag.
            if (proxy && proxy->parser()) {
                expression = FilterExpression(text, *proxy->parser(), proxy->line);
            } else {
                // Made outside a tag factory: only the built-in filters are known.
                Parser standalone(mLibrary->templateEngine(), mLibrary->fileName(), QString());
                expression = FilterExpression(text, standalone, 0);
            }
            // The library owns the object, so the raw pointer handed to the script stays valid
            // until the library releases its kept objects.
            return mLibrary->keep(std::make_unique<ScriptFilterExpression>(mLibrary, std::move(expression), text));
        },
        nullptr);
}

QObject *ScriptObjectFactory::makeTemplate(const QString &text, const QString &name)
{
    const QString templateName = name.isEmpty() ? mLibrary->fileName() + QStringLiteral(" (template)") : name;
    // Name and text together form the key, so the same text made under two names is parsed twice
    // and reports errors under each name.
    const QString key = templateName + QLatin1Char('\n') + text;
    // A cached template is returned without parsing again and outside guarded, since nothing here
    // can fail.
    if (ScriptTemplate *known = valueOr(mTemplates, key))
        return known;
    return mLibrary->guarded(
        [&]() -> QObject * {
            TemplatePtr page = mLibrary->templateEngine()->fromString(text, templateName);
            auto *made = static_cast<ScriptTemplate *>(
                mLibrary->keep(std::make_unique<ScriptTemplate>(mLibrary, std::move(page))));
            // The template is stored only after fromString succeeded, so a text that fails to
            // parse is tried again on the next call.
            mTemplates.insert_or_assign(key, made);
            return made;
        },
        nullptr);
}

QStringList ScriptObjectFactory::smartSplit(const QString &text) const
{
    return tmpl::smartSplit(text);
}

} // namespace tmpl
