#include "UiTestSupport.h"

#include "qrv_tools/shell/GMainWindow.h"
#include "qrv_tools/core/GSettingsBase.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "settings/ProjectController.h"
#include "settings/SettingsReaderWriter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Removed when the program ends, after the application object is gone.
QTemporaryDir *uiTestHome()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tst_ui-XXXXXX"));
    return &dir;
}

// Every case starts from the state the program started with, whichever cases ran before it in
// this process: the stored settings (ignored hints, the stored language, recent files), the
// interface language and the default locale. Without it a case passed only in the order of a
// whole run, and the program could not be dealt over several processes.
class StartingStateRestored : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        if (mTaken)
            return;
        mTaken = true;
        mSettings = storedSettings();
        mLanguage = TranslationManager::instance().language();
        mLocale = QLocale();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        if (storedSettings() != mSettings) {
            GSettingsBase settings;
            settings.removeAllExcept({});
            for (auto it = mSettings.cbegin(); it != mSettings.cend(); ++it)
                settings.setValue(it.key(), it.value());
            settings.sync();
        }
        if (TranslationManager::instance().language() != mLanguage)
            TranslationManager::instance().setLanguage(mLanguage);
        if (QLocale() != mLocale)
            QLocale::setDefault(mLocale);
    }

private:
    static QMap<QString, QVariant> storedSettings()
    {
        GSettingsBase settings;
        QMap<QString, QVariant> values;
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
        return values;
    }

    bool mTaken = false;
    QMap<QString, QVariant> mSettings;
    QString mLanguage;
    QLocale mLocale;
};

} // namespace

QApplication *createTestApplication(int &argc, char **argv)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartingStateRestored);
    // Everything the application stores goes below one temporary folder.
    const QString home = uiTestHome()->path();
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + "/cache").toLocal8Bit());
    GSettingsBase::setIniFilePath(home + "/settings.ini");
    return new TestMosaicryApplication(argc, argv);
}

namespace uitest {

QString settingsFolder()
{
    return uiTestHome()->path();
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void closeAllWindows()
{
    auto *app = MosaicryApplication::instance();
    for (GMainWindow *window : app->windows()) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window;
    }
    settle();
}

void answerNextMessageBox(QMessageBox::StandardButton button, QStringList *seen)
{
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, button, seen] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            if (seen)
                *seen << box->windowTitle() << box->text() << box->informativeText();
            timer->stop();
            timer->deleteLater();
            box->button(button)->click();
            return;
        }
    });
    timer->start();
}

QString writeProject(const QString &folder, const QString &name)
{
    ProjectController controller;
    SettingsReaderWriter::staticNew(controller.settings(), QStringLiteral("spritesheet-only"));
    const QString path = QDir(folder).filePath(name);
    SettingsReaderWriter::save(path, controller.settings());
    return path;
}

ProgramLanguage::ProgramLanguage(const QString &language)
{
    if (language == QLatin1String("en"))
        return;
    mTranslator = std::make_unique<QTranslator>();
    mLoaded = mTranslator->load(QStringLiteral(":/translations/%1.qm").arg(language));
    QCoreApplication::installTranslator(mTranslator.get());
}

ProgramLanguage::~ProgramLanguage()
{
    if (mTranslator)
        QCoreApplication::removeTranslator(mTranslator.get());
}

} // namespace uitest
