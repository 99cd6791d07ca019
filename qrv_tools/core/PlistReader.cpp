#include "qrv_tools/core/PlistReader.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/XmlNestingCheck.h"

#include <QDomDocument>
#include <QVariantList>

namespace {
class Reader
{
public:
    explicit Reader(const QString &fileName) : mFileName(fileName) {}

    [[noreturn]] void fail(const QString &message, int line) const
    {
        if (mFileName.isEmpty())
            throw Error(message);
        throw Error(message, mFileName, line);
    }

    // Comments and other non-element nodes used to end an array or dict early, losing every
    // item after them; they are skipped now.
    static QDomElement nextElement(QDomNode node)
    {
        while (!node.isNull() && !node.isElement())
            node = node.nextSibling();
        return node.toElement();
    }

    QVariant readValue(const QDomElement &e, int contextLine) const
    {
        const QString name = e.tagName();
        if (name == QLatin1String("string") || name == QLatin1String("data"))
            return e.text();
        if (name == QLatin1String("real"))
            return e.text().toDouble();
        if (name == QLatin1String("integer"))
            return e.text().toInt();
        if (name == QLatin1String("true"))
            return true;
        if (name == QLatin1String("false"))
            return false;
        if (name == QLatin1String("array")) {
            QVariantList list;
            for (QDomElement c = nextElement(e.firstChild()); !c.isNull(); c = nextElement(c.nextSibling()))
                list.append(readValue(c, c.lineNumber()));
            return list;
        }
        if (name == QLatin1String("dict")) {
            QVariantHash hash;
            for (QDomElement k = nextElement(e.firstChild()); !k.isNull();) {
                if (k.tagName() != QLatin1String("key"))
                    fail(QObject::tr("<key> missing in <dict>"), k.lineNumber());
                const QDomElement v = nextElement(k.nextSibling());
                hash.insert(k.text(), readValue(v, k.lineNumber()));
                k = nextElement(v.nextSibling());
            }
            return hash;
        }
        if (name == QLatin1String("date"))
            fail(QObject::tr("<date> not yet supported"), e.lineNumber());
        fail(QObject::tr("Unknown element type <%1>").arg(name), e.isNull() ? contextLine : e.lineNumber());
    }

private:
    QString mFileName;
};
} // namespace

QVariantHash readPlist(const QByteArray &bytes, const QString &fileName)
{
    const Reader reader(fileName);
    XmlNestingCheck(bytes).throwIfTooDeep(fileName);
    QDomDocument doc;
    QString message;
    int line = -1;
    int column = -1;
    if (!doc.setContent(bytes, false, &message, &line, &column))
        reader.fail(message, line);
    const QDomElement plist = doc.firstChildElement(QStringLiteral("plist"));
    if (plist.isNull())
        reader.fail(QObject::tr("No <plist> element found at the top-level of the XML file!"), -1);
    return reader.readValue(plist.firstChildElement(QStringLiteral("dict")), plist.lineNumber()).toHash();
}
