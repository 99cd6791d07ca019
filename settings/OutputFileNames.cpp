// Editing of output file names around their placeholders and extensions.

#include "settings/OutputFileNames.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &placeholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[-_]?\\{(n|n1|v)\\}"));
    return pattern;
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
    const QRegularExpressionMatch match = placeholderPattern().match(fileName, start);
    const qsizetype at = match.hasMatch() ? match.capturedStart() : fileExtensionStart(fileName);
    QString result = fileName;
    result.insert(at, text);
    return result;
}

QString replaceFileExtension(const QString &fileName, const QString &extension)
{
    return fileName.left(fileExtensionStart(fileName)) + QLatin1Char('.') + extension;
}
