// Usage tracking of a windowed run under a real X server, on a fresh settings store, written to
// a log file: stand-ins for the settings panels (which do not exist yet) are edited, another
// program takes the focus, and the program quits. Checks the file's indented documents and
// photographs the monitor window into the folder given as first argument; exit 0 when all held.
// With "--steal-focus" the program only shows a window that takes the focus for a moment.
#include "ScreenGrab.h"
#include "qrv_tools/core/GSettingsBase.h"
#include "tracking/OnboardingMonitorWindow.h"
#include "tracking/OnboardingRecorder.h"
#include "tracking/OnboardingTracker.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

int gTrackingRunFailures = 0;

void checkTrackingRun(bool ok, const QString &what)
{
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++gTrackingRunFailures;
}

bool waitFor(const std::function<bool()> &condition, int ms = 30000)
{
    return QTest::qWaitFor(condition, ms);
}

// Holds the focus until the tracked program has seen it go and ends this one.
int stealFocus(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel other(QStringLiteral("Another program"));
    other.setGeometry(40, 500, 260, 80);
    other.show();
    other.activateWindow();
    // Never outlive a tracked program that died before it could end this one.
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    return app.exec();
}

// A panel named like the settings side bars, with a spin box, a check box and a text field.
QWidget *settingsPanel(const QString &name, int top)
{
    auto *panel = new QWidget;
    panel->setObjectName(name);
    panel->setWindowTitle(name);
    auto *form = new QFormLayout(panel);
    auto *spin = new QSpinBox(panel);
    spin->setObjectName(QStringLiteral("borderPadding"));
    spin->setRange(0, 64);
    spin->setValue(2);
    auto *check = new QCheckBox(QStringLiteral("Trim sprites"), panel);
    check->setObjectName(QStringLiteral("trimSprites"));
    auto *edit = new QLineEdit(panel);
    edit->setObjectName(QStringLiteral("textureFileName"));
    form->addRow(QStringLiteral("Border padding"), spin);
    form->addRow(QString(), check);
    form->addRow(QStringLiteral("Texture file"), edit);
    panel->setGeometry(10, top, 270, 150);
    return panel;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--steal-focus")
        return stealFocus(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tracking_run ARTEFACT_FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    QCoreApplication::setOrganizationName(QStringLiteral("MosaicryTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tracking_run"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.path() + QStringLiteral("/native"));
    GSettingsBase::setIniFilePath(tmp.path() + QStringLiteral("/settings.ini"));
    const QString logPath = tmp.path() + QStringLiteral("/onboarding.txt");
    qputenv("MW_ONBOARDING_LOG", ("file:" + logPath).toLocal8Bit());

    OnboardingTracker::startup(true);
    checkTrackingRun(OnboardingRecorder::isActive(), QStringLiteral("file mode records"));
    auto *monitor = app.topLevelWidgets().isEmpty() ? nullptr
                                                    : qobject_cast<OnboardingMonitorWindow *>(app.topLevelWidgets().first());
    for (QWidget *w : app.topLevelWidgets())
        if (auto *m = qobject_cast<OnboardingMonitorWindow *>(w))
            monitor = m;
    // Xvfb has no window manager to draw the title, so the title is checked here.
    checkTrackingRun(monitor && monitor->isVisible() && monitor->windowTitle() == QLatin1String("Onboarding Monitor"),
                     QStringLiteral("monitor window \"Onboarding Monitor\" open"));
    if (monitor)
        monitor->move(290, 0);

    std::unique_ptr<QWidget> advanced(settingsPanel(QStringLiteral("AdvancedSettings"), 20));
    std::unique_ptr<QWidget> simple(settingsPanel(QStringLiteral("SimpleSettings"), 220));
    checkTrackingRun(installAdvancedSettingsFilter(advanced.get()) && installSimpleSettingsFilter(simple.get()),
                     QStringLiteral("filters installed"));
    simple->show();
    advanced->show();
    checkTrackingRun(QTest::qWaitForWindowExposed(advanced.get()), QStringLiteral("settings shown"));
    advanced->activateWindow();
    checkTrackingRun(waitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }),
                     QStringLiteral("application active"));
    const auto monitorRows = [&monitor](const QString &row) {
        int count = 0;
        if (monitor && monitor->table())
            for (int r = 0; r < monitor->table()->rowCount(); ++r)
                if (monitor->table()->item(r, 1)->text() + QLatin1Char(' ') + monitor->table()->item(r, 2)->text() == row)
                    ++count;
        return count;
    };

    auto *spin = advanced->findChild<QSpinBox *>();
    spin->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(spin, Qt::Key_Up);
    // The spin box's value is recorded once it has rested.
    (void)waitFor([&] { return monitorRows(QStringLiteral("AdvancedSettings ValueChanged")) >= 1; });
    auto *check = advanced->findChild<QCheckBox *>();
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    (void)waitFor([&] { return monitorRows(QStringLiteral("AdvancedSettings ValueChanged")) >= 2; });

    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--steal-focus")});
    checkTrackingRun(waitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }),
                     QStringLiteral("application deactivated by another program"));
    (void)waitFor([&] { return monitorRows(QStringLiteral("Application Deactivate")) >= 1; });
    QFile::copy(logPath, QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("tracking-run-log.txt")));
    other.terminate();
    other.waitForFinished(30000);
    waitUntilPainted();
    saveScreenGrab(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("tracking-monitor.png")));

    if (monitor && monitor->table()) {
        QStringList contexts;
        for (int r = 0; r < monitor->table()->rowCount(); ++r)
            contexts << monitor->table()->item(r, 1)->text() + QLatin1Char(' ') + monitor->table()->item(r, 2)->text();
        checkTrackingRun(contexts.contains(QStringLiteral("AdvancedSettings ValueChanged")),
                         QStringLiteral("monitor shows the spin box edit"));
        checkTrackingRun(contexts.contains(QStringLiteral("Application Deactivate")),
                         QStringLiteral("monitor shows the deactivation"));
    }

    // One more edit after the deactivation: the exit flush sends just that one.
    auto *simpleCheck = simple->findChild<QCheckBox *>();
    QTest::mouseClick(simpleCheck, Qt::LeftButton, {}, QPoint(8, simpleCheck->height() / 2));
    (void)waitFor([&] { return monitorRows(QStringLiteral("SimpleSettings ValueChanged")) >= 1; });
    OnboardingTracker::shutdown();
    advanced.reset();
    simple.reset();
    QFile log(logPath);
    checkTrackingRun(log.open(QIODevice::ReadOnly), QStringLiteral("log file written"));
    const QByteArray text = log.readAll();
    QFile::remove(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("tracking-run-log.txt")));
    QFile::copy(logPath, QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("tracking-run-log.txt")));
    checkTrackingRun(text.count("\n    \"events\": [") >= 2, QStringLiteral("two indented documents (deactivation, exit)"));
    checkTrackingRun(text.contains("\"ctx\": \"AdvancedSettings\""), QStringLiteral("settings actions in the file"));
    checkTrackingRun(text.contains("\"value\": \"true\"") && text.contains("\"value\": \"5\""),
                     QStringLiteral("spin box and check box values in the file"));
    checkTrackingRun(text.contains("\"a\": \"Deactivate\""), QStringLiteral("deactivation in the file"));
    checkTrackingRun(text.count("\"firstIndex\": 0,") == 1 && text.count("\"firstIndex\": 6,") == 1,
                     QStringLiteral("the exit document starts where the first ended"));
    return gTrackingRunFailures == 0 ? 0 : 1;
}
