#pragma once
// A publish as a two-phase commit of its whole output set. While a transaction is open, every
// whole-file write of the thread that opened it (and writes of the paths it claims, from any
// thread) is staged: written to a temporary file beside its final name (its flush to disk starts
// at once and is waited for before the commit), nothing at a final name changing. commit() renames every staged file into place only once all are staged,
// makes the folders durable and only then deletes old outputs the new set no longer has. A
// transaction that ends without commit removes its temporary files, and the folders it made
// for them: the last outputs stay, and a first publish that fails leaves nothing behind.
//
// A journal file records the staged and final names, and the commit decision, so that a run
// killed at any instant can be finished (killed inside the renames) or rolled back (killed
// while staging) by the next run through recover(). The journal is locked while its publish
// runs, so a recovery never touches a publish that is still alive in another process. A publish
// into devices and pipes alone renames nothing and keeps no journal.
//
// Out of memory: everything the commit does after its decision, and every removal of a rollback,
// works on names encoded beforehand, so neither needs memory: a decided publish always finishes
// its renames, and one that fails before leaves neither its journal nor a temporary file.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <vector>

class ILogListener;

class PublishTransaction
{
    Q_DECLARE_TR_FUNCTIONS(PublishTransaction)

public:
    // journalPath: the project's journal; its folder is created when missing. Empty: none.
    explicit PublishTransaction(const QString &journalPath);
    // Rolls back whatever was not committed.
    ~PublishTransaction();
    PublishTransaction(const PublishTransaction &) = delete;
    PublishTransaction &operator=(const PublishTransaction &) = delete;

    // Takes the journal (recovering an interrupted publish it records) and starts staging the
    // writes of this thread and of claimedPaths. Throws Error when another publish of the same
    // outputs is under way or the journal cannot be written.
    void open(const QStringList &claimedPaths = QStringList());
    // Stages data for path (the final name as the writer gives it). Throws Error.
    void stage(const QString &path, const QByteArray &data);
    // Makes folder and the missing folders on its way, recording each so that a rollback
    // removes it again (when it is empty). Throws Error as FileTools::makeDirectory.
    void makeDirectory(const QString &folder);
    // The staged content of path, for a writer that reads back what it wrote; false when path
    // is not staged.
    bool stagedContent(const QString &path, QByteArray *data) const;
    // Puts the staged set in place, then deletes the paths of obsolete that are regular files
    // and were not rewritten. Throws Error; a failure before the first rename rolls back. log
    // hears what a write into a pipe waits for.
    void commit(const QStringList &obsolete, ILogListener *log = nullptr);
    // Removes the temporary files; the outputs stay as they were.
    void rollback();
    // Final names (as given) staged so far, in staging order.
    QStringList stagedPaths() const;

    // The open transaction a whole-file write of path belongs to on this thread; null when none.
    static PublishTransaction *forPath(const QString &path);
    // Finishes or rolls back the publish that journalPath records, and removes the journal.
    // False when there is no journal or its publish is still running. Throws Error when a
    // staged file cannot be put in place (the journal stays for the next attempt).
    static bool recover(const QString &journalPath);
    static QString journalSuffix();
    // For tests: called with the name of each step of a publish ("journal" before the journal is
    // made, "staging", "decision", "committed", "renames", "deletions"). It must not allocate.
    using StepObserver = void (*)(const char *step);
    static void setStepObserver(StepObserver observer);

private:
    struct Entry
    {
        QString path;      // as the writer gave it
        QString resolved;  // absolute, links followed
        QString temporary; // empty for a device or pipe, written at commit
        QByteArray directData;
        // The names as the system takes them, so that the renames and removals need no memory.
        QByteArray nativeTemporary;
        QByteArray nativeResolved;
    };

    void appendJournal(const QByteArray &line);
    void removeJournal() noexcept;
    void removeTemporaries() noexcept;
    void removeMadeFolders() noexcept;
    void close() noexcept;
    int findEntry(const QString &resolved) const;

    QString mJournalPath;
    QByteArray mNativeJournal;
    QByteArray mNativeJournalFolder;
    int mJournalFd = -1;
    bool mOpen = false;
    bool mCommitted = false;
    // An id, not the QThread: asking a thread Qt did not start (the sheet writer's) for its
    // QThread makes Qt adopt it, and Qt crashes when that allocation fails.
    Qt::HANDLE mThreadId = nullptr;
    QStringList mClaims;
    mutable QMutex mMutex;
    QList<Entry> mEntries;
    // Folders this publish made, outermost first, as the system takes their names.
    std::vector<QByteArray> mMadeFolders;
};
