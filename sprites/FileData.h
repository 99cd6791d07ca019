#pragma once
// Path, size and dates of one input file, shared between a tree node and the sprite sources
// and views made from it. The count is atomic, so handles travel between threads; refresh()
// copies a shared record before writing, so a reader on another thread never sees it change.

#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

class FileData
{
public:
    FileData();
    explicit FileData(const QString &absoluteFileName);
    FileData(const FileData &other);
    FileData &operator=(const FileData &other);
    virtual ~FileData();

    QString absoluteFileName() const { return d->absoluteFileName; }
    qint64 fileSize() const { return d->fileSize; }
    // Whether the file was there at the last refresh.
    bool exists() const { return d->exists; }
    // Local times, as QFileInfo gives them; invalid for a file that did not exist.
    QDateTime lastModified() const;
    // The metadata change time as the platform reports it.
    QDateTime created() const;

    // Reads the file's size and dates afresh; true when size or modification time changed
    // (always true the first time, since the size starts unread).
    bool refresh();

    bool sharesRecordWith(const FileData &other) const { return d == other.d; }

private:
    struct Record : QSharedData
    {
        qint64 fileSize = -1;
        // Kept in milliseconds: a local time costs a process-wide lock, and files are
        // refreshed by the thousand side by side.
        bool exists = false;
        qint64 modifiedMs = 0;
        qint64 createdMs = 0;
        QString absoluteFileName;
    };
    QExplicitlySharedDataPointer<Record> d;
};
