// File change test by size and modification time.

#include "sprites/FileData.h"

#include <QFileInfo>

FileData::FileData() : d(new Record) {}

FileData::FileData(const QString &absoluteFileName) : d(new Record)
{
    d->absoluteFileName = absoluteFileName;
}

FileData::FileData(const FileData &other) = default;
FileData &FileData::operator=(const FileData &other) = default;
FileData::~FileData() = default;

bool FileData::refresh()
{
    const QFileInfo info(d->absoluteFileName);
    const qint64 size = info.exists() ? info.size() : 0;
    const QDateTime modified = info.lastModified();
    const bool changed = modified != d->lastModified || size != d->fileSize;
    // Sources made from this file may be read on other threads: they keep their snapshot.
    d.detach();
    d->fileSize = size;
    d->lastModified = modified;
    d->created = info.metadataChangeTime();
    return changed;
}
