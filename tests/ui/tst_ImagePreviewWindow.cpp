// The texture preview window opened the way the program opens files (GApplication::openFile),
// on textures written by the console program: the stored key, the key dialog, unprotected and
// damaged files, Save As. Keys are secrets: what is stored when, and that none is logged.
#include "TextureFixtures.h"
#include "UiTestSupport.h"

#include "common/TestUtils.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/core/SharedConstants.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/shell/GRecentFileProvider.h"
#include "qrv_tools/widgets/GHexLineEdit.h"
#include "ui/ImagePreview.h"
#include "ui/ImagePreviewWindow.h"
#include "ui/KeyRequestDialog.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowController.h"
#include "ui/StatusBar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using texturefixtures::kKey;

const QString kWrongKey = QStringLiteral("ffeeddccbbaa99887766554433221100");

// Answers every message box with Ok while it lives and keeps title, text and informative text,
// so a box that should not come cannot block the test.
class BoxWatcher
{
public:
    BoxWatcher()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                seen << box->windowTitle() << box->text() << box->informativeText();
                box->button(QMessageBox::Ok)->click();
            }
        });
        mTimer.start(0);
    }
    QStringList seen;

private:
    QTimer mTimer;
};

class ImagePreviewWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        files = texturefixtures::make(folder->path(), testutils::binPath(QStringLiteral("Mosaicry")));
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(files.problem.isEmpty()) << files.problem.toStdString();
        app = MosaicryApplication::instance();
        app->openQueuedFiles();
        storeKeys(QString(), QString());
    }
    void TearDown() override
    {
        GFileDialog::setTestAnswerer(nullptr);
        uitest::closeAllWindows();
    }
    static void storeKeys(const QString &lastUsed, const QString &global)
    {
        GlobalSettings settings;
        settings.setLastContentProtectionKeyUsed(lastUsed);
        settings.setContentProtectionKey(global);
    }
    static QString lastUsed() { return GlobalSettings().lastContentProtectionKeyUsed(); }
    QList<ImagePreviewWindow *> previewWindows() const
    {
        QList<ImagePreviewWindow *> found;
        for (GMainWindow *window : app->windows())
            if (auto *preview = qobject_cast<ImagePreviewWindow *>(window))
                found << preview;
        return found;
    }
    ImagePreviewWindow *open(const QString &path)
    {
        app->openFile(path);
        uitest::settle();
        const QList<ImagePreviewWindow *> windows = previewWindows();
        return windows.size() == 1 ? windows.first() : nullptr;
    }
    static QString statusText(ImagePreviewWindow *window) { return window->previewStatusBar()->textLabel()->text(); }
    static QAction *openImageAction(ImagePreviewWindow *window)
    {
        for (QAction *action : window->findChildren<QAction *>())
            if (action->text() == QStringLiteral("&Open image..."))
                return action;
        return nullptr;
    }
    // A project opened in its window, so that it leads the recent files as after a real session.
    MainWindow *openProject(const QString &project)
    {
        // The help-item feed of the project window asks a port nobody listens on.
        constants::setWebSiteAddressOverride(QStringLiteral("https://127.0.0.1:9"));
        app->openFile(project);
        uitest::settle();
        for (GMainWindow *window : app->windows())
            if (window->currentFileName() == project)
                return qobject_cast<MainWindow *>(window);
        return nullptr;
    }
    static void enterKey(ImagePreviewWindow *window, const QString &text)
    {
        window->keyDialog()->keyEdit()->setText(text);
        window->keyDialog()->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        uitest::settle();
    }

    static QTemporaryDir *folder;
    static texturefixtures::Files files;
    MosaicryApplication *app = nullptr;
};

QTemporaryDir *ImagePreviewWindowTest::folder = nullptr;
texturefixtures::Files ImagePreviewWindowTest::files;

TEST_F(ImagePreviewWindowTest, theRightStoredKeyOpensTheProtectedFileAtOnce)
{
    storeKeys(QString::fromLatin1(kKey).toLower(), QString());
    ImagePreviewWindow *window = open(files.protectedCcz);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->keyDialog()->isVisible());
    EXPECT_EQ(window->preview()->imageSize(), QSize(512, 256));
    EXPECT_EQ(statusText(window), QStringLiteral("Size: 512x256"));
    EXPECT_EQ(window->currentFileName(), files.protectedCcz);
}

// Mended: a stored key that is not 32 hexadecimal digits made the reader throw a plain error;
// it now counts as a wrong key and brings up the key dialog.
TEST_F(ImagePreviewWindowTest, aWrongEmptyOrMalformedStoredKeyShowsTheEmptyWindowUnderTheKeyDialog)
{
    for (const QString &stored : {QString(), kWrongKey, QStringLiteral("1234"), QStringLiteral("not a key at all")}) {
        SCOPED_TRACE(stored.toStdString());
        storeKeys(stored, QString());
        BoxWatcher boxes;
        ImagePreviewWindow *window = open(files.protectedCcz);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->preview()->imageSize().isEmpty());
        KeyRequestDialog *dialog = window->keyDialog();
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->keyEdit()->text(), stored);
        const QString label = dialog->findChild<QLabel *>("label_5")->text();
        EXPECT_TRUE(label.contains(QStringLiteral("Failed to decrypt protected image.")));
        EXPECT_TRUE(label.contains(QStringLiteral("Please enter the valid 128 bit decryption key:")));
        EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(" | ").toStdString();
        EXPECT_EQ(lastUsed(), stored);
        uitest::closeAllWindows();
    }
}

// Safety: the key used to be stored as soon as it was read from the dialog, wrong ones too; it
// is now stored only once a file opened with it.
TEST_F(ImagePreviewWindowTest, aWrongKeyBringsTheDialogBackAndIsNotStoredTheRightOneOpensAndIsStored)
{
    ImagePreviewWindow *window = open(files.protectedCcz);
    ASSERT_NE(window, nullptr);
    for (const QString &wrong : {kWrongKey, QStringLiteral("12345"), QString()}) {
        SCOPED_TRACE(wrong.toStdString());
        enterKey(window, wrong);
        EXPECT_TRUE(window->keyDialog()->isVisible());
        EXPECT_TRUE(window->preview()->imageSize().isEmpty());
        EXPECT_EQ(lastUsed(), QString());
    }
    // Capitals and blanks around the digits, as pasted from a mail.
    enterKey(window, QStringLiteral("  ") + QString::fromLatin1(kKey) + QStringLiteral(" "));
    EXPECT_FALSE(window->keyDialog()->isVisible());
    EXPECT_EQ(window->preview()->imageSize(), QSize(512, 256));
    EXPECT_EQ(statusText(window), QStringLiteral("Size: 512x256"));
    EXPECT_EQ(lastUsed(), QString::fromLatin1(kKey).toLower());
}

TEST_F(ImagePreviewWindowTest, cancelClosesTheWindowAndLeavesTheStoredKey)
{
    storeKeys(kWrongKey, QString());
    QPointer<ImagePreviewWindow> window = open(files.protectedCcz);
    ASSERT_FALSE(window.isNull());
    window->keyDialog()->keyEdit()->setText(QString::fromLatin1(kKey));
    window->keyDialog()->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    uitest::settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(previewWindows().isEmpty());
    EXPECT_EQ(lastUsed(), kWrongKey);
}

TEST_F(ImagePreviewWindowTest, useGlobalKeyReadsWithTheGlobalKey)
{
    ImagePreviewWindow *window = open(files.protectedCcz);
    ASSERT_NE(window, nullptr);
    // None saved: the empty key fails and the dialog comes back.
    window->keyDialog()->findChild<QPushButton *>("useGlobalKey")->click();
    uitest::settle();
    EXPECT_TRUE(window->keyDialog()->isVisible());
    EXPECT_TRUE(window->preview()->imageSize().isEmpty());

    storeKeys(QString(), QString::fromLatin1(kKey).toLower());
    window->keyDialog()->findChild<QPushButton *>("useGlobalKey")->click();
    uitest::settle();
    EXPECT_FALSE(window->keyDialog()->isVisible());
    EXPECT_EQ(window->preview()->imageSize(), QSize(512, 256));
    EXPECT_EQ(lastUsed(), QString::fromLatin1(kKey).toLower());
}

// Mended: a malformed stored key made every pvr.ccz fail with an error box.
TEST_F(ImagePreviewWindowTest, unprotectedFilesOpenWhateverTheStoredKey)
{
    for (const QString &file : {files.plainCcz, files.plainGz, files.ktx}) {
        for (const QString &stored : {QString(), QString::fromLatin1(kKey), kWrongKey, QStringLiteral("zz")}) {
            SCOPED_TRACE((file + " with key " + stored).toStdString());
            storeKeys(stored, QString());
            BoxWatcher boxes;
            ImagePreviewWindow *window = open(file);
            ASSERT_NE(window, nullptr);
            EXPECT_FALSE(window->keyDialog()->isVisible());
            EXPECT_EQ(statusText(window), QStringLiteral("Size: 512x256"));
            EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(" | ").toStdString();
            uitest::closeAllWindows();
        }
    }
}

TEST_F(ImagePreviewWindowTest, aDamagedFileIsReportedInABoxAndLeavesNoWindow)
{
    BoxWatcher boxes;
    app->openFile(files.damaged);
    uitest::settle();
    ASSERT_EQ(boxes.seen.size(), 3);
    EXPECT_EQ(boxes.seen.at(0), QStringLiteral("Mosaicry"));
    EXPECT_TRUE(boxes.seen.at(1).contains(files.damaged)) << boxes.seen.at(1).toStdString();
    EXPECT_TRUE(previewWindows().isEmpty());
}

TEST_F(ImagePreviewWindowTest, saveAsProposesAPngForPvrContainersAndKeepsOtherNames)
{
    const struct
    {
        const char *shown;
        const char *proposed;
    } cases[] = {{"/t/sheet.pvr.ccz", "/t/sheet.png"}, {"/t/sheet.pvr.gz", "/t/sheet.png"},
                 {"/t/sheet.pvr", "/t/sheet.png"},     {"/t/sheet.ktx", "/t/sheet.ktx"},
                 {"/t/sheet.PVR", "/t/sheet.PVR"},     {"/t/a.pvr.d/sheet.dds", "/t/a.pvr.d/sheet.dds"}};
    for (const auto &c : cases)
        EXPECT_EQ(ImagePreviewWindow::proposedSaveName(QString::fromLatin1(c.shown)), QString::fromLatin1(c.proposed));
}

TEST_F(ImagePreviewWindowTest, saveAsWritesThePngOfTheDecodedTexturePixelForPixel)
{
    storeKeys(QString::fromLatin1(kKey), QString());
    ImagePreviewWindow *window = open(files.protectedCcz);
    ASSERT_NE(window, nullptr);
    GFileDialog::Request asked;
    const QString target = folder->filePath(QStringLiteral("saved.png"));
    GFileDialog::setTestAnswerer([&](const GFileDialog::Request &request) {
        asked = request;
        return QStringList{target};
    });
    window->saveAs();
    EXPECT_EQ(asked.caption, QStringLiteral("Save image"));
    EXPECT_EQ(asked.dir, folder->filePath(QStringLiteral("protected.png")));
    EXPECT_EQ(asked.filter, QStringLiteral("JPG (*.jpg);;PNG (*.png)"));

    const QImage decoded = QtUniversalImageLoader::ImageLoader::instance()
                               ->read(files.protectedCcz, QString::fromLatin1(kKey))
                               .convertToFormat(QImage::Format_ARGB32);
    const QImage written = QImage(target).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(written.size(), QSize(512, 256));
    int differing = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x)
            differing += written.pixel(x, y) != decoded.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Mended: a failed Save As used to pass in silence.
TEST_F(ImagePreviewWindowTest, aFailedSaveAsIsReportedWithThePath)
{
    ImagePreviewWindow *window = open(files.ktx);
    ASSERT_NE(window, nullptr);
    QString asked;
    GFileDialog::setTestAnswerer([&](const GFileDialog::Request &request) {
        asked = request.dir;
        return QStringList{request.dir};
    });
    BoxWatcher watcher;
    const QStringList &boxes = watcher.seen;
    const QByteArray before = testutils::readFile(files.ktx);
    window->saveAs();
    EXPECT_EQ(asked, files.ktx);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes.at(0), QStringLiteral("Mosaicry"));
    EXPECT_EQ(boxes.at(1), QStringLiteral("Failed to save image"));
    EXPECT_TRUE(boxes.at(2).contains(files.ktx));
    EXPECT_EQ(testutils::readFile(files.ktx), before);
}

// Mended: the viewer's Open dialog started on the last project, named in its file field, so Open
// took the project, which its window already showed, and the dialog closed without a word.
TEST_F(ImagePreviewWindowTest, theOpenDialogStartsInAFolderWithNoFileNamedAndOffersTexturesOnly)
{
    QTemporaryDir projects;
    const QString project = uitest::writeProject(projects.path(), QStringLiteral("game.mws"));
    MainWindow *projectWindow = openProject(project);
    ASSERT_NE(projectWindow, nullptr);
    ASSERT_EQ(GRecentFileProvider::instance()->mostRecentFile(), project);
    QList<GFileDialog::Request> asked;
    GFileDialog::setTestAnswerer([&](const GFileDialog::Request &request) {
        asked << request;
        return QStringList();
    });

    // From the project window's Tools menu, then from a viewer that shows a texture.
    QApplication::setActiveWindow(projectWindow);
    projectWindow->controller()->imageViewer();
    ImagePreviewWindow *viewer = open(files.ktx);
    ASSERT_NE(viewer, nullptr);
    QApplication::setActiveWindow(viewer);
    openImageAction(viewer)->trigger();

    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.at(0).dir, projects.path()) << "the project's folder, the project not named";
    EXPECT_EQ(asked.at(1).dir, folder->path()) << "the folder of the texture shown";
    for (const GFileDialog::Request &request : asked) {
        EXPECT_EQ(request.prompt, GFileDialog::Prompt::OpenFile);
        EXPECT_FALSE(request.filter.contains(QStringLiteral("mws"))) << request.filter.toStdString();
        for (const char *suffix : {".pvr)", ".pvr.ccz)", ".pvr.gz)", ".ktx)", ".ktx2)", ".zktx)", ".pkm)", ".basis)",
                                   ".astc)", ".dds)"})
            EXPECT_TRUE(request.filter.contains(QLatin1Char('*') + QLatin1String(suffix))) << suffix;
    }
}

TEST_F(ImagePreviewWindowTest, aTypedNameOfAnotherKindIsNamedInABoxAndChangesNothing)
{
    QTemporaryDir projects;
    const QString project = uitest::writeProject(projects.path(), QStringLiteral("game.mws"));
    ASSERT_NE(openProject(project), nullptr);
    ImagePreviewWindow *viewer = open(files.ktx);
    ASSERT_NE(viewer, nullptr);
    const QList<GMainWindow *> before = app->windows();
    const QString picture = projects.filePath(QStringLiteral("sheet.png"));
    ASSERT_TRUE(QImage(4, 4, QImage::Format_ARGB32).save(picture));

    for (const QString &chosen : {project, picture}) {
        SCOPED_TRACE(chosen.toStdString());
        GFileDialog::setTestAnswerer([&](const GFileDialog::Request &) { return QStringList{chosen}; });
        BoxWatcher boxes;
        QApplication::setActiveWindow(viewer);
        openImageAction(viewer)->trigger();
        uitest::settle();
        ASSERT_EQ(boxes.seen.size(), 3);
        EXPECT_EQ(boxes.seen.at(1), chosen + QStringLiteral(" cannot be opened here."));
        EXPECT_EQ(app->windows(), before);
        EXPECT_EQ(viewer->currentFileName(), files.ktx);
    }
}

// Safety: keys never reach the log, whatever the levels.
TEST_F(ImagePreviewWindowTest, noKeyIsLogged)
{
    const QString log = folder->filePath(QStringLiteral("keys.log"));
    const int levels = GLogServer::globalLevels;
    GLogServer::setGlobalLevels(GLogServer::AllLevels);
    GLogServer::instance()->setLogFile(log);
    storeKeys(kWrongKey, QString::fromLatin1(kKey));
    ImagePreviewWindow *window = open(files.protectedCcz);
    ASSERT_NE(window, nullptr);
    enterKey(window, QStringLiteral("0123456789abcdef0123456789ABCDEF"));
    enterKey(window, QString::fromLatin1(kKey));
    GLogServer::instance()->setLogFile(QString());
    GLogServer::setGlobalLevels(levels);
    EXPECT_EQ(window->preview()->imageSize(), QSize(512, 256));
    const QByteArray written = testutils::readFile(log).toLower();
    for (const QString &key : {kWrongKey, QString::fromLatin1(kKey), QStringLiteral("0123456789abcdef0123456789abcdef")})
        EXPECT_FALSE(written.contains(key.toLower().toLatin1())) << key.toStdString();
}

} // namespace
