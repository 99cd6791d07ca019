#include "qrv_tools/core/DomHelper.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/XmlNestingCheck.h"

#include <QFile>

DomHelper DomHelper::openFile(const QString &fileName)
{
    DomHelper helper;
    helper.mFileName = fileName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(tr("Can't read %1").arg(fileName));
    const auto cantRead = [&fileName](qint64 line, qint64 column, const QString &message) {
        //: %1 is a file path, %2 a line and %3 a column in it, %4 the XML parser's message
        return Error(tr("Can't read %1: (%2,%3) %4 ").arg(fileName).arg(line).arg(column).arg(message));
    };
    const QByteArray bytes = file.readAll();
    if (const XmlNestingCheck nesting(bytes); nesting.tooDeep())
        throw cantRead(nesting.line(), nesting.column(), XmlNestingCheck::message());
    QString message;
    int line = -1;
    int column = -1;
    if (!helper.mDocument.setContent(bytes, false, &message, &line, &column))
        throw cantRead(line, column, message);
    return helper;
}

QString DomHelper::documentAttribute(const QString &name) const
{
    return mDocument.documentElement().attribute(name);
}

DomHelperElement DomHelper::rootElement(const QString &tagName) const
{
    return {mDocument.firstChildElement(tagName), mFileName};
}

QString DomHelper::elementPath(const QDomElement &element)
{
    if (element.isNull())
        return QStringLiteral("<>");
    QStringList parts;
    for (QDomNode n = element; !n.isNull() && n.isElement(); n = n.parentNode())
        parts.prepend(QStringLiteral("<%1>").arg(n.toElement().tagName()));
    return parts.join(QLatin1Char('/'));
}

void DomHelper::raiseError(const DomHelperElement &element, const QString &message)
{
    const int line = element.element.isNull() ? -1 : element.element.lineNumber();
    throw Error(QStringLiteral("%1:%2: %3").arg(element.fileName).arg(line).arg(message));
}

void DomHelper::raiseMissing(const DomHelperElement &element, const QString &name)
{
    //: %1 is an XML element name, %2 the path of the element that lacks it
    raiseError(element, tr("Missing value <%1> as subelement of %2").arg(name, elementPath(element.element)));
}

QString DomHelper::childValue(const DomHelperElement &element, const QString &name, const QString &defaultValue,
                              bool optional)
{
    const QDomElement child = element.element.firstChildElement(name);
    if (!child.isNull())
        return child.text();
    if (optional)
        return defaultValue;
    raiseMissing(element, name);
}

bool DomHelper::readBool(const DomHelperElement &element, const QString &name, bool defaultValue, bool optional)
{
    const QString text = childValue(element, name, QString(), optional).toLower().trimmed();
    if (text.isEmpty())
        return defaultValue;
    if (text == QLatin1String("yes") || text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("no") || text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    //: %1 is an XML element name, %2 the value found; keep the accepted values in brackets as they are
    raiseError(element, tr("Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)").arg(name, text));
}

namespace {
// Converts a child's text with convert(text, &ok); an absent or empty child gives the default.
template<typename T, typename Convert>
T readNumber(const DomHelperElement &element, const QString &name, T defaultValue, bool optional,
             const char *expected, Convert convert)
{
    const QString text = DomHelper::childValue(element, name, QString(), optional);
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    const T value = convert(text, &ok);
    if (!ok)
        DomHelper::raiseError(element, DomHelper::tr(expected).arg(name, text));
    return value;
}
} // namespace

int DomHelper::readInt(const DomHelperElement &element, const QString &name, int defaultValue, bool optional)
{
    return readNumber<int>(element, name, defaultValue, optional,
                           //: %1 is an XML element name, %2 the value found; "int" is a whole number
                           QT_TR_NOOP("Illegal value for %1: %2, expected int"),
                           [](const QString &t, bool *ok) { return t.toInt(ok); });
}

float DomHelper::readFloat(const DomHelperElement &element, const QString &name, float defaultValue, bool optional)
{
    return readNumber<float>(element, name, defaultValue, optional,
                             //: %1 is an XML element name, %2 the value found; "float" is a decimal number
                             QT_TR_NOOP("Illegal value for %1: %2, expected float"),
                             [](const QString &t, bool *ok) { return t.toFloat(ok); });
}

QStringList DomHelper::readStringList(const DomHelperElement &element, const QString &name, bool allowEmptyItems,
                                      bool optional)
{
    QStringList out;
    for (QDomElement c = element.element.firstChildElement(name); !c.isNull(); c = c.nextSiblingElement(name)) {
        const QString item = c.text().trimmed();
        if (item.isEmpty() && !allowEmptyItems)
            //: %1 is an XML element name
            raiseError(element, tr("Content of <%1> may not be empty").arg(name));
        out.append(item);
    }
    if (out.isEmpty() && !optional)
        raiseMissing(element, name);
    return out;
}

QString DomHelper::text(const DomHelperElement &element)
{
    return element.element.isNull() ? QString() : element.element.text();
}

QString DomHelper::tagName(const DomHelperElement &element)
{
    return element.element.tagName();
}
