#include "qrv_tools/core/PlistWriter.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QXmlStreamWriter>

#include <algorithm>

PlistWriter::PlistWriter(const QString &fileName) : mFileName(fileName)
{
}

PlistWriter::~PlistWriter() = default;

QByteArray PlistWriter::toBytes(const QVariant &root, const QString &fileNameForErrors)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PlistWriter writer(fileNameForErrors);
    writer.mWriter = std::make_unique<QXmlStreamWriter>(&buffer);
    writer.writeDocument(root);
    return bytes;
}

bool PlistWriter::writePlistFile(const QVariant &root)
{
    // Rendered in memory first: a value that cannot be written must not leave half a file.
    const QByteArray bytes = toBytes(root, mFileName);
    // The file's folder is the caller's to make.
    if (!QFileInfo(mFileName).absoluteDir().exists())
        return false;
    try {
        FileTools::writeFileAtomically(mFileName, bytes);
    } catch (const Error &) {
        return false;
    }
    return true;
}

void PlistWriter::writeDocument(const QVariant &root)
{
    mWriter->setAutoFormatting(true);
    mWriter->setAutoFormattingIndent(4);
    mWriter->writeStartDocument(QStringLiteral("1.0"));
    mWriter->writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    mWriter->writeStartElement(QStringLiteral("plist"));
    mWriter->writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writeData(root);
    mWriter->writeEndElement();
    mWriter->writeEndDocument();
}

namespace {
QString pointText(double x, double y)
{
    return QStringLiteral("{%1,%2}").arg(x).arg(y);
}

template<typename Map>
void writeDict(PlistWriter &plist, QXmlStreamWriter &w, const Map &map)
{
    // A hash's iteration order changes from run to run; sort so output is reproducible.
    QStringList keys = map.keys();
    std::sort(keys.begin(), keys.end());
    w.writeStartElement(QStringLiteral("dict"));
    for (const QString &key : keys) {
        w.writeTextElement(QStringLiteral("key"), key);
        plist.writeData(map.value(key));
    }
    w.writeEndElement();
}
} // namespace

void PlistWriter::writeData(const QVariant &value)
{
    QXmlStreamWriter &w = *mWriter;
    switch (value.typeId()) {
    case QMetaType::Bool:
        w.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
        w.writeTextElement(QStringLiteral("integer"), value.toString());
        break;
    case QMetaType::Double:
        w.writeTextElement(QStringLiteral("real"), value.toString());
        break;
    case QMetaType::QString:
        w.writeTextElement(QStringLiteral("string"), value.toString());
        break;
    case QMetaType::QVariantMap:
        writeDict(*this, w, value.toMap());
        break;
    case QMetaType::QVariantHash:
        writeDict(*this, w, value.toHash());
        break;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        w.writeStartElement(QStringLiteral("array"));
        // Held as a constant: a loop over the returned copy would copy the list again, an
        // allocation Qt 6.4 does not check.
        const QVariantList items = value.toList();
        for (const QVariant &item : items)
            writeData(item);
        w.writeEndElement();
        break;
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        w.writeTextElement(QStringLiteral("string"), QStringLiteral("{%1,%2}").arg(p.x()).arg(p.y()));
        break;
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        w.writeTextElement(QStringLiteral("string"), QStringLiteral("{%1,%2}").arg(s.width()).arg(s.height()));
        break;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        w.writeTextElement(QStringLiteral("string"),
                           QStringLiteral("{{%1,%2},{%3,%4}}").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        break;
    }
    case QMetaType::QPointF: {
        const QPointF p = value.toPointF();
        w.writeTextElement(QStringLiteral("string"), pointText(p.x(), p.y()));
        break;
    }
    default:
        // Writing a key without its value made a file that readers reject or misread.
        throw Error(QObject::tr("Unknown format for export : %1 (%2)")
                        .arg(QString::fromLatin1(value.typeName()))
                        .arg(value.typeId()),
                    mFileName.isEmpty() ? QString() : mFileName);
    }
}
