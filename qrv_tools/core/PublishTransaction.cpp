#include "qrv_tools/core/PublishTransaction.h"

#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/StdHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <unordered_set>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PublishTransactionDetail {

QMutex registryMutex;
QList<PublishTransaction *> &openTransactions()
{
    static QList<PublishTransaction *> list;
    return list;
}

bool isRegularFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool sameNode(int fd, const QByteArray &nativePath)
{
    struct stat a;
    struct stat b;
    return ::fstat(fd, &a) == 0 && ::stat(nativePath.constData(), &b) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
}

std::atomic<PublishTransaction::StepObserver> stepObserver{nullptr};

void observeStep(const char *step)
{
    if (const PublishTransaction::StepObserver observer = stepObserver.load(std::memory_order_acquire))
        observer(step);
}

// Crash tests stop a publish at a chosen step of a chosen phase: MOSAICRY_PUBLISH_TRACE names a
// file that receives each step's phase as one line, and MOSAICRY_PUBLISH_KILL_AT=<n> ends the
// process with SIGKILL at its n-th step (counted from 1), as a kill from outside would.
void crashTestStep(const char *phase)
{
    observeStep(phase);
    static const QByteArray trace = qgetenv("MOSAICRY_PUBLISH_TRACE");
    static const int killAt = qEnvironmentVariableIntValue("MOSAICRY_PUBLISH_KILL_AT");
    if (trace.isEmpty() && killAt <= 0)
        return;
    static std::atomic<int> steps{0};
    const int step = ++steps;
    if (!trace.isEmpty()) {
        const int fd = DurableFile::openStream(QFile::decodeName(trace), true);
        if (fd >= 0) {
            DurableFile::writeAll(fd, QByteArray(phase) + '\n');
            ::close(fd);
        }
    }
    if (step == killAt)
        ::kill(::getpid(), SIGKILL);
}

// The journal, locked, or -1 with busy set when another live publish holds it. create: make a
// new journal when there is none. Allocates nothing: a journal just made is never left behind
// by a failure before the caller holds it.
int lockJournal(const QByteArray &native, bool create, bool *busy)
{
    *busy = false;
    // The journal may be unlinked between our open and our lock by the publish that held it.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0666);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            *busy = true;
            return -1;
        }
        if (sameNode(fd, native))
            return fd;
        ::close(fd);
    }
    return -1;
}

void syncNativeFolder(const QByteArray &folder) noexcept
{
    int fd;
    do {
        fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

QByteArray nativeFolderOf(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).absolutePath());
}

// Each folder once, in order.
void addFolder(std::vector<QByteArray> &folders, const QByteArray &folder)
{
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
}

QByteArray readAllFrom(int fd)
{
    QByteArray content;
    ::lseek(fd, 0, SEEK_SET);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        content.append(buffer, n);
    }
    return content;
}

void syncFoldersOf(const QStringList &paths)
{
    // Standard sets here: a publish runs on the editor's worker thread, and Qt's hash grows
    // inside functions that may not throw.
    std::unordered_set<QString, QtKeyHash> done;
    for (const QString &p : paths) {
        const QString folder = QFileInfo(p).absolutePath();
        if (done.insert(folder).second)
            DurableFile::syncFolder(folder);
    }
}

// Applies what a journal records: with the commit decision on record every staged file still
// waiting goes into place and the obsolete outputs go; without it the temporary files go.
// Lines that do not parse (a line torn by a power cut) are skipped, so a torn commit decision
// counts as none: no rename happens before the decision is on disk.
void applyJournal(const QByteArray &content)
{
    QList<QPair<QString, QString>> staged;
    QStringList obsolete;
    bool committed = false;
    for (const QByteArray &line : content.split('\n')) {
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        if (record.isEmpty())
            continue;
        if (record.contains(QLatin1String("staged"))) {
            const QString temporary = record.value(QLatin1String("staged")).toString();
            const QString final = record.value(QLatin1String("final")).toString();
            // Only names this mechanism makes are ever touched.
            if (DurableFile::isStagingNameOf(temporary, final))
                staged.append({temporary, final});
        } else if (record.value(QLatin1String("commit")).toBool()) {
            committed = true;
            const QJsonArray names = record.value(QLatin1String("obsolete")).toArray();
            for (const QJsonValue &v : names)
                obsolete.append(v.toString());
        }
    }
    QStringList finals;
    for (const auto &[temporary, final] : std::as_const(staged)) {
        finals.append(final);
        if (!isRegularFile(temporary))
            continue;
        if (committed)
            DurableFile::replace(temporary, final, final);
        else
            QFile::remove(temporary);
    }
    syncFoldersOf(finals);
    if (!committed)
        return;
    QStringList removed;
    for (const QString &path : std::as_const(obsolete)) {
        if (!path.isEmpty() && !finals.contains(path) && isRegularFile(path) && QFile::remove(path))
            removed.append(path);
    }
    syncFoldersOf(removed);
}

QByteArray journalLine(const QJsonObject &record)
{
    return QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray headerLine()
{
    QJsonObject header;
    header.insert(QLatin1String("journal"), QLatin1String("Mosaicry publish"));
    header.insert(QLatin1String("version"), 1);
    return journalLine(header);
}

// A journal starts with its header, written right after the file was made; a run killed in
// between leaves it empty or torn. Anything else under the journal's name is someone's file.
bool isJournal(const QByteArray &content, const QByteArray &header)
{
    return content.startsWith(header) || header.startsWith(content);
}

} // namespace PublishTransactionDetail

PublishTransaction::PublishTransaction(const QString &journalPath)
    : mJournalPath(journalPath.isEmpty() ? QString() : QFileInfo(journalPath).absoluteFilePath())
{
    if (!mJournalPath.isEmpty()) {
        mNativeJournal = QFile::encodeName(mJournalPath);
        mNativeJournalFolder = PublishTransactionDetail::nativeFolderOf(mJournalPath);
    }
}

PublishTransaction::~PublishTransaction()
{
    if (mOpen && !mCommitted)
        rollback();
    close();
}

QString PublishTransaction::journalSuffix()
{
    return QStringLiteral(".mosaicry-journal");
}

void PublishTransaction::setStepObserver(StepObserver observer)
{
    PublishTransactionDetail::stepObserver.store(observer, std::memory_order_release);
}

void PublishTransaction::open(const QStringList &claimedPaths)
{
    using namespace PublishTransactionDetail;
    // What needs memory comes before the journal exists.
    QStringList claims;
    for (const QString &p : claimedPaths) {
        if (!p.isEmpty())
            claims.append(DurableFile::resolveLinks(p));
    }
    const QByteArray header = headerLine();
    if (!mJournalPath.isEmpty()) {
        try {
            makeDirectory(QFileInfo(mJournalPath).absolutePath());
        } catch (...) {
            removeMadeFolders();
            throw;
        }
        observeStep("journal");
        bool busy = false;
        mJournalFd = lockJournal(mNativeJournal, true, &busy);
        if (mJournalFd < 0) {
            const int code = errno;
            removeMadeFolders();
            if (busy)
                //: %1 is the path of the lock file of the output folder
                throw Error(tr("Another publish of these outputs is under way (%1 is locked)").arg(mJournalPath));
            // The journal is ours; what the user needs to hear about is the folder.
            throw Error(
                //: %1 is a folder path, %2 the system's error message
                tr("The output folder %1 cannot be written: %2")
                    .arg(QFileInfo(mJournalPath).absolutePath(), qt_error_string(code)));
        }
        // A journal that still records an unfinished publish is kept for the next run, and
        // another file under its name is not ours to empty or delete.
        bool keep = false;
        try {
            const QByteArray leftover = readAllFrom(mJournalFd);
            if (!isJournal(leftover, header)) {
                keep = true;
                //: %1 is the path where the publish keeps its journal, which another file has
                throw Error(tr("Cannot keep the publish's journal in %1: another file has that name").arg(mJournalPath));
            }
            if (!leftover.isEmpty()) {
                keep = true;
                applyJournal(leftover);
                if (::ftruncate(mJournalFd, 0) != 0)
                    DurableFile::fail(mJournalPath, qt_error_string(errno));
                keep = false;
            }
            ::lseek(mJournalFd, 0, SEEK_SET);
            appendJournal(header);
        } catch (...) {
            if (!keep)
                removeJournal();
            removeMadeFolders();
            close();
            throw;
        }
    }
    mClaims = claims;
    mThreadId = QThread::currentThreadId();
    try {
        QMutexLocker lock(&registryMutex);
        openTransactions().append(this);
    } catch (...) {
        removeJournal();
        removeMadeFolders();
        close();
        throw;
    }
    mOpen = true;
}

void PublishTransaction::makeDirectory(const QString &folder)
{
    FileTools::makeDirectory(folder, [this](const QString &made) {
        // Recorded before it exists: no folder can escape a rollback.
        const QByteArray native = QFile::encodeName(made);
        QMutexLocker lock(&mMutex);
        mMadeFolders.push_back(native);
    });
}

void PublishTransaction::removeMadeFolders() noexcept
{
    QMutexLocker lock(&mMutex);
    // Innermost first; a folder that holds anything, someone else's file too, stays.
    for (auto it = mMadeFolders.rbegin(); it != mMadeFolders.rend(); ++it)
        ::rmdir(it->constData());
    mMadeFolders.clear();
}

void PublishTransaction::appendJournal(const QByteArray &line)
{
    if (mJournalPath.isEmpty())
        return;
    const char *p = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(mJournalFd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            DurableFile::fail(mJournalPath, qt_error_string(n < 0 ? errno : ENOSPC));
        p += n;
        left -= n;
    }
}

void PublishTransaction::removeJournal() noexcept
{
    if (mNativeJournal.isEmpty())
        return;
    ::unlink(mNativeJournal.constData());
    PublishTransactionDetail::syncNativeFolder(mNativeJournalFolder);
}

int PublishTransaction::findEntry(const QString &resolved) const
{
    for (int i = 0; i < mEntries.size(); ++i) {
        if (mEntries.at(i).resolved == resolved)
            return i;
    }
    return -1;
}

void PublishTransaction::stage(const QString &path, const QByteArray &data)
{
    Entry entry;
    entry.path = path;
    entry.resolved = DurableFile::resolveLinks(path);
    entry.nativeResolved = QFile::encodeName(entry.resolved);
    if (DurableFile::isSpecialNode(entry.resolved)) {
        entry.directData = data;
        QByteArray replaced;
        {
            QMutexLocker lock(&mMutex);
            const int at = findEntry(entry.resolved);
            if (at < 0) {
                mEntries.append(entry);
            } else {
                replaced = mEntries.at(at).nativeTemporary;
                mEntries[at] = entry;
            }
        }
        if (!replaced.isEmpty())
            ::unlink(replaced.constData());
        return;
    }
    if (QFileInfo(entry.resolved).isDir())
        DurableFile::fail(path, QCoreApplication::translate("FileTools", "Is a folder"));
    if (const QString folder = QFileInfo(entry.resolved).absolutePath(); !QFileInfo(folder).isDir())
        makeDirectory(folder);
    entry.temporary = DurableFile::stagingNameFor(entry.resolved);
    entry.nativeTemporary = QFile::encodeName(entry.temporary);
    QJsonObject record;
    record.insert(QLatin1String("staged"), entry.temporary);
    record.insert(QLatin1String("final"), entry.resolved);
    const QByteArray line = PublishTransactionDetail::journalLine(record);
    {
        // On record, and in the list a rollback goes through, before it exists: no temporary
        // file can escape a rollback or a later recovery.
        QMutexLocker lock(&mMutex);
        appendJournal(line);
        mEntries.append(entry);
    }
    PublishTransactionDetail::crashTestStep("staging");
    try {
        DurableFile::writeNew(entry.temporary, data, entry.resolved, path, false);
    } catch (...) {
        QMutexLocker lock(&mMutex);
        mEntries.removeIf([&entry](const Entry &e) { return e.nativeTemporary == entry.nativeTemporary; });
        throw;
    }
    // Written twice: the later content wins.
    QByteArray replaced;
    {
        QMutexLocker lock(&mMutex);
        for (qsizetype i = 0; i < mEntries.size(); ++i) {
            if (mEntries.at(i).resolved == entry.resolved && mEntries.at(i).nativeTemporary != entry.nativeTemporary) {
                replaced = mEntries.at(i).nativeTemporary;
                mEntries.removeAt(i);
                break;
            }
        }
    }
    if (!replaced.isEmpty())
        ::unlink(replaced.constData());
}

bool PublishTransaction::stagedContent(const QString &path, QByteArray *data) const
{
    const QString resolved = DurableFile::resolveLinks(path);
    QString temporary;
    {
        QMutexLocker lock(&mMutex);
        const int at = findEntry(resolved);
        if (at < 0)
            return false;
        if (mEntries.at(at).temporary.isEmpty()) {
            *data = mEntries.at(at).directData;
            return true;
        }
        temporary = mEntries.at(at).temporary;
    }
    QFile file(temporary);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *data = file.readAll();
    return true;
}

QStringList PublishTransaction::stagedPaths() const
{
    QMutexLocker lock(&mMutex);
    QStringList paths;
    for (const Entry &e : mEntries)
        paths.append(e.path);
    return paths;
}

void PublishTransaction::commit(const QStringList &obsolete, ILogListener *log)
{
    using namespace PublishTransactionDetail;
    if (!mOpen || mCommitted)
        return;
    QList<Entry> entries;
    {
        QMutexLocker lock(&mMutex);
        entries = mEntries;
    }
    // Devices and pipes cannot take part in the rename; a failing one stops the commit while
    // nothing has been replaced yet.
    std::unordered_set<QString, QtKeyHash> finals;
    for (const Entry &e : std::as_const(entries)) {
        finals.insert(e.resolved);
        if (e.temporary.isEmpty())
            DurableFile::writeDirect(e.resolved, e.directData, e.path, log);
    }
    QJsonArray gone;
    std::vector<QByteArray> nativeGone;
    std::vector<QByteArray> goneFolders;
    for (const QString &p : obsolete) {
        if (p.isEmpty())
            continue;
        const QString resolved = DurableFile::resolveLinks(p);
        if (!finals.count(resolved) && isRegularFile(resolved) && !gone.contains(resolved)) {
            gone.append(resolved);
            nativeGone.push_back(QFile::encodeName(resolved));
            addFolder(goneFolders, nativeFolderOf(resolved));
        }
    }
    // Whatever the renames and their reports need is made here, before the decision: once it
    // is on record the new set goes into place without asking for memory.
    std::vector<const Entry *> renames;
    std::vector<QByteArray> renamedFolders;
    QStringList staged;
    for (const Entry &e : std::as_const(entries)) {
        if (e.temporary.isEmpty())
            continue;
        renames.push_back(&e);
        addFolder(renamedFolders, nativeFolderOf(e.resolved));
        staged.append(e.temporary);
    }
    QJsonObject decision;
    decision.insert(QLatin1String("commit"), true);
    decision.insert(QLatin1String("obsolete"), gone);
    const QByteArray decisionLine = journalLine(decision);
    // The staged files and their names must be on disk before a decision that relies on them.
    for (const Entry *e : renames)
        DurableFile::flush(e->temporary, e->path);
    syncFoldersOf(staged);
    crashTestStep("decision");
    appendJournal(decisionLine);
    crashTestStep("decision");
    if (!mJournalPath.isEmpty() && ::fdatasync(mJournalFd) != 0)
        DurableFile::fail(mJournalPath, qt_error_string(errno));
    syncNativeFolder(mNativeJournalFolder);

    // From here on the new set is decided: nothing is rolled back, and a rename the system
    // refuses leaves the journal for the next run to finish.
    mCommitted = true;
    observeStep("committed");
    const Entry *refused = nullptr;
    int refusal = 0;
    for (const Entry *e : renames) {
        crashTestStep("renames");
        if (::rename(e->nativeTemporary.constData(), e->nativeResolved.constData()) != 0 && !refused) {
            refusal = errno;
            refused = e;
        }
    }
    for (const QByteArray &folder : renamedFolders)
        syncNativeFolder(folder);
    if (refused) {
        close();
        DurableFile::fail(refused->path, qt_error_string(refusal));
    }
    for (const QByteArray &path : nativeGone) {
        crashTestStep("deletions");
        ::unlink(path.constData());
    }
    for (const QByteArray &folder : goneFolders)
        syncNativeFolder(folder);
    crashTestStep("deletions");
    removeJournal();
    close();
}

void PublishTransaction::removeTemporaries() noexcept
{
    QMutexLocker lock(&mMutex);
    for (const Entry &e : std::as_const(mEntries)) {
        if (!e.nativeTemporary.isEmpty())
            ::unlink(e.nativeTemporary.constData());
    }
    mEntries.clear();
}

void PublishTransaction::rollback()
{
    if (!mOpen || mCommitted)
        return;
    removeTemporaries();
    removeJournal();
    removeMadeFolders();
    close();
}

void PublishTransaction::close() noexcept
{
    {
        QMutexLocker lock(&PublishTransactionDetail::registryMutex);
        PublishTransactionDetail::openTransactions().removeAll(this);
    }
    if (mJournalFd >= 0) {
        ::close(mJournalFd);
        mJournalFd = -1;
    }
    mOpen = false;
}

PublishTransaction *PublishTransaction::forPath(const QString &path)
{
    using namespace PublishTransactionDetail;
    QMutexLocker lock(&registryMutex);
    const QList<PublishTransaction *> &open = openTransactions();
    if (open.isEmpty())
        return nullptr;
    const Qt::HANDLE self = QThread::currentThreadId();
    for (PublishTransaction *t : open) {
        if (t->mThreadId == self)
            return t;
    }
    const QString resolved = DurableFile::resolveLinks(path);
    for (PublishTransaction *t : open) {
        if (t->mClaims.contains(resolved))
            return t;
    }
    return nullptr;
}

bool PublishTransaction::recover(const QString &journalPath)
{
    using namespace PublishTransactionDetail;
    const QString absolute = QFileInfo(journalPath).absoluteFilePath();
    bool busy = false;
    const int fd = lockJournal(QFile::encodeName(absolute), false, &busy);
    if (fd < 0)
        return false;
    try {
        const QByteArray content = readAllFrom(fd);
        if (!isJournal(content, headerLine())) {
            ::close(fd);
            return false;
        }
        applyJournal(content);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::unlink(QFile::encodeName(absolute).constData());
    DurableFile::syncFolder(QFileInfo(absolute).absolutePath());
    ::close(fd);
    return true;
}
