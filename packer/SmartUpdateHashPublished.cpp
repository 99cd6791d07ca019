#include "packer/SmartUpdateHashPublished.h"

#include "packer/SmartUpdateHashNew.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

SmartUpdateHashPublished::SmartUpdateHashPublished(const QString &marker, const QStringList &outputFiles)
{
    if (marker.isEmpty() || !parseMarker(marker))
        return;
    applyOutputFiles(outputFiles);
    verifyFileListHash();
}

void SmartUpdateHashPublished::invalidate()
{
    mMarkerText = QString();
    mOldestOutputTime = 0;
}

bool SmartUpdateHashPublished::parseMarker(const QString &marker)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\$Mosaicry:SmartUpdate:([a-fA-F0-9]+):([a-fA-F0-9]+):([a-fA-F0-9]+)\\$$"));
    const QRegularExpressionMatch match = pattern.match(marker);
    if (!match.hasMatch())
        return false;
    mSettingsHash = match.captured(1);
    mContentHash = match.captured(2);
    mFileListHash = match.captured(3);
    mMarkerText = marker;
    return true;
}

void SmartUpdateHashPublished::applyOutputFiles(const QStringList &outputFiles)
{
    if (outputFiles.isEmpty()) {
        invalidate();
        return;
    }
    mOldestOutputTime = QDateTime::currentMSecsSinceEpoch();
    for (const QString &path : outputFiles) {
        const QFileInfo info(path);
        // A missing output cannot vouch for anything: it makes the outputs count as old.
        const qint64 t = info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
        mOldestOutputTime = std::min(mOldestOutputTime, t);
        mOutputFileNames.append(info.fileName());
    }
    mOutputFileNames.sort(Qt::CaseSensitive);
}

void SmartUpdateHashPublished::verifyFileListHash()
{
    if (!isValid())
        return;
    if (SmartUpdateHashNew::fileListHash(mOutputFileNames) != mFileListHash)
        invalidate();
}
