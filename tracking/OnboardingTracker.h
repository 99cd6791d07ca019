#pragma once
// The entry points through which the windowed program takes part in usage tracking. Start-up
// creates the recorder and installs the process-wide hooks (usage-metrics copies, application
// state, file-dialog outcomes, recent files); shut-down removes them and flushes. Every entry
// point is silent and records nothing while no active recorder exists.

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

class Global;
class MainWindow;
class PackedResult;
class PackerJobProxy;
class QObject;
class QWidget;
class WidgetActionFilter;

namespace trackingvocab {
inline const QString Application = QStringLiteral("Application");
inline const QString MainWindow = QStringLiteral("MainWindow");
inline const QString HelpZone = QStringLiteral("HelpZone");
inline const QString Metrics = QStringLiteral("Metrics");
inline const QString SimpleSettings = QStringLiteral("SimpleSettings");
inline const QString AdvancedSettings = QStringLiteral("AdvancedSettings");
inline const QString DataFormatDialog = QStringLiteral("DataFormatDialog");
inline const QString Activate = QStringLiteral("Activate");
inline const QString Deactivate = QStringLiteral("Deactivate");
inline const QString Click = QStringLiteral("Click");
inline const QString Close = QStringLiteral("Close");
inline const QString MetricsEvent = QStringLiteral("MetricsEvent");
inline const QString MetricsProperty = QStringLiteral("MetricsProperty");
inline const QString FileDialog = QStringLiteral("fileDialog");
inline const QString OpenRecent = QStringLiteral("openRecent");
} // namespace trackingvocab

class OnboardingTracker
{
public:
    OnboardingTracker() = delete;

    static void startup(bool showMonitor);
    // Connects one main window: its number, trackers, help-zone, zoom and outline signals.
    static void install(MainWindow *window);
    static void shutdown();
    static void record(const QString &context, const QString &action, const QString &target,
                       const QMap<QString, QString> &details = {});
    static void recordTrackedObject(QObject *object);
    static void recordFileDialogResult(bool accepted);
    static void recordMetricsEvent(const QString &event, const QJsonObject &properties);

    // Sprite-list and start-screen events of the windows. Only sizes, counts, kinds and
    // suffixes are recorded, never a name of the user's files or folders.
    static void recordButtonClicked(QWidget *window, const QString &name);
    static void recordDrop(int count);
    static void recordDroppedFiles(const QStringList &paths);
    static void recordDropRejected();
    static void recordFilesAdded(QWidget *window, int acceptedCount, const QStringList &rejectedSuffixes);
    static void recordFrameworkSelected(QWidget *window, const QString &exporterId);
    static void recordLargeSpritesAdded(QWidget *window, const QStringList &filePaths);
    static void recordRemoveNotAllowed();
    static void recordSpriteFolderAdded(QWidget *window);
    static void recordSpritesAdded(QWidget *window, int fileCount);
    static void recordSpritesRemoved(QWidget *window, int removedCount, int failedCount);
    static void recordStart(int count);

    // One main window's packer: background-pack messages, the result shown, each publish.
    static void attachPackerListener(QObject *window, Global *global);
    static void trackPackerResult(QWidget *widget, const PackedResult &result);
    static void trackPublish(QWidget *window, PackerJobProxy *job);
    // How many tracking objects a window holds (preview listener, publish listener, result tracker).
    static int trackingObjectCount(QObject *window);

    // The detail keys and payload members that usage tracking itself writes; the consent text
    // names each of them.
    static QStringList recordedKeys();
};

QString mainWindowContext(QWidget *widget);
// Run when a tracked main window is destroyed: its number and packer listeners go.
void forgetTrackedWindow(QObject *window);
QString helpZoneContext(QWidget *widget);
// "Info", "Warning" or "Error" for a help item's type.
QString helpItemAction(int type);
// Makes an object's triggers count as tracked clicks under the given name.
void markTracked(QObject *object, const QString &name);
QMap<QString, QString> detailsFromJson(const QJsonObject &object);

WidgetActionFilter *installSimpleSettingsFilter(QObject *widget);
WidgetActionFilter *installAdvancedSettingsFilter(QObject *widget);
WidgetActionFilter *installWidgetActionFilter(QObject *widget);
