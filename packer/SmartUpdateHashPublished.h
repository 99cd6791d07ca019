#pragma once
// The hashes read back from the marker of a published data file, with the names and the
// oldest change time of the published outputs. Valid only when the marker parses and the
// outputs on disk are exactly those the marker was written for.

#include "packer/SmartUpdateHashInterface.h"

#include <QStringList>

class SmartUpdateHashPublished : public SmartUpdateHashInterface
{
public:
    SmartUpdateHashPublished(const QString &marker, const QStringList &outputFiles);

    QString settingsHash() const override { return mSettingsHash; }
    QString contentHash() const override { return mContentHash; }
    QString markerText() const override { return mMarkerText; }

    bool isValid() const { return !mMarkerText.isNull(); }
    qint64 oldestOutputTime() const { return mOldestOutputTime; }
    void invalidate();

private:
    bool parseMarker(const QString &marker);
    void applyOutputFiles(const QStringList &outputFiles);
    void verifyFileListHash();

    QString mMarkerText;
    QString mSettingsHash;
    QString mContentHash;
    QString mFileListHash;
    QStringList mOutputFileNames;
    qint64 mOldestOutputTime = 0;
};
