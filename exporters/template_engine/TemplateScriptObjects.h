#pragma once
// The objects a script library builds its tags from, as the scriptable-tags library offers
// them: "FilterExpression" (a variable with filters, compiled with the parser of the tag),
// "Template" (a sub-template made from text and rendered with a context) and
// "AbstractNodeFactory" (splitting a tag's contents at blanks outside quotes).

#include "exporters/template_engine/TemplateNodes.h"

#include <QJSValue>
#include <QObject>

namespace tmpl {

class ScriptLibrary;

class ScriptFilterExpression : public QObject
{
    Q_OBJECT
public:
    ScriptFilterExpression(ScriptLibrary *library, FilterExpression expression, const QString &text)
        : mLibrary(library), mExpression(std::move(expression)), mText(text)
    {
    }
    // context: the context a render function got; anything else resolves against an empty one.
    Q_INVOKABLE QJSValue resolve(QObject *context) const;
    Q_INVOKABLE bool isTrue(QObject *context) const;
    Q_INVOKABLE bool equals(QObject *other, QObject *context) const;
    Q_INVOKABLE QString toString() const { return mText; }

    QVariant value(QObject *context) const;

private:
    ScriptLibrary *mLibrary;
    FilterExpression mExpression;
    QString mText;
};

class ScriptTemplate : public QObject
{
    Q_OBJECT
public:
    ScriptTemplate(ScriptLibrary *library, TemplatePtr page) : mLibrary(library), mPage(std::move(page)) {}
    // context: the context a render function got (rendered in a scope of its own), or a plain
    // object whose properties become the values of a new context.
    Q_INVOKABLE QString render(const QJSValue &context) const;

private:
    ScriptLibrary *mLibrary;
    TemplatePtr mPage;
};

// The constructors behind the script's FilterExpression, Template and AbstractNodeFactory.
class ScriptObjectFactory : public QObject
{
    Q_OBJECT
public:
    explicit ScriptObjectFactory(ScriptLibrary *library) : mLibrary(library) {}
    Q_INVOKABLE QObject *filterExpression(const QString &text, QObject *parser);
    Q_INVOKABLE QObject *makeTemplate(const QString &text, const QString &name);
    Q_INVOKABLE QStringList smartSplit(const QString &text) const;
    // The library dropped the objects it kept.
    void forgetTemplates() { mTemplates.clear(); }

private:
    ScriptLibrary *mLibrary;
    // Templates made from the same text are parsed once, so a render function that makes one
    // per call does not pile up copies.
    // A standard map: Qt's hash grows inside functions that may not throw.
    std::unordered_map<QString, ScriptTemplate *, QtKeyHash> mTemplates;
};

} // namespace tmpl
