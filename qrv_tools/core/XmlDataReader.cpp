#include "qrv_tools/core/XmlDataReader.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/GSerializable.h"
#include "qrv_tools/core/XmlNestingCheck.h"

#include <QDomDocument>
#include <QFileDevice>
#include <QPointF>
#include <QRect>
#include <QSize>

struct XmlDataReader::Document
{
    QDomDocument document;
    QDir baseDirectory;
    QString fileName;
};

namespace {
[[noreturn]] void throwAt(const QString &fileName, int line, const QString &message)
{
    if (fileName.isEmpty())
        throw Error(message);
    throw Error(message, fileName, line);
}
} // namespace

XmlDataReader::XmlDataReader(const QDir &baseDirectory, QIODevice *device)
    : mDoc(QSharedPointer<Document>::create())
{
    mDoc->baseDirectory = baseDirectory;
    if (auto *file = qobject_cast<QFileDevice *>(device))
        mDoc->fileName = file->fileName();

    const QByteArray bytes = device->readAll();
    XmlNestingCheck(bytes).throwIfTooDeep(mDoc->fileName);
    QString message;
    int line = -1;
    int column = -1;
    if (!mDoc->document.setContent(bytes, false, &message, &line, &column))
        throwAt(mDoc->fileName, line, message);

    mElement = mDoc->document.firstChildElement();
    if (mElement.isNull() || mElement.tagName() != QLatin1String("data")) {
        throwAt(mDoc->fileName, mElement.isNull() ? -1 : mElement.lineNumber(),
                //: %1 is the name of the XML element found instead; keep <data> as it is
                QObject::tr("No <data> element found at the top-level of the file (%1)!")
                    .arg(mElement.tagName()));
    }
}

XmlDataReader::XmlDataReader(const QSharedPointer<Document> &doc, const QDomElement &element)
    : mDoc(doc), mElement(element)
{
}

XmlDataReader XmlDataReader::firstChild() const
{
    return XmlDataReader(mDoc, mElement.firstChildElement());
}

XmlDataReader XmlDataReader::nextSibling() const
{
    return XmlDataReader(mDoc, mElement.nextSiblingElement());
}

QDir XmlDataReader::baseDirectory() const
{
    return mDoc->baseDirectory;
}

QString XmlDataReader::fileName() const
{
    return mDoc->fileName;
}

void XmlDataReader::raiseError(const QString &message) const
{
    throwAt(mDoc->fileName, mElement.isNull() ? -1 : mElement.lineNumber(), message);
}

void XmlDataReader::checkNodeType(const QString &expectedName) const
{
    if (mElement.tagName() != expectedName) {
        //: %1 is the XML element found, %2 the one expected, %3 a line number in the file
        raiseError(QObject::tr("Trying to parse a node of type %1 as %2 (line %3)")
                       .arg(mElement.tagName(), expectedName)
                       .arg(mElement.lineNumber()));
    }
}

int XmlDataReader::readInt() const
{
    checkNodeType(QStringLiteral("int"));
    return mElement.text().toInt();
}

uint XmlDataReader::readUInt() const
{
    checkNodeType(QStringLiteral("uint"));
    return mElement.text().toUInt();
}

float XmlDataReader::readFloat() const
{
    checkNodeType(QStringLiteral("float"));
    return mElement.text().toFloat();
}

double XmlDataReader::readDouble() const
{
    checkNodeType(QStringLiteral("double"));
    return mElement.text().toDouble();
}

bool XmlDataReader::readBool() const
{
    return mElement.tagName() == QLatin1String("true");
}

QString XmlDataReader::readString() const
{
    checkNodeType(QStringLiteral("string"));
    return mElement.text();
}

QString XmlDataReader::readFilename() const
{
    checkNodeType(QStringLiteral("filename"));
    return absolutePath(mElement.text());
}

QPointF XmlDataReader::readPointF() const
{
    checkNodeType(QStringLiteral("point_f"));
    const QStringList parts = mElement.text().split(QLatin1Char(','));
    if (parts.size() != 2)
        raiseError(QObject::tr("invalid content in <point_f>"));
    return QPointF(parts[0].toDouble(), parts[1].toDouble());
}

QRect XmlDataReader::readRect() const
{
    checkNodeType(QStringLiteral("rect"));
    const QStringList parts = mElement.text().split(QLatin1Char(','));
    if (parts.size() != 4)
        raiseError(QObject::tr("invalid content in <rect>"));
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

QSize XmlDataReader::readSize() const
{
    checkNodeType(QStringLiteral("QSize"));
    QSize size(-1, -1);
    for (XmlDataReader key = firstChild(); !key.isNull(); key.next()) {
        if (key.name() != QLatin1String("key"))
            key.raiseError(QObject::tr("<key> missing in <QSize>"));
        const QString member = key.text();
        key.next();
        if (member == QLatin1String("width"))
            size.setWidth(key.readInt());
        else if (member == QLatin1String("height"))
            size.setHeight(key.readInt());
        if (key.isNull())
            break;
    }
    return size;
}

QString XmlDataReader::readEnum(const QString &expectedType) const
{
    checkNodeType(QStringLiteral("enum"));
    const QString type = mElement.attribute(QStringLiteral("type"));
    if (type != expectedType) {
        //: %1 is the enumeration type named in the file, %2 the one expected, %3 a line number in the file
        raiseError(QObject::tr("Trying to parse node of enum type %1 as %2 (line %3)")
                       .arg(type, expectedType)
                       .arg(mElement.lineNumber()));
    }
    return mElement.text().trimmed();
}

void XmlDataReader::readSerializable(const QString &className, GSerializable &target) const
{
    const QString tag = mElement.tagName();
    if (tag != QLatin1String("struct") && tag != QLatin1String("map") && tag != QLatin1String("array"))
        //: %1 is the XML element found, %2 the name of the data type expected
        raiseError(QObject::tr("Trying to parse a node of type %1 as %2").arg(tag, className));
    target.unserialize(firstChild());
}

void XmlDataReader::readStructMembers(
    const std::function<void(const QString &key, const XmlDataReader &value)> &member) const
{
    for (XmlDataReader cursor = *this; !cursor.isNull(); cursor.next()) {
        if (cursor.name() != QLatin1String("key"))
            cursor.raiseError(QObject::tr("<key> missing in <struct>"));
        const QString key = cursor.text();
        cursor.next();
        member(key, cursor);
        if (cursor.isNull())
            break;
    }
}

QString XmlDataReader::absolutePath(const QString &relativePath) const
{
    if (relativePath.isEmpty())
        return QString();
    return QDir::cleanPath(mDoc->baseDirectory.absoluteFilePath(relativePath));
}

namespace {
// The runs of the digits 0 to 9, found by hand: a regular expression that could not allocate
// split nothing off, "1.2.3" read as one number that is none, and a project file was taken for
// another version than it is.
QStringList versionNumbers(const QString &version)
{
    QStringList numbers;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= version.size(); ++i) {
        const bool digit = i < version.size() && version.at(i) >= QLatin1Char('0') && version.at(i) <= QLatin1Char('9');
        if (digit && start < 0)
            start = i;
        else if (!digit && start >= 0) {
            numbers.append(version.mid(start, i - start));
            start = -1;
        }
    }
    return numbers;
}
} // namespace

int compareVersions(const QString &a, const QString &b)
{
    const QStringList pa = versionNumbers(a);
    const QStringList pb = versionNumbers(b);
    const qsizetype n = qMin(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qulonglong va = pa[i].toULongLong();
        const qulonglong vb = pb[i].toULongLong();
        if (va != vb)
            return va > vb ? 1 : -1;
    }
    if (pa.size() == pb.size())
        return 0;
    return pa.size() > pb.size() ? 1 : -1;
}
