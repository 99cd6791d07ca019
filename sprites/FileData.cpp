// File change test by size and modification time.

#include "sprites/FileData.h"

#include "qrv_tools/core/FileStatus.h"

FileData::FileData() : d(new Record) {}

FileData::FileData(const QString &absoluteFileName) : d(new Record)
{
    d->absoluteFileName = absoluteFileName;
}

FileData::FileData(const FileData &other) = default;
FileData &FileData::operator=(const FileData &other) = default;
FileData::~FileData() = default;

QDateTime FileData::lastModified() const
{
    return d->exists ? QDateTime::fromMSecsSinceEpoch(d->modifiedMs) : QDateTime();
}

QDateTime FileData::created() const
{
    return d->exists ? QDateTime::fromMSecsSinceEpoch(d->createdMs) : QDateTime();
}

bool FileData::refresh()
{
    const FileStatus status = FileStatus::of(d->absoluteFileName);
    const bool changed = status.exists != d->exists || status.modifiedMs != d->modifiedMs || status.size != d->fileSize;
    // Sources made from this file may be read on other threads: they keep their snapshot.
    d.detach();
    d->fileSize = status.size;
    d->exists = status.exists;
    d->modifiedMs = status.modifiedMs;
    d->createdMs = status.statusChangedMs;
    return changed;
}
