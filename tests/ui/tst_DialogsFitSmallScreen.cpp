// Every dialog of the program on a small screen at double scale (960 x 540 logical pixels on a
// 1920 x 1080 screen): none asks for more than that, and shown on a screen smaller than its
// preferred size it gives way, so its buttons stay on the screen. The windows with the most
// rows (preferences, feedback, the sheet splitter) fit where the main window fits, 683 x 384
// (1366 x 768 at double scale): their pages or side panel scroll and every control stays within
// reach.
#include "common/ClippedWidgets.h"
#include "UiTestSupport.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/online/FeedbackDialog.h"
#include "qrv_tools/shell/About.h"
#include "qrv_tools/shell/GFrameworkSelector.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "qrv_tools/widgets/GColorButton.h"
#include "qrv_tools/widgets/GColorChooser.h"
#include "qrv_tools/widgets/GListDialog.h"
#include "qrv_tools/widgets/GProgressDialog.h"
#include "settings/Settings.h"
#include "splitter/SplitterSettings.h"
#include "splitter/TextureSplitterWindow.h"
#include "ui/ContentProtectionPopup.h"
#include "ui/FrameworkRefinementDialog.h"
#include "ui/InstallCommandLineTool.h"
#include "ui/KeyRequestDialog.h"
#include "ui/MainWindow.h"
#include "ui/Preferences.h"
#include "ui/PublishDialog.h"
#include "ui/ScalingVariantsDialog.h"
#include "ui/UiProjectController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <functional>
#include <memory>

namespace {

const QSize kSmallScreen(960, 540);
// Where the main window fits: 1366 x 768 at double scale.
const QSize kMainWindowScreen(683, 384);

QList<GFrameworkDescription *> descriptions(const QList<DataExporterInfo *> &infos)
{
    return {infos.begin(), infos.end()};
}

class DialogsFitSmallScreen : public ::testing::Test
{
protected:
    void TearDown() override { uitest::closeAllWindows(); }

    // What the dialog asks for at least, and where it lies once shown on this screen.
    static void checkFits(QDialog *dialog, const std::string &name)
    {
        SCOPED_TRACE(name);
        dialog->ensurePolished();
        const QSize minimum = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
        EXPECT_LE(minimum.width(), kSmallScreen.width()) << "minimum width";
        EXPECT_LE(minimum.height(), kSmallScreen.height()) << "minimum height";
        if (!dialog->isVisible())
            dialog->show();
        const QRect available = dialog->screen()->availableGeometry();
        ASSERT_LT(minimum.height(), available.height()) << "the test screen leaves the dialog no room to give way";
        // Some dialogs size themselves once shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(dialog->frameGeometry()); }, 2000))
            << dialog->width() << "x" << dialog->height() << " at " << dialog->x() << "," << dialog->y()
            << " on a screen of " << available.width() << "x" << available.height();
        for (QDialogButtonBox *buttons : dialog->findChildren<QDialogButtonBox *>()) {
            if (!buttons->isVisible())
                continue;
            const QRect global(buttons->mapToGlobal(QPoint(0, 0)), buttons->size());
            EXPECT_TRUE(available.contains(global)) << "the buttons lie on the screen";
        }
    }

    // Runs a dialog that its caller executes itself, checks it, and closes it.
    static void checkModal(const std::string &name, const std::function<void()> &run)
    {
        bool seen = false;
        std::function<void()> poll;
        poll = [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(10, qApp, poll);
                return;
            }
            // The dialog settles its size once its loop runs.
            QTimer::singleShot(50, dialog, [&, dialog] {
                seen = true;
                checkFits(dialog, name);
                dialog->reject();
            });
        };
        QTimer::singleShot(0, qApp, poll);
        run();
        EXPECT_TRUE(seen) << name;
    }
};

TEST_F(DialogsFitSmallScreen, everyDialogFitsAndGivesWayOnASmallScreen)
{
    auto *window = new MainWindow;
    window->newProject();
    window->show();
    const QSharedPointer<Settings> settings = window->projectController()->settings();
    DataExporterRegistry *registry = DataExporterRegistry::instance();
    ASSERT_FALSE(registry->sortedByName().isEmpty());

    // Its list gives way; its first size is taller than a small screen at double scale.
    for (const QString &current : {QString(), QStringLiteral("cocos2d-x")}) {
        GFrameworkSelector selector(window, descriptions(registry->popularFormats()),
                                    descriptions(registry->genericFormats()), descriptions(registry->sortedByName()),
                                    current);
        // As at double scale on a 1366 x 768 screen: its first 635 pixels are more than the screen.
        const QRect available = window->screen()->availableGeometry();
        selector.resize(selector.width(), available.height() + 250);
        checkFits(&selector, "framework selector " + current.toStdString());
    }
    checkModal("refinement", [window] { FrameworkRefinementDialog::refine(window, QStringLiteral("json")); });

    const auto check = [](QDialog *dialog, const std::string &name) {
        std::unique_ptr<QDialog> owner(dialog);
        checkFits(dialog, name);
    };
    check(new PublishDialog(window), "publish");
    check(new Preferences(window), "preferences");
    check(new ScalingVariantsDialog(window, settings), "scaling variants");
    check(new ContentProtectionPopup(window, settings), "content protection");
    check(new KeyRequestDialog(window), "key request");
    check(new InstallCommandLineTool, "command-line tool");
    check(new About(window), "about");
    check(new FeedbackDialog(window), "feedback");
    check(new FeedbackDialog(window, {}, {}, QStringLiteral("a crash log")), "crash report");
    checkFits(window->animationPreviewer(), "animation preview");
    check(new GProgressDialog(QStringLiteral("Saving frames..."), 0, 100, window), "progress");
    auto *list = new GListDialog(window, QStringLiteral("Files"), QStringLiteral("These files exist already:"));
    for (int i = 0; i < 200; ++i)
        list->addEntry(QStringLiteral("frame_%1.png").arg(i));
    check(list, "list of many files");

    // A message with a long text, as when many exporters fail to load.
    QStringList lines;
    for (int i = 0; i < 80; ++i)
        lines << QStringLiteral("/exporters/custom-%1/exporter.xml: line 3: unknown element").arg(i);
    checkModal("long message", [&] { showWarningMessage(QStringLiteral("Failed to load exporters"), lines.join('\n')); });
}

// About is fixed at 600 x 370, taller than 1366 x 768 at double scale leaves with a title bar and
// 10 px above and below: there it is smaller as a whole, its credits and version within it, and
// back at its size where there is room.
TEST_F(DialogsFitSmallScreen, theAboutBoxIsSmallerAsAWholeWhereTheScreenHasNoRoom)
{
    About about(nullptr);
    const QSize room = kMainWindowScreen - QSize(2 * 10 + 2, 2 * 10 + 26);
    about.fitInto(room);
    EXPECT_LE(about.width(), room.width());
    EXPECT_LE(about.height(), room.height());
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "still of one size";
    for (const char *name : {"textBrowser", "label"}) {
        auto *part = about.findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(part, nullptr) << name;
        EXPECT_TRUE(about.rect().contains(part->geometry())) << name;
        EXPECT_LT(part->height(), 144 + 1) << name;
    }
    about.fitInto(QSize(1920, 1080));
    EXPECT_EQ(about.size(), QSize(600, 370));
    EXPECT_EQ(about.findChild<QWidget *>(QStringLiteral("textBrowser"))->geometry(), QRect(200, 145, 381, 144));
}

// A grid colour swatch of the preferences opens a colour chooser no taller than the main window's
// screen, its OK and Cancel shown without scrolling; OK takes the colour typed in.
TEST_F(DialogsFitSmallScreen, theGridColourChooserFitsWhereTheMainWindowFits)
{
    auto *window = new MainWindow;
    window->newProject();
    std::unique_ptr<Preferences> preferences(new Preferences(window));
    preferences->show();
    auto *swatch = preferences->findChild<GColorButton *>(QStringLiteral("gridColor1"));
    ASSERT_NE(swatch, nullptr);
    bool seen = false;
    std::function<void()> poll;
    poll = [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == preferences.get()) {
            QTimer::singleShot(10, qApp, poll);
            return;
        }
        QTimer::singleShot(50, dialog, [&, dialog] {
            seen = true;
            const QSize minimum = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
            EXPECT_LE(minimum.width(), kMainWindowScreen.width()) << "minimum width";
            EXPECT_LE(minimum.height(), kMainWindowScreen.height()) << "minimum height";
            dialog->resize(dialog->size().boundedTo(kMainWindowScreen));
            uitest::settle();
            auto *ok = dialog->findChild<QDialogButtonBox *>() ? dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)
                                                               : nullptr;
            if (!ok) {
                ADD_FAILURE() << "the chooser has no OK button of its own";
                dialog->reject();
                return;
            }
            EXPECT_TRUE(ok->isVisible());
            EXPECT_TRUE(dialog->rect().contains(QRect(ok->mapTo(dialog, QPoint(0, 0)), ok->size())))
                << "OK lies in the chooser, unscrolled";
            auto *html = dialog->findChildren<QLineEdit *>().value(0);
            for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
                if (edit->text().startsWith(QLatin1Char('#')))
                    html = edit;
            if (!html) {
                ADD_FAILURE() << "the chooser has no field for the colour's name";
                dialog->reject();
                return;
            }
            html->selectAll();
            QTest::keyClicks(html, QStringLiteral("#102030"));
            ok->click();
        });
    };
    QTimer::singleShot(0, qApp, poll);
    swatch->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(swatch->color(), QColor(0x10, 0x20, 0x30));
}

// The scroll area between widget and its window, if any.
QScrollArea *scrollingAncestor(QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(parent);
        if (area && area->widget() && area->widget()->isAncestorOf(widget))
            return area;
    }
    return nullptr;
}

QString describe(const QWidget *widget, const QRect &rect)
{
    return QStringLiteral("%1 '%2' at %3,%4 %5x%6")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Each visible control can be brought into sight: whole inside the window, and inside the scroll
// area that holds it once that has scrolled to it. One line per control that cannot.
QStringList unreachableControls(QWidget *window)
{
    QStringList found;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control)
                           || control->inherits("QTextEdit") || control->inherits("QComboBox")
                           || control->inherits("QAbstractSpinBox");
        if (!input || !control->isVisible() || clipped::isInnerPart(control) || control->inherits("QTabBar")
            || qobject_cast<QTabBar *>(control->parentWidget()))
            continue;
        QScrollArea *area = scrollingAncestor(control);
        if (area) // scrolled as far as it goes towards the control's top edge
            area->verticalScrollBar()->setValue(control->mapTo(area->widget(), QPoint(0, 0)).y());
        QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(rect)) {
            found << describe(control, rect) + QStringLiteral(" lies outside the window");
            continue;
        }
        if (!area)
            continue;
        const QRect viewport(area->viewport()->mapTo(window, QPoint(0, 0)), area->viewport()->size());
        // A text field taller than the page shows at least its first lines.
        rect.setHeight(qMin(rect.height(), viewport.height()));
        if (!viewport.contains(rect))
            found << describe(control, rect) + QStringLiteral(" does not scroll into sight of %1,%2 %3x%4")
                                                   .arg(viewport.x())
                                                   .arg(viewport.y())
                                                   .arg(viewport.width())
                                                   .arg(viewport.height());
    }
    return found;
}

// The buttons that finish the window's work, and what the user agrees to by pressing them, lie
// in it without any scrolling.
void checkAlwaysShown(QWidget *window, const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        ASSERT_NE(widget, nullptr);
        const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        SCOPED_TRACE(describe(widget, rect).toStdString());
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(scrollingAncestor(widget), nullptr) << "needs no scrolling";
        EXPECT_TRUE(window->rect().contains(rect)) << "lies in the window";
    }
}

struct TallWindow
{
    const char *name;
    // Makes the window in its tallest state and names what must always show.
    std::function<QWidget *(QWidget *parent, QList<QWidget *> *alwaysShown)> make;
};

void PrintTo(const TallWindow &window, std::ostream *out)
{
    *out << window.name;
}

class TallWindowsFitWhereTheMainWindowFits : public DialogsFitSmallScreen,
                                             public ::testing::WithParamInterface<TallWindow>
{
};

TEST_P(TallWindowsFitWhereTheMainWindowFits, minimumFitsAndEveryControlIsWithinReach)
{
    auto *main = new MainWindow;
    main->newProject();
    QList<QWidget *> alwaysShown;
    std::unique_ptr<QWidget> window(GetParam().make(main, &alwaysShown));
    window->ensurePolished();
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(minimum.width(), kMainWindowScreen.width()) << "minimum width";
    EXPECT_LE(minimum.height(), kMainWindowScreen.height()) << "minimum height";

    // As the dialog fit does on that screen.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resize(window->size().boundedTo(kMainWindowScreen));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QRect(QPoint(), kMainWindowScreen).contains(window->rect()); }, 2000))
        << window->width() << "x" << window->height();

    QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
    const auto checkPage = [&](const std::string &page) {
        SCOPED_TRACE(page);
        uitest::settle();
        checkAlwaysShown(window.get(), alwaysShown);
        const QStringList unreachable = unreachableControls(window.get());
        EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(QLatin1Char('\n')).toStdString();
        const QStringList cut = clipped::clippedWidgets(window.get());
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    };
    if (tabs.isEmpty())
        checkPage("the window");
    for (QTabWidget *tab : tabs) {
        for (int i = 0; i < tab->count(); ++i) {
            tab->setCurrentIndex(i);
            checkPage(tab->tabText(i).toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , TallWindowsFitWhereTheMainWindowFits,
    ::testing::Values(
        TallWindow{"preferences",
                   [](QWidget *parent, QList<QWidget *> *shown) -> QWidget * {
                       auto *dialog = new Preferences(parent);
                       *shown << dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
                       return dialog;
                   }},
        // The bug report with the address's error showing is the tallest form.
        TallWindow{"feedback",
                   [](QWidget *parent, QList<QWidget *> *shown) -> QWidget * {
                       auto *dialog = new FeedbackDialog(parent);
                       dialog->findChild<QLineEdit *>(QStringLiteral("feedbackMail"))->setText(QStringLiteral("me@"));
                       dialog->findChild<QLabel *>(QStringLiteral("feedbackMailError"))->show();
                       *shown << dialog->findChild<QLabel *>(QStringLiteral("feedbackConsent"));
                       for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
                           *shown << button;
                       return dialog;
                   }},
        TallWindow{"crash report",
                   [](QWidget *, QList<QWidget *> *shown) -> QWidget * {
                       auto *dialog = new FeedbackDialog(nullptr, {}, {}, QString(4096, QLatin1Char('A')));
                       *shown << dialog->findChild<QLabel *>(QStringLiteral("feedbackConsent"));
                       for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
                           *shown << button;
                       return dialog;
                   }},
        TallWindow{"colour chooser",
                   [](QWidget *parent, QList<QWidget *> *shown) -> QWidget * {
                       auto *dialog = new GColorChooser(QColor(12, 34, 56), parent);
                       for (QAbstractButton *button :
                            dialog->findChild<QDialogButtonBox *>(QStringLiteral("colorChooserButtons"))->buttons())
                           *shown << button;
                       return dialog;
                   }},
        // Its panel with every row shown: the reason why the background stays, the saving status
        // and the longer save button.
        TallWindow{"sheet splitter",
                   [](QWidget *, QList<QWidget *> *) -> QWidget * {
                       auto *window = new TextureSplitterWindow;
                       window->setAttribute(Qt::WA_DeleteOnClose, false);
                       SplitterSettings *form = window->splitterSettings();
                       form->setBackgroundRemoval(SplitController::BackgroundRemoval::Declined);
                       form->setSelectionCount(2);
                       form->setStatus(QStringLiteral("Saved 2 sprites."));
                       return window;
                   }}),
    [](const ::testing::TestParamInfo<TallWindow> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
