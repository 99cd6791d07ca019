#include "packer/InputFileWatchState.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/DirectoryScanner.h"
#include "qrv_tools/core/WorkerPool.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QRunnable>

#include <atomic>

void InputFileWatchState::updatePaths(const SheetPaths &sheetPaths)
{
    if (sheetPaths == mSheetPaths)
        return;
    // A marker never equals a walked list (empty or starting with a heading), so the next
    // refresh reports the change.
    if (sheetPaths.keys() == mSheetPaths.keys())
        mLines = OutOfMemorySafe::listOf({QStringLiteral("[[ file names changed ]]")});
    else
        mLines = OutOfMemorySafe::listOf({QStringLiteral("[[ sheets changed ]]")});
    mSheetPaths = sheetPaths;
}

bool InputFileWatchState::refresh()
{
    return adoptScan(Scan{mSheetPaths, describeSheets(mSheetPaths)});
}

namespace {

// One background walk. It is complete before the pool gets it and its run() acquires what
// scanInBackground() released: the pool's queue orders the two as well, but inside Qt, where a
// thread checker cannot see it.
class InputFileWatchWalk : public QRunnable
{
public:
    explicit InputFileWatchWalk(const InputFileWatchState::SheetPaths &sheetPaths) : mSheetPaths(sheetPaths)
    {
        mPromise.start();
    }
    QFuture<InputFileWatchState::Scan> future() { return mPromise.future(); }
    void handOver() { mHandOver.store(true, std::memory_order_release); }

    void run() override
    {
        (void)mHandOver.load(std::memory_order_acquire);
        mPromise.addResult(InputFileWatchState::Scan{mSheetPaths, InputFileWatchState::describeSheets(mSheetPaths)});
        mPromise.finish();
    }

private:
    InputFileWatchState::SheetPaths mSheetPaths;
    QPromise<InputFileWatchState::Scan> mPromise;
    std::atomic<bool> mHandOver{false};
};

} // namespace

QFuture<InputFileWatchState::Scan> InputFileWatchState::scanInBackground() const
{
    auto *walk = new InputFileWatchWalk(mSheetPaths);
    QFuture<Scan> future = walk->future();
    walk->handOver();
    WorkerPool::global()->start(walk);
    return future;
}

bool InputFileWatchState::adoptScan(const Scan &scan)
{
    if (scan.sheetPaths != mSheetPaths)
        return false;
    const bool changed = scan.lines != mLines;
    mLines = scan.lines;
    return changed;
}

QStringList InputFileWatchState::describeSheets(const SheetPaths &sheetPaths)
{
    QStringList lines;
    for (auto it = sheetPaths.cbegin(); it != sheetPaths.cend(); ++it) {
        lines.append(QStringLiteral("*** ") + it.key() + QStringLiteral(" ***"));
        lines.append(describePaths(it.value()));
    }
    return lines;
}

QStringList InputFileWatchState::describePaths(const QStringList &paths)
{
    QStringList lines;
    QStringList walkChain;
    describeInto(paths, walkChain, lines);
    return lines;
}

void InputFileWatchState::describeInto(const QStringList &paths, QStringList &walkChain, QStringList &lines)
{
    for (const QString &path : paths) {
        const QFileInfo info(path);
        const QString absolute = info.absoluteFilePath();
        if (!info.exists())
            lines.append(QStringLiteral("%1: file not found").arg(absolute));
        if (info.isFile() && !info.isHidden()) {
            // The size first, then the rest in one go: a '%' in a path is never taken for a
            // placeholder.
            lines.append(QStringLiteral("%2: size %1, created %3, modified %4")
                             .arg(info.size())
                             .arg(absolute, info.metadataChangeTime().toString(Qt::TextDate),
                                  info.lastModified().toString(Qt::TextDate)));
        } else if (info.isDir() && !info.isHidden() && !DirectoryScanner::leadsBackUp(info, walkChain)) {
            // A link to another folder is described like a folder: the sprites behind it are
            // packed, so their changes count.
            lines.append(QStringLiteral("%1: directory, created %2, modified %3")
                             .arg(absolute, info.metadataChangeTime().toString(Qt::TextDate),
                                  info.lastModified().toString(Qt::TextDate)));
            const DirectoryScanner scanner;
            const QDir dir(absolute);
            QStringList entries;
            for (const QFileInfo &entry : scanner.subFolders(dir))
                entries.append(entry.absoluteFilePath());
            for (const QFileInfo &entry : scanner.matchingFiles(dir))
                entries.append(entry.absoluteFilePath());
            DirectoryScanner::enterFolder(absolute, walkChain);
            describeInto(entries, walkChain, lines);
            walkChain.removeLast();
        }
    }
}
