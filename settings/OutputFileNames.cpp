// Editing of output file names around their placeholders and extensions.

#include "settings/OutputFileNames.h"

#include "qrv_tools/core/DurableFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isPlaceholderAt(QStringView text, qsizetype at)
{
    const QStringView rest = text.sliced(at);
    return rest.startsWith(u"{n}") || rest.startsWith(u"{n1}") || rest.startsWith(u"{v}");
}

// Where the first placeholder from from on starts, with a '-' or '_' in front of it; -1 when
// there is none. A hand scan: Qt's regular expressions read an allocation that failed inside
// them as "no match", and the text was inserted in front of the extension instead.
qsizetype placeholderStart(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c == u'-' || c == u'_') && isPlaceholderAt(text, i + 1))
            return i;
        if (isPlaceholderAt(text, i))
            return i;
    }
    return -1;
}

// Length of a two-part extension at the end of fileName (".pvr.ccz", ".pvr.gz"); 0 otherwise.
qsizetype twoPartExtensionLength(const QString &fileName)
{
    for (const QLatin1String ext : {QLatin1String(".pvr.ccz"), QLatin1String(".pvr.gz")}) {
        if (fileName.endsWith(ext, Qt::CaseSensitive))
            return ext.size();
    }
    return 0;
}

} // namespace

qsizetype fileNamePartStart(const QString &fileName)
{
    return fileName.lastIndexOf(QLatin1Char('/')) + 1;
}

qsizetype fileExtensionStart(const QString &fileName)
{
    if (const qsizetype two = twoPartExtensionLength(fileName))
        return fileName.size() - two;
    const qsizetype start = fileNamePartStart(fileName);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= start ? dot : fileName.size();
}

QString insertIntoFileName(const QString &fileName, const QString &text)
{
    const qsizetype start = fileNamePartStart(fileName);
    const qsizetype placeholder = placeholderStart(fileName, start);
    const qsizetype at = placeholder >= 0 ? placeholder : fileExtensionStart(fileName);
    QString result = fileName;
    result.insert(at, text);
    return result;
}

QString withoutPlaceholders(const QString &text)
{
    QString result;
    qsizetype from = 0;
    for (qsizetype at = placeholderStart(text, 0); at >= 0; at = placeholderStart(text, from)) {
        result += QStringView(text).sliced(from, at - from);
        const qsizetype open = text.at(at) == u'{' ? at : at + 1;
        from = text.indexOf(QLatin1Char('}'), open) + 1;
    }
    result += QStringView(text).sliced(from);
    return result;
}

QString replaceFileExtension(const QString &fileName, const QString &extension)
{
    return fileName.left(fileExtensionStart(fileName)) + QLatin1Char('.') + extension;
}

bool isInDeviceFolder(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    // The folder as named, not where a link of the name leads: /dev/stdout may lead to a file of
    // the shell's, and its folder is still /dev.
    return DurableFile::isDeviceFolder(QFileInfo(fileName).absolutePath());
}

QString sheetNameBesideDataFile(const QString &sheetName, const QString &dataFileName)
{
    const QLatin1Char backslash('\\');
    if (sheetName.contains(QLatin1Char('/')) || sheetName.contains(backslash))
        return sheetName;
    const qsizetype slash = qMax(dataFileName.lastIndexOf(QLatin1Char('/')), dataFileName.lastIndexOf(backslash));
    if (sheetName.isEmpty() || slash < 0 || isInDeviceFolder(dataFileName))
        return sheetName;
    return dataFileName.left(slash) + QLatin1Char('/') + sheetName;
}

QString outsideDeviceFolder(const QString &fileName)
{
    return isInDeviceFolder(fileName) ? fileName.mid(fileNamePartStart(fileName)) : fileName;
}
