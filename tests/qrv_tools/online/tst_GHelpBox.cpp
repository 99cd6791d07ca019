#include "qrv_tools/widgets/GGlobalIgnoreList.h"
#include "qrv_tools/online/GHelpBox.h"
#include "qrv_tools/widgets/GElidingPushButton.h"
#include "qrv_tools/core/GSettings.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/widgets/IProjectIgnoreList.h"
#include "qrv_tools/online/Metrics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

class HelpBoxProjectList : public IProjectIgnoreList
{
public:
    bool isIgnored(const QString &id) override { return ids.contains(id); }
    void ignore(const QString &id) override
    {
        if (!ids.contains(id))
            ids << id;
    }
    QStringList ids;
};

class HelpBoxUrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};

struct HelpBoxTrackedEvent
{
    QString event;
    QJsonObject properties;
};

class GHelpBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTmp.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mTmp.path() + QStringLiteral("/native"));
        GSettingsBase::setIniFilePath(mTmp.path() + QStringLiteral("/s.ini"));
        GlobalSettings().setSendStatisticsEnabled(true);
        Metrics::create(QStringLiteral("12345678"));
        Metrics::setTrackObserver([this](const QString &event, const QJsonObject &properties) {
            events.append({event, properties});
        });
        for (const char *scheme : {"http", "https", "file", "ftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "open");
    }
    void TearDown() override
    {
        for (const char *scheme : {"http", "https", "file", "ftp"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        Metrics::setTrackObserver({});
        Metrics::destroyInstance();
        GSettingsBase::setIniFilePath(QString());
    }

    static GHelpItem item(int type, const QString &id, int flags, const QList<GHelpItem::Solution> &solutions = {})
    {
        return GHelpItem(type, id, QStringLiteral("Some <a href=\"https://example.org/a\">text</a>"), solutions, flags);
    }
    static QPushButton *closeButton(GHelpBox &box)
    {
        return box.findChild<QPushButton *>(QStringLiteral("helpBoxClose"));
    }
    static QMenu *openMenu(GHelpBox &box) { return box.findChild<QMenu *>(); }
    static QStringList actionTexts(QMenu *menu)
    {
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        return texts;
    }
    QList<HelpBoxTrackedEvent> eventsNamed(const QString &name) const
    {
        QList<HelpBoxTrackedEvent> found;
        for (const HelpBoxTrackedEvent &e : events)
            if (e.event == name)
                found << e;
        return found;
    }

    QList<HelpBoxTrackedEvent> events;
    HelpBoxUrlCatcher urls;

private:
    QTemporaryDir mTmp;
};

TEST_F(GHelpBoxTest, errorHasNoCloseButtonButItsSolutionsWork)
{
    int runs = 0;
    GHelpBox box(item(GHelpItem::Error, QStringLiteral("err"), GHelpItem::IgnoreGlobally,
                      {GHelpItem::Solution(QStringLiteral("Fix"), [&runs] { ++runs; })}),
                 nullptr);
    box.show();
    EXPECT_EQ(closeButton(box), nullptr);
    QList<QPushButton *> buttons = box.findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("Fix"));
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST_F(GHelpBoxTest, itemWithoutSolutionsHasOnlyTheLabelAndCloseButton)
{
    GHelpBox box(item(GHelpItem::Info, QStringLiteral("plain"), GHelpItem::IgnoreGlobally), nullptr);
    EXPECT_EQ(box.findChildren<QPushButton *>().size(), 1);
    EXPECT_NE(closeButton(box), nullptr);
    // Links get an inline colour, so they stay readable on the coloured background.
    const QLabel *label = box.findChild<QLabel *>(QStringLiteral("helpBoxText"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().contains(QStringLiteral("<a style='color: #")));
}

TEST_F(GHelpBoxTest, solutionHidesTheBoxFirstAndRunsOncePerClick)
{
    bool visibleWhenRun = true;
    int runs = 0;
    GHelpBox *boxPointer = nullptr;
    GHelpBox box(item(GHelpItem::Warning, QStringLiteral("w"), GHelpItem::IgnoreGloballyOrInProject,
                      {GHelpItem::Solution(QStringLiteral("One"), [] {}),
                       GHelpItem::Solution(QStringLiteral("Two"),
                                           [&] {
                                               ++runs;
                                               visibleWhenRun = boxPointer->isVisible();
                                           })}),
                 nullptr);
    boxPointer = &box;
    QSignalSpy triggered(&box, &GHelpBox::solutionTriggered);
    box.show();
    QPushButton *two = nullptr;
    for (QPushButton *b : box.findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Two"))
            two = b;
    ASSERT_NE(two, nullptr);
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(runs, 0) << "the solution runs from a queued call";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(visibleWhenRun);
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toString(), QStringLiteral("w"));
    EXPECT_EQ(triggered.at(0).at(1).toInt(), 1);
}

// A hint with three solutions: the buttons stand beside the wrapped message where there is
// room, and below it in a narrow window, so the box asks for little more width than its
// message or its widest button.
TEST_F(GHelpBoxTest, solutionsGoBelowTheMessageWhenTheBoxIsNarrow)
{
    const QString text = QStringLiteral("Are you using Phaser or PixiJS? Select the corresponding exporter for best "
                                        "compatibility!");
    GHelpBox box(GHelpItem(GHelpItem::Info, QStringLiteral("hint"), text,
                           {GHelpItem::Solution(QStringLiteral("Use PixiJS"), [] {}),
                            GHelpItem::Solution(QStringLiteral("Use Phaser 2"), [] {}),
                            GHelpItem::Solution(QStringLiteral("Use Phaser >=3"), [] {})},
                           GHelpItem::IgnoreGlobally),
                 nullptr);
    const QLabel *message = box.findChild<QLabel *>(QStringLiteral("helpBoxText"));
    QList<QPushButton *> solutions = box.findChildren<QPushButton *>();
    solutions.removeOne(closeButton(box));
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(solutions.size(), 3);
    int widest = 0;
    for (QPushButton *button : solutions)
        widest = std::max(widest, button->sizeHint().width());
    const int sideBySide = message->minimumWidth() + widest + closeButton(box)->width();
    EXPECT_LT(box.minimumSizeHint().width(), sideBySide) << "the box can be narrower than its parts side by side";
    EXPECT_TRUE(box.layout()->hasHeightForWidth());

    box.show();
    struct Case { const char *name; int width; bool below; };
    for (const Case &c : {Case{"wide", 700, false}, Case{"narrow", box.minimumSizeHint().width(), true}}) {
        SCOPED_TRACE(c.name);
        box.resize(c.width, box.heightForWidth(c.width));
        QCoreApplication::processEvents();
        const QRect inside = box.rect();
        EXPECT_TRUE(inside.contains(message->geometry()));
        EXPECT_TRUE(inside.contains(closeButton(box)->geometry()));
        EXPECT_FALSE(message->geometry().intersects(closeButton(box)->geometry()));
        for (QPushButton *button : solutions) {
            EXPECT_TRUE(inside.contains(button->geometry())) << button->text().toStdString();
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            if (c.below) {
                EXPECT_GE(button->y(), message->geometry().bottom()) << button->text().toStdString();
            } else {
                EXPECT_GE(button->x(), message->geometry().right()) << button->text().toStdString();
            }
        }
        // The message gets the height its wrapped lines need.
        EXPECT_GE(message->height(), message->heightForWidth(message->width()));
    }
    EXPECT_GT(box.heightForWidth(box.minimumSizeHint().width()), box.heightForWidth(700));
}

// A translated solution can be longer than the message is wide at its narrowest: it ends in "…"
// with the whole of it as tool tip, rather than hold the box (and the window) wider.
TEST_F(GHelpBoxTest, aLongSolutionGivesWayInANarrowBox)
{
    const QString solution = QStringLiteral("Retourner la texture verticalement pour le moteur");
    GHelpBox box(GHelpItem(GHelpItem::Warning, QStringLiteral("flip"), QStringLiteral("Flip the texture."),
                           {GHelpItem::Solution(solution, [] {})}, GHelpItem::IgnoreGlobally),
                 nullptr);
    const QLabel *message = box.findChild<QLabel *>(QStringLiteral("helpBoxText"));
    auto *button = box.findChild<GElidingPushButton *>();
    ASSERT_NE(message, nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_GT(button->sizeHint().width(), message->minimumWidth()) << "longer than the message at its narrowest";
    EXPECT_LE(box.minimumSizeHint().width(), message->minimumWidth() + closeButton(box)->width() + 12)
        << "the message and its close button, not the solution, set the narrowest";

    box.show();
    const int narrowest = box.minimumSizeHint().width();
    box.resize(narrowest, box.heightForWidth(narrowest));
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.rect().contains(button->geometry()));
    EXPECT_TRUE(button->shownText().endsWith(QChar(0x2026))) << button->shownText().toStdString();
    EXPECT_TRUE(button->effectiveToolTip().startsWith(solution));
    EXPECT_EQ(button->text(), solution);

    box.resize(700, box.heightForWidth(700));
    QCoreApplication::processEvents();
    EXPECT_FALSE(button->isElided()) << "with room it shows whole";
}

TEST_F(GHelpBoxTest, ignoreGloballyFlagDismissesAtOnce)
{
    GHelpBox box(item(GHelpItem::Info, QStringLiteral("g0"), GHelpItem::IgnoreGlobally), nullptr);
    QSignalSpy dismissed(&box, &GHelpBox::dismissed);
    box.show();
    QTest::mouseClick(closeButton(box), Qt::LeftButton);
    ASSERT_EQ(dismissed.size(), 1);
    EXPECT_EQ(dismissed.at(0).at(1).toString(), QStringLiteral("global"));
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(openMenu(box), nullptr);
    EXPECT_TRUE(GGlobalIgnoreList::instance()->ignoredWarnings().contains(QStringLiteral("g0")));
}

TEST_F(GHelpBoxTest, projectChoiceWithoutProjectListIgnoresGloballyWithoutMenu)
{
    GHelpBox box(item(GHelpItem::Warning, QStringLiteral("g1"), GHelpItem::IgnoreGloballyOrInProject), nullptr);
    QSignalSpy dismissed(&box, &GHelpBox::dismissed);
    box.show();
    QTest::mouseClick(closeButton(box), Qt::LeftButton);
    EXPECT_EQ(openMenu(box), nullptr);
    EXPECT_FALSE(box.isVisible());
    ASSERT_EQ(dismissed.size(), 1);
    EXPECT_EQ(dismissed.at(0).at(1).toString(), QStringLiteral("global"));
    EXPECT_TRUE(GGlobalIgnoreList::instance()->ignoredWarnings().contains(QStringLiteral("g1")));
}

struct MenuChoiceCase
{
    const char *name;
    int flags;
    QStringList texts;
    int chosen;
    const char *how;
};

class GHelpBoxMenuTest : public GHelpBoxTest, public ::testing::WithParamInterface<MenuChoiceCase>
{
};

TEST_P(GHelpBoxMenuTest, closeMenuOffersTheFlagsChoicesAndActsQueued)
{
    const MenuChoiceCase &c = GetParam();
    const QString id = QStringLiteral("menu-%1").arg(QString::fromLatin1(c.name));
    HelpBoxProjectList project;
    GHelpBox box(item(GHelpItem::Warning, id, c.flags), &project);
    QSignalSpy dismissed(&box, &GHelpBox::dismissed);
    box.show();
    QTest::mouseClick(closeButton(box), Qt::LeftButton);
    QMenu *menu = openMenu(box);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(actionTexts(menu), c.texts);

    // Closing the menu without a choice leaves the box as it was.
    menu->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(dismissed.isEmpty());

    menu->actions().at(c.chosen)->trigger();
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(dismissed.isEmpty()) << "the choice runs from a queued call";
    QCoreApplication::processEvents();
    ASSERT_EQ(dismissed.size(), 1);
    EXPECT_EQ(dismissed.at(0).at(0).toString(), id);
    EXPECT_EQ(dismissed.at(0).at(1).toString(), QString::fromLatin1(c.how));

    const QString how = QString::fromLatin1(c.how);
    EXPECT_EQ(project.ids.contains(id), how == QLatin1String("project"));
    EXPECT_EQ(GGlobalIgnoreList::instance()->ignoredWarnings().contains(id), how == QLatin1String("global"));
    EXPECT_EQ(GGlobalIgnoreList::instance()->contains(id), how != QLatin1String("project"));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, GHelpBoxMenuTest,
    ::testing::Values(
        MenuChoiceCase{"inProject", GHelpItem::IgnoreGloballyOrInProject, {"Ignore in project", "Ignore always"}, 0,
                       "project"},
        MenuChoiceCase{"always", GHelpItem::IgnoreGloballyOrInProject, {"Ignore in project", "Ignore always"}, 1,
                       "global"},
        MenuChoiceCase{"later", GHelpItem::IgnoreGloballyOrRemindMeLater, {"Remind me later", "Don't show again"}, 0,
                       "later"},
        MenuChoiceCase{"never", GHelpItem::IgnoreGloballyOrRemindMeLater, {"Remind me later", "Don't show again"}, 1,
                       "global"}),
    [](const ::testing::TestParamInfo<MenuChoiceCase> &info) { return std::string(info.param.name); });

TEST_F(GHelpBoxTest, unknownFlagsDoNothing)
{
    GHelpBox box(item(GHelpItem::Info, QStringLiteral("odd"), 7), nullptr);
    QSignalSpy dismissed(&box, &GHelpBox::dismissed);
    box.show();
    QTest::mouseClick(closeButton(box), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(dismissed.isEmpty());
}

TEST_F(GHelpBoxTest, displayIsReportedOncePerIdAcrossRuns)
{
    { GHelpBox first(item(GHelpItem::Info, QStringLiteral("shown"), 1), nullptr); }
    { GHelpBox again(item(GHelpItem::Info, QStringLiteral("shown"), 1), nullptr); }
    // A later run reads the same settings store.
    Metrics::destroyInstance();
    Metrics::create(QStringLiteral("12345678"));
    { GHelpBox nextRun(item(GHelpItem::Info, QStringLiteral("shown"), 1), nullptr); }
    { GHelpBox other(item(GHelpItem::Info, QStringLiteral("other"), 1), nullptr); }
    const QList<HelpBoxTrackedEvent> displayed = eventsNamed(QStringLiteral("help item displayed"));
    ASSERT_EQ(displayed.size(), 2);
    EXPECT_EQ(displayed.at(0).properties, QJsonObject({{"id", "shown"}}));
    EXPECT_EQ(displayed.at(1).properties, QJsonObject({{"id", "other"}}));
    EXPECT_EQ(GlobalSettings().displayedHelpItems(), (QStringList{"shown", "other"}));
}

struct HelpBoxLinkCase
{
    const char *name;
    const char *url;
    bool opened;
};

class GHelpBoxLinkTest : public GHelpBoxTest, public ::testing::WithParamInterface<HelpBoxLinkCase>
{
};

TEST_P(GHelpBoxLinkTest, linkClickIsReportedAndOpensOnlyWebAddresses)
{
    const HelpBoxLinkCase &c = GetParam();
    const QString url = QString::fromLatin1(c.url);
    GHelpBox box(item(GHelpItem::Info, QStringLiteral("linked"), 1), nullptr);
    QSignalSpy clicked(&box, &GHelpBox::urlClicked);
    box.findChild<QLabel *>(QStringLiteral("helpBoxText"))->linkActivated(url);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(1).toString(), url);
    const QList<HelpBoxTrackedEvent> reported = eventsNamed(QStringLiteral("help item url clicked"));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.first().properties, QJsonObject({{"id", "linked"}, {"url", url}}));
    if (c.opened) {
        ASSERT_EQ(urls.opened.size(), 1);
        EXPECT_EQ(urls.opened.first(), QUrl(url));
    } else {
        EXPECT_TRUE(urls.opened.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, GHelpBoxLinkTest,
                         ::testing::Values(HelpBoxLinkCase{"https", "https://example.org/page?x=1", true},
                                           HelpBoxLinkCase{"http", "http://example.org/", true},
                                           HelpBoxLinkCase{"file", "file:///usr/bin/xterm", false},
                                           HelpBoxLinkCase{"ftp", "ftp://example.org/file", false},
                                           HelpBoxLinkCase{"relative", "page.html", false}),
                         [](const ::testing::TestParamInfo<HelpBoxLinkCase> &info) { return std::string(info.param.name); });

TEST_F(GHelpBoxTest, nothingIsReportedWhileStatisticsAreOff)
{
    Metrics::instance()->setEnabled(false);
    events.clear();
    GHelpBox box(item(GHelpItem::Info, QStringLiteral("quiet"), 1), nullptr);
    box.linkActivated(QStringLiteral("https://example.org/"));
    EXPECT_TRUE(events.isEmpty());
    // The id counts as displayed all the same, so switching statistics on later reports nothing.
    EXPECT_FALSE(GlobalSettings().isHelpItemNew(QStringLiteral("quiet")));
    EXPECT_EQ(urls.opened.size(), 1);
}

} // namespace

#include "tst_GHelpBox.moc"
