#pragma once
// The smart-update decision of one publish run: the hashes of the project now, the hashes
// found in the published data files, and the comparisons that let a run end early.

#include <QRegularExpression>
#include <QSharedPointer>
#include <QStringList>

class SettingsBase;
class SmartUpdateHashNew;
class SmartUpdateHashPublished;
class SpriteFileTreeModel;

class SmartUpdateCheck
{
public:
    enum Outcome { SettingsChanged = 0, OutputsNewer = 1, CheckContent = 2 };

    SmartUpdateCheck();
    ~SmartUpdateCheck();

    void createNewHash(const QSharedPointer<SettingsBase> &settings, SpriteFileTreeModel *model);
    // dataFiles are searched for the marker; outputFiles are every published data and sheet file.
    // A device or pipe among them makes the published set count as changed.
    void loadPublishedHash(const QStringList &dataFiles, const QStringList &outputFiles);
    // The first marker in the files, in list order; empty when none holds one, or when one of
    // them is not a regular file (a pipe or a device), which is never opened.
    QString findMarker(const QStringList &files) const;
    // Both hashes must exist.
    int compareSettings() const;
    bool contentUnchanged() const;
    QString markerTextFor(const QStringList &outputFiles);

    QSharedPointer<SmartUpdateHashNew> newHash() const { return mNewHash; }
    QSharedPointer<SmartUpdateHashPublished> publishedHash() const { return mPublishedHash; }

private:
    QSharedPointer<SmartUpdateHashNew> mNewHash;
    QSharedPointer<SmartUpdateHashPublished> mPublishedHash;
    QRegularExpression mMarkerFinder;
};
