// The splitter window is a document window: its tests run inside an application object that
// registers it and raises activate, over settings in a temporary folder.
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/core/GSettingsBase.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class SplitterTestApplication : public GApplication
{
public:
    SplitterTestApplication(int &argc, char **argv)
        : GApplication(argc, argv, "Mosaicry", "Mosaicry", QStringLiteral("mosaicry"), false)
    {
    }
    void showFeedbackDialog() override {}

protected:
    void launchAsync() override {}
    void showPreferences() override {}
    void updateCheck() override {}
};

} // namespace

QApplication *createTestApplication(int &argc, char **argv)
{
    // Removed when the program ends, after the application object is gone.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tst_splitter-XXXXXX"));
    const QString folder = home.path();
    qputenv("HOME", folder.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (folder + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (folder + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (folder + "/cache").toLocal8Bit());
    GSettingsBase::setIniFilePath(folder + "/settings.ini");
    return new SplitterTestApplication(argc, argv);
}
