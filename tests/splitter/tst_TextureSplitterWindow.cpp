// The splitter window as the user meets it: opening by drop (images first, the sheet beside a
// dropped data file), the failure message, the status line, selecting and saving, and a
// hostile name template that must write nothing.

#include "common/TestUtils.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/widgets/GFilePathEdit.h"
#include "qrv_tools/widgets/GLineEdit.h"
#include "splitter/SplitController.h"
#include "splitter/SplitterSettings.h"
#include "splitter/TextureSplitterView.h"
#include "splitter/TextureSplitterWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// 8 x 4 cells of 64 x 64, each holding one opaque square, on transparency.
QImage splitterTestSheet()
{
    QImage sheet(512, 256, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column)
            painter.fillRect(column * 64 + 8, row * 64 + 8, 48, 48, QColor(30 * column, 60 * row, 200));
    return sheet;
}

class TextureSplitterWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        DataExporterRegistry::destroyInstance();
        DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
        DataExporterRegistry::instance()->scanFolder(testutils::sourcePath(QStringLiteral("resources/exporters")));
        mWindow = new TextureSplitterWindow;
        mWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override
    {
        delete mWindow;
        DataExporterRegistry::setTemplateExporterFactory({});
        DataExporterRegistry::destroyInstance();
    }

    QString path(const QString &name) const { return mDir.filePath(name); }

    void writeFile(const QString &name, const QByteArray &data)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    bool drop(const QStringList &names)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &name : names)
            urls << QUrl::fromLocalFile(path(name));
        mime.setUrls(urls);
        // As a file manager's drag arrives: enter first, then the drop.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mWindow, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        QApplication::sendEvent(mWindow, &event);
        return event.isAccepted();
    }

    // Answers every message box with Ok and keeps its texts.
    void answerMessageBoxes()
    {
        auto *timer = new QTimer(mWindow);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible()) {
                    mMessages << box->text() + " | " + box->informativeText().trimmed();
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        timer->start();
    }

    QString openedFile() const { return mWindow->currentFileName(); }
    SplitterSettings *form() const { return mWindow->splitterSettings(); }

    QTemporaryDir mDir;
    TextureSplitterWindow *mWindow = nullptr;
    QStringList mMessages;
};

TEST_F(TextureSplitterWindowTest, aBrokenImageFailsWithAMessageAndChangesNothing)
{
    writeFile("broken.png", "not an image at all");
    answerMessageBoxes();
    EXPECT_FALSE(drop({"broken.png"}));
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0], "Failed to read image | Mosaicry cannot read image data from '" + path("broken.png") + "'.");
    EXPECT_EQ(mWindow->pageStack()->currentIndex(), 0) << "the drop page stays";
    EXPECT_TRUE(openedFile().isEmpty());

    ASSERT_TRUE(splitterTestSheet().save(path("good.png")));
    EXPECT_TRUE(drop({"broken.png", "good.png"}));
    EXPECT_EQ(mMessages.size(), 2) << "one message for the broken image, then the next one opens";
    EXPECT_EQ(openedFile(), path("good.png"));
    EXPECT_EQ(mWindow->pageStack()->currentWidget(), mWindow->splitterView());
    EXPECT_EQ(GlobalSettings().lastSplitterFile(), path("good.png"));
}

TEST_F(TextureSplitterWindowTest, aDroppedDataFileOpensTheSheetBesideIt)
{
    const QImage sheet = splitterTestSheet();
    ASSERT_TRUE(sheet.save(path("level.jpg")));
    ASSERT_TRUE(sheet.save(path("level.png")));
    writeFile("level.plist", "<plist/>");
    EXPECT_TRUE(drop({"level.plist"}));
    EXPECT_EQ(openedFile(), path("level.jpg")) << "name order";

    EXPECT_TRUE(drop({"level.plist", "level.png"}));
    EXPECT_EQ(openedFile(), path("level.png")) << "images before data files";

    QDir(mDir.path()).remove("level.jpg");
    writeFile("LEVEL.PLIST", "<plist/>");
    QDir(mDir.path()).remove("level.plist");
    EXPECT_TRUE(drop({"LEVEL.PLIST"})) << "data-file suffixes in any case";
    EXPECT_EQ(openedFile(), path("level.png"));

    EXPECT_FALSE(drop({"notes.txt"}));

    ASSERT_TRUE(sheet.save(path("upper.PNG"), "PNG"));
    EXPECT_TRUE(drop({"upper.PNG"})) << "image suffixes in any case";
    EXPECT_EQ(openedFile(), path("upper.PNG"));
}

TEST_F(TextureSplitterWindowTest, dragsWithoutFilesAreRefused)
{
    QMimeData mime;
    mime.setText("level.png");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mWindow, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(TextureSplitterWindowTest, wildcardCharactersInANameMatchOnlyThemselves)
{
    const QImage sheet = splitterTestSheet();
    ASSERT_TRUE(sheet.save(path("a1.png")));
    ASSERT_TRUE(sheet.save(path("a[1]*?.png")));
    writeFile("a[1]*?.json", "{}");
    EXPECT_EQ(TextureSplitterWindow::findTextureForDataFile(path("a[1]*?.json")), path("a[1]*?.png"));
    writeFile("b.json", "{}");
    EXPECT_EQ(TextureSplitterWindow::findTextureForDataFile(path("b.json")), QString());
}

TEST_F(TextureSplitterWindowTest, statusLineSelectionAndSave)
{
    ASSERT_TRUE(splitterTestSheet().save(path("sheet.png")));
    EXPECT_TRUE(drop({"sheet.png"}));
    EXPECT_EQ(mWindow->splitController()->algorithm(), SplitController::Grid);
    EXPECT_EQ(form()->findChild<QSpinBox *>("mColumns")->value(), 8);
    EXPECT_EQ(form()->findChild<QSpinBox *>("mRows")->value(), 4);
    EXPECT_EQ(mWindow->statusText(), "512 x 256, 32 sprites");

    const auto items = mWindow->splitterView()->frameItems();
    ASSERT_EQ(items.size(), 32);
    items[3]->setSelected(true);
    items[9]->setSelected(true);
    EXPECT_EQ(mWindow->statusText(), "512 x 256, 2 sprites selected");
    auto *button = form()->findChild<QPushButton *>("mSaveButton");
    EXPECT_EQ(button->text(), "Save selected sprites");

    auto *app = qobject_cast<GApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    QSignalSpy activate(app, &GApplication::activate);
    form()->findChild<GDirectoryEdit *>("mOutputDirectory")->lineEdit()->setText(path("out"));
    button->click();
    EXPECT_EQ(activate.size(), 1);
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files), (QStringList{"sheet-0.png", "sheet-1.png"}));
    EXPECT_EQ(form()->findChild<QLabel *>("mStatusLabel")->text(), "Saved 2 sprites.");
    EXPECT_EQ(mWindow->statusText(), "512 x 256, 2 sprites selected") << "saving leaves the status line alone";

    mWindow->splitterView()->scene()->clearSelection();
    EXPECT_EQ(mWindow->statusText(), "512 x 256, 32 sprites");
    EXPECT_EQ(button->text(), "Save sprites");
}

TEST_F(TextureSplitterWindowTest, aTemplateLeavingTheOutputFolderWritesNothing)
{
    ASSERT_TRUE(splitterTestSheet().save(path("sheet.png")));
    ASSERT_TRUE(drop({"sheet.png"}));
    QDir().mkpath(path("out"));
    form()->findChild<GDirectoryEdit *>("mOutputDirectory")->lineEdit()->setText(path("out"));
    form()->findChild<QLineEdit *>("mSpriteNameTemplate")->setText("../x-{n}.png");
    form()->findChild<QPushButton *>("mSaveButton")->click();
    EXPECT_EQ(form()->findChild<QLabel *>("mStatusLabel")->text(), "Saving sprites failed!");
    QStringList written;
    QDirIterator files(mDir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        written << QDir(mDir.path()).relativeFilePath(files.next());
    EXPECT_EQ(written, QStringList{"sheet.png"});
}

TEST_F(TextureSplitterWindowTest, windowSettingsAreStoredUnderOneName)
{
    ASSERT_TRUE(splitterTestSheet().save(path("sheet.png")));
    ASSERT_TRUE(drop({"sheet.png"}));
    mWindow->show();
    mWindow->saveWindowSettings(path("sheet.png"));
    GSettings settings;
    EXPECT_TRUE(settings.contains("windowSettings/TextureSplitterWindow/geometry")) << "one name, not per sheet";
    auto *second = new TextureSplitterWindow;
    second->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(second->isWindow());
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(second->pageStack()->currentIndex(), 0) << "every window starts on the drop page";
    delete second;
}

} // namespace
