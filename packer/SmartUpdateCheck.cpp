#include "packer/SmartUpdateCheck.h"

#include "packer/SmartUpdateHashNew.h"
#include "packer/SmartUpdateHashPublished.h"
#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/MakeShared.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Not a plain file of the last publish: a folder, a device, a pipe or a descriptor.
bool isWrittenInto(const QString &path)
{
    const QFileInfo info(path);
    return (info.exists() && !info.isFile()) || DurableFile::isSpecialNode(DurableFile::resolveLinks(path));
}

} // namespace

SmartUpdateCheck::SmartUpdateCheck()
    : mMarkerFinder(QStringLiteral("\\$Mosaicry:SmartUpdate:[^\\$]*\\$"))
{
}

SmartUpdateCheck::~SmartUpdateCheck() = default;

void SmartUpdateCheck::createNewHash(const QSharedPointer<SettingsBase> &settings, SpriteFileTreeModel *model)
{
    mNewHash = makeShared<SmartUpdateHashNew>(settings, model);
}

void SmartUpdateCheck::loadPublishedHash(const QStringList &dataFiles, const QStringList &outputFiles)
{
    // A sheet that is a pipe or a device keeps nothing of the last publish either, and its time
    // tells nothing: such a set counts as changed, as a data file of that kind does.
    const bool special = std::any_of(outputFiles.begin(), outputFiles.end(), [](const QString &path) {
        return isWrittenInto(path);
    });
    mPublishedHash = makeShared<SmartUpdateHashPublished>(special ? QStringLiteral("") : findMarker(dataFiles),
                                                          outputFiles);
}

QString SmartUpdateCheck::findMarker(const QStringList &files) const
{
    // A pipe or a device keeps no marker to read back, and opening a pipe to read waits for a
    // writer that may never come: a published set with such a file always counts as changed.
    // Nor does a descriptor (/dev/stdout): a file the shell opened holds what it was given.
    for (const QString &path : files) {
        if (isWrittenInto(path))
            return QStringLiteral("");
    }
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch match = mMarkerFinder.match(text);
        if (match.hasMatch())
            return match.captured(0);
    }
    return QStringLiteral("");
}

int SmartUpdateCheck::compareSettings() const
{
    if (!mPublishedHash || !mNewHash || !mPublishedHash->isValid())
        return SettingsChanged;
    if (mNewHash->settingsHash() != mPublishedHash->settingsHash())
        return SettingsChanged;
    if (mNewHash->newestInputTime() < mPublishedHash->oldestOutputTime())
        return OutputsNewer;
    return CheckContent;
}

bool SmartUpdateCheck::contentUnchanged() const
{
    if (!mPublishedHash || !mNewHash)
        return false;
    return mNewHash->contentHash() == mPublishedHash->contentHash();
}

QString SmartUpdateCheck::markerTextFor(const QStringList &outputFiles)
{
    mNewHash->setOutputFiles(outputFiles);
    return mNewHash->markerText();
}
