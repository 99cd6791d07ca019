// The status bar with its outline switch, the warning overlay and the empty-sheet background.
#include "common/ClippedWidgets.h"

#include "qrv_tools/shell/GColorSchemeSource.h"
#include "qrv_tools/shell/GRecentFileProvider.h"
#include "qrv_tools/widgets/GElidingCheckBox.h"
#include "qrv_tools/widgets/GElidingLabel.h"
#include "qrv_tools/widgets/GNumberEdit.h"
#include "qrv_tools/widgets/GSpinner.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "ui/DisplayOutlinesButton.h"
#include "ui/StatusBar.h"
#include "ui/TextureWindowBackgroundInformation.h"
#include "ui/WarningOverlayWidget.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SheetStatusBarFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setStatusBar(bar);
        window.show();
        bar->setSheetMode(true, true);
    }
    // A resize, and each maximum the bar then sets, lays the window out again over a few event
    // rounds: the checks look at the settled bar, as a user does.
    void layOut()
    {
        for (int round = 0; round < 10; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }
    // A sheet's size and memory in a window with room for every control.
    bool showWideWithSheetStatus()
    {
        bar->showStatus(QStringLiteral(" 2048x1024 (RAM: 8192kB/4096kB/2048kB) "), QIcon(), QString());
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.resize(1400, 100);
        layOut();
        return true;
    }
    QMainWindow window;
    StatusBar *bar = new StatusBar(&window);
};

TEST_F(SheetStatusBarFixture, aWarningShowsItsFirstLineWithItsIconAndAnErrorShowsWhole)
{
    bar->warning("Sprite too big\nsecond line\nthird line");
    EXPECT_EQ(bar->textLabel()->text(), "Sprite too big");
    EXPECT_FALSE(bar->statusIcon().isNull());
    EXPECT_FALSE(bar->iconLabel()->pixmap().isNull());
    EXPECT_TRUE(bar->textLabel()->toolTip().isEmpty());

    bar->error("Cannot write\nsheet.png\nDisk full");
    EXPECT_EQ(bar->textLabel()->text(), "Cannot write\nsheet.png\nDisk full");
    EXPECT_FALSE(bar->iconLabel()->pixmap().isNull());

    bar->activity(3, "Packing sprites");
    EXPECT_EQ(bar->textLabel()->text(), "Packing sprites");
    EXPECT_TRUE(bar->statusIcon().isNull());
    EXPECT_TRUE(bar->iconLabel()->pixmap().isNull());
}

TEST_F(SheetStatusBarFixture, theSpinnerTurnsFromJobStartToIdle)
{
    // A stopped spinner draws nothing, though sheet mode shows its place.
    EXPECT_FALSE(bar->spinner()->isRunning());
    bar->jobStarted();
    EXPECT_TRUE(bar->spinner()->isRunning());
    EXPECT_TRUE(bar->spinner()->isVisible());
    bar->packerIdle();
    EXPECT_FALSE(bar->spinner()->isRunning());
    EXPECT_FALSE(bar->spinner()->isVisible());
}

TEST_F(SheetStatusBarFixture, modesShowTheControlsThatApply)
{
    struct Case
    {
        bool sheetMode, hasContent, zoom, outlines, labels;
    };
    for (const Case &c : {Case{true, true, true, true, true}, Case{true, false, false, false, true},
                          Case{false, true, true, false, false}}) {
        bar->setSheetMode(c.sheetMode, c.hasContent);
        SCOPED_TRACE(testing::Message() << "sheet mode " << c.sheetMode << ", content " << c.hasContent);
        EXPECT_EQ(bar->zoomWidget()->isVisible(), c.zoom);
        EXPECT_EQ(bar->displayOutlinesButton()->isVisible(), c.outlines);
        EXPECT_EQ(bar->textLabel()->isVisible(), c.labels);
        EXPECT_EQ(bar->iconLabel()->isVisible(), c.labels);
    }
}

TEST_F(SheetStatusBarFixture, withTheSpriteEditorShownStatusesAreDropped)
{
    bar->activity(0, "before");
    bar->setSheetMode(false, true);
    bar->warning("while editing");
    bar->setSheetMode(true, true);
    EXPECT_EQ(bar->textLabel()->text(), "before");
}

TEST_F(SheetStatusBarFixture, aSwitchOfTheColourSchemeRedrawsTheStatusIcon)
{
    const QByteArray before = qgetenv("MOSAICRY_COLOR_SCHEME");
    qputenv("MOSAICRY_COLOR_SCHEME", "light");
    GColorSchemeSource::instance()->refresh();
    bar->warning("look");
    const qint64 drawn = bar->iconLabel()->pixmap().cacheKey();
    qputenv("MOSAICRY_COLOR_SCHEME", "dark");
    GColorSchemeSource::instance()->refresh();
    EXPECT_NE(bar->iconLabel()->pixmap().cacheKey(), drawn);
    if (before.isEmpty())
        qunsetenv("MOSAICRY_COLOR_SCHEME");
    else
        qputenv("MOSAICRY_COLOR_SCHEME", before);
    GColorSchemeSource::instance()->refresh();
}

TEST_F(SheetStatusBarFixture, theOutlineSwitchReportsChangesOnly)
{
    DisplayOutlinesButton *outlines = bar->displayOutlinesButton();
    EXPECT_EQ(outlines->checkBox()->text(), "Display outlines");
    QSignalSpy toggled(outlines, &DisplayOutlinesButton::toggled);
    outlines->setChecked(true);
    outlines->setChecked(true);
    QTest::mouseClick(outlines->checkBox(), Qt::LeftButton);
    ASSERT_EQ(toggled.size(), 2);
    EXPECT_EQ(toggled[0][0].toBool(), true);
    EXPECT_EQ(toggled[1][0].toBool(), false);
    EXPECT_FALSE(outlines->isChecked());
}

// 1366 x 768 at 200 % leaves the window 683 px: the status text, the check boxes and the zoom
// label end in "…" with the whole text in their tool tips, instead of being cut at the window's
// edge or holding the window wider than the screen.
TEST_F(SheetStatusBarFixture, aNarrowWindowShortensTheTextsInsteadOfCuttingThem)
{
    const QString status = QStringLiteral(" 2048x1024 (RAM: 8192kB/4096kB/2048kB) ");
    bar->showStatus(status, QIcon(), QStringLiteral("sheet details"));
    bar->jobStarted();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto texts = [this] {
        QList<QWidget *> found;
        for (QWidget *widget : bar->findChildren<QWidget *>())
            if (widget->isVisible() && (qobject_cast<QLabel *>(widget) || qobject_cast<QCheckBox *>(widget))
                && widget != bar->iconLabel())
                found << widget;
        return found;
    };
    const auto shownText = [](const QWidget *widget) {
        if (const auto *label = qobject_cast<const GElidingLabel *>(widget))
            return label->shownText();
        if (const auto *box = qobject_cast<const GElidingCheckBox *>(widget))
            return box->shownText();
        return QStringLiteral("(not shortened on purpose)");
    };
    const auto toolTip = [](const QWidget *widget) {
        if (const auto *label = qobject_cast<const GElidingLabel *>(widget))
            return label->effectiveToolTip();
        if (const auto *box = qobject_cast<const GElidingCheckBox *>(widget))
            return box->effectiveToolTip();
        return widget->toolTip();
    };

    window.resize(1400, 100);
    layOut();
    EXPECT_EQ(bar->textLabel()->width(), bar->textLabel()->sizeHint().width());
    ASSERT_EQ(texts().size(), 4) << "zoom label, Auto Zoom, Display outlines, status text";
    for (QWidget *widget : texts()) {
        QString whole;
        clipped::shownText(widget, &whole);
        EXPECT_EQ(shownText(widget), whole) << "with room every text shows whole";
    }

    const int narrowest = window.minimumSizeHint().width();
    EXPECT_LT(narrowest, 600) << "the controls give way well below a small screen's width";
    window.resize(narrowest, 100);
    layOut();
    ASSERT_LE(window.width(), narrowest);
    EXPECT_TRUE(clipped::clippedWidgets(&window).isEmpty()) << clipped::clippedWidgets(&window).join('\n').toStdString();
    for (QWidget *widget : texts()) {
        QString whole;
        clipped::shownText(widget, &whole);
        SCOPED_TRACE(whole.toStdString());
        const QString shown = shownText(widget);
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(toolTip(widget).startsWith(whole.toHtmlEscaped())) << "the whole text stays in reach";
        EXPECT_TRUE(bar->rect().contains(QRect(widget->mapTo(bar, QPoint(0, 0)), widget->size())));
    }
    EXPECT_EQ(bar->textLabel()->text(), status);
    EXPECT_TRUE(toolTip(bar->textLabel()).endsWith(QStringLiteral("sheet details")));
}

// A little too narrow, the bar takes the width from the zoom slider and then from the zoom label
// and the outline switch: the sheet's size and memory, what the bar is there for, show whole.
TEST_F(SheetStatusBarFixture, theSliderAndTheControlTextsGiveWayBeforeTheSheetSize)
{
    ASSERT_TRUE(showWideWithSheetStatus());
    QWidget *edit = bar->zoomWidget()->zoomEdit();
    const int editRoom = edit->width() - edit->minimumSizeHint().width();
    int textsRoom = 0;
    QList<QWidget *> controlTexts;
    for (auto *box : bar->findChildren<GElidingCheckBox *>())
        controlTexts << box;
    for (auto *label : bar->zoomWidget()->findChildren<GElidingLabel *>())
        controlTexts << label;
    for (QWidget *text : controlTexts)
        textsRoom += text->width() - text->minimumSizeHint().width();
    ASSERT_GT(editRoom, 0);
    ASSERT_GT(textsRoom, 20);
    window.resize(bar->sizeHint().width() - editRoom - textsRoom / 2, 100);
    layOut();
    EXPECT_EQ(edit->width(), edit->minimumSizeHint().width()) << "the slider is at its narrowest";
    EXPECT_FALSE(qobject_cast<GElidingLabel *>(bar->textLabel())->isElided())
        << qobject_cast<GElidingLabel *>(bar->textLabel())->shownText().toStdString();
    bool shortened = false;
    for (auto *box : bar->findChildren<GElidingCheckBox *>())
        shortened |= box->isElided();
    for (auto *label : bar->zoomWidget()->findChildren<GElidingLabel *>())
        shortened |= label->isElided();
    EXPECT_TRUE(shortened) << "a control text ends in \u2026";
}

// Shorter still, as on a small screen at 200 % beside a narrow column: the "Zoom:" label goes
// whole before any check box gives way, and the auto-zoom check box keeps its text longer than
// the outline switch; with room again the label comes back.
TEST_F(SheetStatusBarFixture, theZoomLabelGoesBeforeTheAutoZoomCheckBoxGivesWay)
{
    ASSERT_TRUE(showWideWithSheetStatus());
    QWidget *edit = bar->zoomWidget()->zoomEdit();
    const int editRoom = edit->width() - edit->minimumSizeHint().width();
    const QList<GElidingLabel *> zoomLabels = bar->zoomWidget()->findChildren<GElidingLabel *>();
    const QList<GElidingCheckBox *> autoZoom = bar->zoomWidget()->findChildren<GElidingCheckBox *>();
    ASSERT_EQ(zoomLabels.size(), 1);
    ASSERT_EQ(autoZoom.size(), 1);
    GElidingCheckBox *outlines = bar->displayOutlinesButton()->findChild<GElidingCheckBox *>();
    ASSERT_TRUE(outlines);
    ASSERT_TRUE(zoomLabels.first()->isVisible());
    const int outlinesRoom = outlines->width() - outlines->minimumSizeHint().width();
    ASSERT_GT(outlinesRoom, 20);

    // Short by the slider, the label and half of what the outline switch can give.
    window.resize(bar->sizeHint().width() - editRoom - zoomLabels.first()->width() - outlinesRoom / 2, 100);
    layOut();
    EXPECT_FALSE(zoomLabels.first()->isVisible()) << "shown as \"" << zoomLabels.first()->shownText().toStdString() << "\"";
    EXPECT_FALSE(autoZoom.first()->isElided()) << autoZoom.first()->shownText().toStdString();
    EXPECT_TRUE(outlines->isElided());
    EXPECT_FALSE(qobject_cast<GElidingLabel *>(bar->textLabel())->isElided());
    EXPECT_TRUE(clipped::clippedWidgets(&window).isEmpty()) << clipped::clippedWidgets(&window).join('\n').toStdString();

    window.resize(1400, 100);
    layOut();
    EXPECT_TRUE(zoomLabels.first()->isVisible());
    EXPECT_FALSE(zoomLabels.first()->isElided());
    EXPECT_FALSE(autoZoom.first()->isElided());
}

TEST(WarningOverlay, coversItsParentShowsABoxAsHighAsTheLinesAndLetsClicksThrough)
{
    QWidget centre;
    centre.resize(600, 400);
    auto *overlay = new WarningOverlayWidget(&centre);
    centre.show();
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    overlay->showWarning("one\ntwo\nthree");
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 600, 400));
    const QFontMetricsF metrics(overlay->font());
    const QRectF text = metrics.boundingRect(QRectF(overlay->rect()), Qt::TextWordWrap, "one\ntwo\nthree");
    EXPECT_EQ(overlay->boxRect(), QRect(40, 40, int(text.width() + 40), int(text.height() + 40)));
    EXPECT_GT(overlay->boxRect().height(), int(3 * metrics.height()));

    overlay->showWarning(QString("word ").repeated(400));
    EXPECT_LE(overlay->boxRect().width(), 600 + 40) << "long lines wrap at the overlay's width";
    overlay->hide();
    EXPECT_FALSE(overlay->isVisible());
}

struct EmptySheetBackgroundCase
{
    QSize size;
    QRect outer;
    int frameWidth;
    int innerInset;
    bool illustration;
};

class EmptySheetBackground : public ::testing::TestWithParam<EmptySheetBackgroundCase>
{
};

TEST_P(EmptySheetBackground, framesAndPicturesFollowTheShorterSide)
{
    GRecentFileProvider::instance()->clear();
    const EmptySheetBackgroundCase &c = GetParam();
    TextureWindowBackgroundInformation background(nullptr);
    background.resize(c.size);
    background.show();
    background.updateLayout(c.size);
    EXPECT_EQ(background.outerRect(), c.outer);
    EXPECT_EQ(background.frameWidth(), c.frameWidth);
    EXPECT_EQ(background.cornerRadius(), c.outer.x());
    EXPECT_EQ(background.innerRect().topLeft(), QPoint(c.innerInset, c.innerInset));
    EXPECT_EQ(background.showsIllustration(), c.illustration);
    if (c.illustration) {
        EXPECT_GT(background.illustrationRect().width(), 0);
        EXPECT_LE(background.illustrationRect().width(), 200);
        EXPECT_TRUE(background.text().contains("Drop your sprites"));
    } else {
        EXPECT_EQ(background.illustrationRect().width(), 0);
    }
    QImage shot(c.size, QImage::Format_ARGB32);
    background.render(&shot);
    EXPECT_EQ(QColor(shot.pixel(1, 1)).alpha(), 255) << "the background is painted everywhere";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, EmptySheetBackground,
    ::testing::Values(EmptySheetBackgroundCase{{800, 600}, {30, 30, 740, 540}, 7, 67, true},
                      EmptySheetBackgroundCase{{350, 350}, {10, 10, 330, 330}, 4, 24, false},
                      EmptySheetBackgroundCase{{250, 600}, {0, 0, 250, 600}, 0, 10, false}),
    [](const ::testing::TestParamInfo<EmptySheetBackgroundCase> &info) {
        return QStringLiteral("w%1h%2").arg(info.param.size.width()).arg(info.param.size.height()).toStdString();
    });

TEST(EmptySheetBackgroundText, fallsBackToTheShortHintAndThenToNothing)
{
    GRecentFileProvider::instance()->clear();
    TextureWindowBackgroundInformation background(nullptr);
    const QString full = background.chooseText(QSize(2000, 2000)).text();
    EXPECT_TRUE(full.contains("All sprites in a folder are added."));
    const QString tight = background.chooseText(QSize(260, 90)).text();
    EXPECT_TRUE(tight.contains("font-size:large")) << tight.toStdString();
    EXPECT_TRUE(background.chooseText(QSize(20, 20)).text().isEmpty());
}

} // namespace
