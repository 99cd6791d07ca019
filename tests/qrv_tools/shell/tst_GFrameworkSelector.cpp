#include "common/TestUtils.h"
#include "qrv_tools/core/RecordingDesktopLauncher.h"

#include "qrv_tools/core/SharedConstants.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/shell/GFrameworkSelector.h"
#include "qrv_tools/widgets/GTextButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QUrlQuery>
#include <QWheelEvent>

namespace {

QList<GFrameworkDescription *> descriptions(const QList<DataExporterInfo *> &infos)
{
    QList<GFrameworkDescription *> list;
    for (DataExporterInfo *info : infos)
        list << info;
    return list;
}

// The selector over the real registry: built-in formats and the shipped template exporters.
class GFrameworkSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DataExporterRegistry::destroyInstance();
        DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
        DataExporterRegistry::instance()->scanFolder(testutils::sourcePath(QStringLiteral("resources/exporters")));
        ASSERT_TRUE(DataExporterRegistry::instance()->loadErrors().isEmpty());
    }
    void TearDown() override
    {
        DataExporterRegistry::setTemplateExporterFactory({});
        DataExporterRegistry::destroyInstance();
    }

    std::unique_ptr<GFrameworkSelector> makeSelector(const QString &current)
    {
        DataExporterRegistry *registry = DataExporterRegistry::instance();
        return std::make_unique<GFrameworkSelector>(nullptr, descriptions(registry->popularFormats()),
                                                    descriptions(registry->genericFormats()),
                                                    descriptions(registry->sortedByName()), current);
    }

    static QListView *list(QDialog *d) { return d->findChild<QListView *>("frameworkList"); }
    static QPushButton *okButton(QDialog *d)
    {
        return d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
    }
    // Rows of the filtered list as "display|id".
    static QStringList visibleRows(QDialog *d)
    {
        QAbstractItemModel *model = list(d)->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            rows << index.data().toString() + "|" + index.data(GFrameworkSelector::FrameworkIdRole).toString();
        }
        return rows;
    }
    static QModelIndexList selected(QDialog *d) { return list(d)->selectionModel()->selectedIndexes(); }
};

TEST_F(GFrameworkSelectorTest, newChoiceHasNoConvertOfferAndStartsDisabled)
{
    auto selector = makeSelector(QString());
    EXPECT_FALSE(selector->findChild<QCheckBox *>("applyDefaultsCheckbox")->isVisibleTo(selector.get()));
    EXPECT_NE(okButton(selector.get())->text(), "Convert");
    EXPECT_FALSE(okButton(selector.get())->isEnabled());
    EXPECT_TRUE(selected(selector.get()).isEmpty());
    const QStringList rows = visibleRows(selector.get());
    EXPECT_EQ(rows.first(), "------popular|");
    EXPECT_TRUE(rows.contains("------generic|"));
    EXPECT_TRUE(rows.contains("------all|"));
}

TEST_F(GFrameworkSelectorTest, currentFrameworkPreselectsItsPopularRowAndConverts)
{
    auto selector = makeSelector(QStringLiteral("cocos2d-x"));
    const QModelIndexList sel = selected(selector.get());
    ASSERT_EQ(sel.size(), 1);
    EXPECT_EQ(sel.first().data(GFrameworkSelector::FrameworkIdRole).toString(), "cocos2d-x");
    const int genericHeader = visibleRows(selector.get()).indexOf("------generic|");
    EXPECT_LT(sel.first().row(), genericHeader) << "the row of the popular group is chosen";
    EXPECT_EQ(okButton(selector.get())->text(), "Convert");
    EXPECT_TRUE(okButton(selector.get())->isEnabled());
    EXPECT_TRUE(selector->findChild<QCheckBox *>("applyDefaultsCheckbox")->isVisibleTo(selector.get()));
    EXPECT_TRUE(selector->applyDefaults());

    okButton(selector.get())->click();
    EXPECT_EQ(selector->result(), QDialog::Accepted);
    EXPECT_EQ(selector->selectedFramework(), "cocos2d-x");
}

TEST_F(GFrameworkSelectorTest, searchLeavesOnlyNonDeprecatedAllRowsAndDownSelectsTheFirst)
{
    auto selector = makeSelector(QString());
    selector->show();
    QApplication::setActiveWindow(selector.get());
    auto *filter = selector->findChild<QLineEdit *>("filterLineEdit");
    filter->setFocus();
    QTest::keyClicks(filter, "phaser");

    const QStringList rows = visibleRows(selector.get());
    ASSERT_FALSE(rows.isEmpty());
    for (const QString &row : rows) {
        EXPECT_TRUE(row.contains("phaser", Qt::CaseInsensitive)) << row.toStdString();
        EXPECT_FALSE(row.contains("deprecated", Qt::CaseInsensitive)) << row.toStdString();
        EXPECT_FALSE(row.startsWith("---")) << row.toStdString();
    }
    EXPECT_TRUE(rows.contains("Phaser 3|phaser"));
    // "phaser" is also a popular format: its popular row must not remain beside the "all" row.
    EXPECT_EQ(rows.count("Phaser 3|phaser"), 1);
    EXPECT_FALSE(okButton(selector.get())->isEnabled());

    QTest::keyClick(filter, Qt::Key_Down);
    const QModelIndexList sel = selected(selector.get());
    ASSERT_EQ(sel.size(), 1);
    EXPECT_EQ(sel.first().row(), 0);
    EXPECT_TRUE(list(selector.get())->hasFocus());
    EXPECT_TRUE(okButton(selector.get())->isEnabled());

    // Clearing the search brings every group back with nothing selected.
    filter->setFocus();
    filter->selectAll();
    QTest::keyClick(filter, Qt::Key_Backspace);
    EXPECT_EQ(visibleRows(selector.get()).first(), "------popular|");
    EXPECT_TRUE(selected(selector.get()).isEmpty());
    EXPECT_FALSE(okButton(selector.get())->isEnabled());
}

// The wheel scrolls the filtered list; a click on an entry further down selects that entry,
// and Convert applies it, not the entry that stood there before the list was scrolled.
TEST_F(GFrameworkSelectorTest, aClickInTheScrolledSearchResultSelectsTheEntryClicked)
{
    auto selector = makeSelector(QStringLiteral("phaser"));
    selector->show();
    QApplication::setActiveWindow(selector.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(selector.get()));
    auto *filter = selector->findChild<QLineEdit *>("filterLineEdit");
    filter->setFocus();
    QTest::keyClicks(filter, "o");
    ASSERT_TRUE(filter->hasFocus());

    QListView *view = list(selector.get());
    QAbstractItemModel *model = view->model();
    const QModelIndex target = model->index(model->rowCount() - 1, 0);
    ASSERT_FALSE(view->viewport()->rect().contains(view->visualRect(target))) << "the list must need scrolling";
    for (int notch = 0; notch < 100 && !view->viewport()->rect().contains(view->visualRect(target)); ++notch) {
        const QPointF at = QRectF(view->viewport()->rect()).center();
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    }
    ASSERT_TRUE(view->viewport()->rect().contains(view->visualRect(target)));
    const int scrolled = view->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(target).center());
    const QModelIndexList sel = selected(selector.get());
    ASSERT_EQ(sel.size(), 1);
    EXPECT_EQ(sel.first().data().toString(), target.data().toString());
    EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);

    okButton(selector.get())->click();
    EXPECT_EQ(selector->result(), QDialog::Accepted);
    EXPECT_EQ(selector->selectedFramework(), target.data(GFrameworkSelector::FrameworkIdRole).toString());
}

TEST_F(GFrameworkSelectorTest, searchFindsFormatsByTheFilesTheyWriteAndTheirDescription)
{
    auto selector = makeSelector(QString());
    QTest::keyClicks(selector->findChild<QLineEdit *>("filterLineEdit"), "json");
    const QStringList rows = visibleRows(selector.get());
    EXPECT_TRUE(rows.contains("Phaser 3|phaser")) << rows.join(", ").toStdString();
    EXPECT_TRUE(rows.contains("PixiJS|pixijs4")) << rows.join(", ").toStdString();
    EXPECT_FALSE(rows.contains("CSS (simple)|css-simple")) << rows.join(", ").toStdString();
}

TEST_F(GFrameworkSelectorTest, thePopularFormatsShowTheirIconsAsOnTheStartScreen)
{
    // The template exporters shipped with the program among them.
    for (const DataExporterInfo *info : DataExporterRegistry::instance()->popularFormats()) {
        EXPECT_NE(info->iconPath(), ":/framework_icons/default.png") << info->id().toStdString();
        EXPECT_FALSE(info->icon().pixmap(32, 32).isNull()) << info->id().toStdString();
    }
}

TEST_F(GFrameworkSelectorTest, downOnTheHeaderSelectsNothing)
{
    auto selector = makeSelector(QString());
    selector->show();
    QApplication::setActiveWindow(selector.get());
    auto *filter = selector->findChild<QLineEdit *>("filterLineEdit");
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_TRUE(selected(selector.get()).isEmpty());
    EXPECT_FALSE(okButton(selector.get())->isEnabled());
    okButton(selector.get())->click();
    EXPECT_TRUE(selector->selectedFramework().isEmpty());
}

TEST_F(GFrameworkSelectorTest, doubleClickAcceptsAFrameworkButNotAHeader)
{
    auto selector = makeSelector(QString());
    QListView *view = list(selector.get());
    QMetaObject::invokeMethod(selector.get(), "frameworkDoubleClicked", Q_ARG(QModelIndex, view->model()->index(0, 0)));
    EXPECT_TRUE(selector->selectedFramework().isEmpty());
    QMetaObject::invokeMethod(selector.get(), "frameworkDoubleClicked", Q_ARG(QModelIndex, view->model()->index(1, 0)));
    EXPECT_EQ(selector->selectedFramework(), DataExporterRegistry::instance()->popularFormats().first()->id());
    EXPECT_EQ(selector->result(), QDialog::Accepted);
}

TEST_F(GFrameworkSelectorTest, linkOpensTheCustomExporterRedirect)
{
    RecordingDesktopLauncher launcher;
    auto selector = makeSelector(QString());
    auto *link = selector->findChild<GTextButton *>("createExporterLabel");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->text(), "Create your own data format...");
    EXPECT_TRUE(link->linkStyle());
    link->click();

    ASSERT_EQ(launcher.urls.size(), 1);
    const QUrl url = launcher.urls.first();
    EXPECT_EQ(url.scheme(), QUrl(constants::webSiteAddress()).scheme());
    EXPECT_TRUE(url.toString().startsWith(constants::webSiteAddress() + "/api/redirect?"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue("s"), "custom-exporter");
}

TEST_F(GFrameworkSelectorTest, headerRowIsOneTextLineHigh)
{
    auto selector = makeSelector(QString());
    QListView *view = list(selector.get());
    QStyleOptionViewItem option;
    option.initFrom(view);
    const QSize header = view->itemDelegate()->sizeHint(option, view->model()->index(0, 0));
    EXPECT_EQ(header, QSize(4, QFontMetrics(option.font).height()));
    EXPECT_EQ(view->model()->index(1, 0).data(Qt::SizeHintRole).toSize().height(), 40);
}

} // namespace
