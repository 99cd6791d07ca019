#pragma once
// Detects changes of the sprite files on disk: the input paths of every sheet are described
// as text lines (existence, kind, size, change and modification time, recursively into input
// folders) and compared with the lines of the previous check. Walking large input folders
// takes a while, so the walk can run on the global thread pool and its result be adopted on
// the owner's thread.

#include <QFuture>
#include <QMap>
#include <QString>
#include <QStringList>

class InputFileWatchState
{
public:
    using SheetPaths = QMap<QString, QStringList>;

    // What one walk found, with the snapshot it walked.
    struct Scan
    {
        SheetPaths sheetPaths;
        QStringList lines;
    };

    // Adopts a new snapshot of sheet name to input paths; a changed snapshot makes the next
    // refresh report a change.
    void updatePaths(const SheetPaths &sheetPaths);
    // Walks the file system on the calling thread; true when the lines differ from the last.
    bool refresh();

    // Walks a copy of the current snapshot on the global thread pool.
    QFuture<Scan> scanInBackground() const;
    // The end of refresh() for a walk made elsewhere. A walk of an older snapshot is ignored
    // (false): the walk that follows the newer snapshot reports the change.
    bool adoptScan(const Scan &scan);

    SheetPaths sheetPaths() const { return mSheetPaths; }

    // Reads only the file system; safe on any thread.
    static QStringList describeSheets(const SheetPaths &sheetPaths);
    static QStringList describePaths(const QStringList &paths);

private:
    // walkChain: the canonical folders the walk is inside, for links that lead back up.
    static void describeInto(const QStringList &paths, QStringList &walkChain, QStringList &lines);

    SheetPaths mSheetPaths;
    QStringList mLines;
};
