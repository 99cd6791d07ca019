#include "qrv_tools/core/OrderedRun.h"
#include "qrv_tools/core/ThreadChecker.h"
#include "qrv_tools/core/WorkerPool.h"
#include "tracking/LargeSpriteHeuristic.h"
#include "tracking/OnboardingRecorder.h"
#include "tracking/OnboardingTracker.h"
#include "tracking/WindowInstanceRegistry.h"

#include <QApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace {

const QString kSpriteList = QStringLiteral("spriteList");
const QString kValueChanged = QStringLiteral("ValueChanged");
const QString kDrag = QStringLiteral("Drag");
const QString kSpriteTreeView = QStringLiteral("SpriteTreeView");

QString activeMainWindowContext()
{
    return mainWindowContext(QApplication::activeWindow());
}

// Large images are decoded one at a time, in adding order, never on the user-interface thread.
// The pool goes with the application object, once the decodes asked for have run. A WorkerPool,
// not a QThreadPool: one that cannot start its thread would keep the decode for ever, and the
// application object's end would wait for it.
class LargeSpriteAnalysisPool : public QObject
{
public:
    using QObject::QObject;
    WorkerPool pool{1};
};

WorkerPool *largeSpriteAnalysisPool()
{
    static LargeSpriteAnalysisPool *holder = new LargeSpriteAnalysisPool(QCoreApplication::instance());
    return &holder->pool;
}

QString rejectedSuffixList(const QStringList &suffixes)
{
    QStringList taken;
    for (const QString &s : suffixes) {
        if (!s.isEmpty() && !taken.contains(s))
            taken << s;
    }
    std::sort(taken.begin(), taken.end());
    return taken.join(QLatin1Char(','));
}

QString droppedEntryType(const QStringList &paths)
{
    int folders = 0;
    for (const QString &p : paths) {
        if (QFileInfo(p).isDir())
            ++folders;
    }
    if (folders == 0)
        return QStringLiteral("files");
    return folders == paths.size() ? QStringLiteral("folders") : QStringLiteral("filesAndFolders");
}

} // namespace

void OnboardingTracker::recordFilesAdded(QWidget *window, int acceptedCount, const QStringList &rejectedSuffixes)
{
    QMap<QString, QString> details{{QStringLiteral("action"), QStringLiteral("add")},
                                   {QStringLiteral("added"), QString::number(acceptedCount)}};
    if (!rejectedSuffixes.isEmpty()) {
        details.insert(QStringLiteral("rejected"), QString::number(rejectedSuffixes.size()));
        details.insert(QStringLiteral("ext"), rejectedSuffixList(rejectedSuffixes));
    }
    record(mainWindowContext(window), kValueChanged, kSpriteList, details);
}

void OnboardingTracker::recordSpritesAdded(QWidget *window, int fileCount)
{
    record(mainWindowContext(window), kValueChanged, kSpriteList,
           {{QStringLiteral("action"), QStringLiteral("added")}, {QStringLiteral("count"), QString::number(fileCount)}});
}

void OnboardingTracker::recordSpriteFolderAdded(QWidget *window)
{
    record(mainWindowContext(window), kValueChanged, kSpriteList,
           {{QStringLiteral("action"), QStringLiteral("added")}, {QStringLiteral("source"), QStringLiteral("folder")}});
}

void OnboardingTracker::recordSpritesRemoved(QWidget *window, int removedCount, int failedCount)
{
    QMap<QString, QString> details{{QStringLiteral("action"), QStringLiteral("removed")},
                                   {QStringLiteral("count"), QString::number(removedCount)}};
    if (failedCount > 0)
        details.insert(QStringLiteral("failed"), QString::number(failedCount));
    record(mainWindowContext(window), kValueChanged, kSpriteList, details);
}

void OnboardingTracker::recordDroppedFiles(const QStringList &paths)
{
    record(activeMainWindowContext(), kValueChanged, kSpriteList,
           {{QStringLiteral("action"), QStringLiteral("dropped")},
            {QStringLiteral("source"), QStringLiteral("drop")},
            {QStringLiteral("count"), QString::number(paths.size())},
            {QStringLiteral("type"), droppedEntryType(paths)}});
}

void OnboardingTracker::recordRemoveNotAllowed()
{
    record(activeMainWindowContext(), kDrag, kSpriteTreeView, {{QStringLiteral("action"), QStringLiteral("notAllowed")}});
}

void OnboardingTracker::recordStart(int count)
{
    record(activeMainWindowContext(), kDrag, kSpriteTreeView,
           {{QStringLiteral("action"), QStringLiteral("start")}, {QStringLiteral("count"), QString::number(count)}});
}

void OnboardingTracker::recordDropRejected()
{
    record(activeMainWindowContext(), kDrag, kSpriteTreeView, {{QStringLiteral("action"), QStringLiteral("dropRejected")}});
}

void OnboardingTracker::recordDrop(int count)
{
    record(activeMainWindowContext(), kDrag, kSpriteTreeView,
           {{QStringLiteral("action"), QStringLiteral("drop")}, {QStringLiteral("count"), QString::number(count)}});
}

void OnboardingTracker::recordButtonClicked(QWidget *window, const QString &name)
{
    record(QStringLiteral("CenterView") + windowInstanceSuffix(window), trackingvocab::Click,
           QStringLiteral("FrameworkSelector"), {{QStringLiteral("button"), name}});
}

void OnboardingTracker::recordFrameworkSelected(QWidget *window, const QString &exporterId)
{
    record(trackingvocab::SimpleSettings + windowInstanceSuffix(window), kValueChanged, QStringLiteral("framework"),
           {{QStringLiteral("value"), exporterId}});
}

void OnboardingTracker::recordLargeSpritesAdded(QWidget *window, const QStringList &filePaths)
{
    if (!OnboardingRecorder::isActive())
        return;
    const QString context = mainWindowContext(window);
    for (const QString &path : filePaths) {
        // Only the header: adding many files must stay fast.
        const QSize size = QImageReader(path).size();
        if (!LargeSpriteHeuristic::isLarge(size))
            continue;
        const QString extension = LargeSpriteHeuristic::findDataFile(path);
        if (!extension.isEmpty()) {
            record(context, kValueChanged, kSpriteList, LargeSpriteHeuristic::makeEventDetails(size, extension));
            continue;
        }
        WorkerPool *pool = largeSpriteAnalysisPool();
        auto *watcher = new QFutureWatcher<LargeSpriteHeuristic::PixelAnalysis>(QCoreApplication::instance());
        QObject::connect(watcher, &QFutureWatcherBase::finished, QCoreApplication::instance(),
                         [watcher, context, size, pool] {
                             threadchecker::handOverAcquire(pool);
                             const LargeSpriteHeuristic::PixelAnalysis analysis = watcher->result();
                             watcher->deleteLater();
                             record(context, kValueChanged, kSpriteList,
                                    LargeSpriteHeuristic::makeEventDetails(size, {}, analysis));
                         });
        const auto analyse = [path] { return LargeSpriteHeuristic::analyzePixels(QImage(path)); };
        try {
            watcher->setFuture(orderedRun(pool, pool, analyse));
        } catch (const ThreadStartError &) {
            // No thread for the decode: the sprite goes unrecorded rather than recorded wrong.
            delete watcher;
        }
    }
}
