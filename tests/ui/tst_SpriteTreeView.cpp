// The sprite tree view on its own: keyboard expansion, the refused-drag warnings, the usage
// records of drags and what becomes of their drops, and opening branches to errors and to an
// index. The view carries the side bar's drag-and-drop settings over a real sprite tree.
#include "SpriteTreeFixture.h"

#include "common/RecordedActions.h"
#include "common/TestUtils.h"
#include "tracking/OnboardingRecorder.h"
#include "ui/PresentationModel.h"
#include "ui/SpriteTreeView.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

const char *const kLockedWarning = "Sprites inside a smart folder cannot be moved using drag+drop.\n"
                                   "Move the whole smart folder if you want to put them onto another sheet";
const char *const kPartlyLockedWarning = "Some sprites will not be moved because they are inside a smart folder\n"
                                         "Move the whole smart folder if you want to put them onto another sheet";
const char *const kNotAllowed = "MainWindow Drag SpriteTreeView {action=notAllowed}";
const char *const kStartOne = "MainWindow Drag SpriteTreeView {action=start,count=1}";
const char *const kRejected = "MainWindow Drag SpriteTreeView {action=dropRejected}";

// Runs a function inside the view's drag, while it runs. The offscreen platform ends a drag at
// once without a drop, so whatever must happen during the drag (a drop on the view) happens
// when the view makes its drag object.
class DuringDrag : public QObject
{
public:
    DuringDrag(QObject *view, std::function<void()> action) : mView(view), mAction(std::move(action))
    {
        view->installEventFilter(this);
    }
    int runs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The child is still being built here: only its kind is read.
        if (watched == mView && event->type() == QEvent::ChildAdded
            && !static_cast<QChildEvent *>(event)->child()->isWidgetType()) {
            ++runs;
            mAction();
        }
        return false;
    }

private:
    QObject *mView;
    std::function<void()> mAction;
};

class SpriteTreeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        log.emplace("MW_ONBOARDING_LOG", "stdout");
        OnboardingRecorder::create(nullptr);
        ASSERT_TRUE(OnboardingRecorder::isActive());

        // s1: loose.png and the smart folder "art" (top.png, sub/deep.png); s2: other.png.
        project.image("art/top.png");
        project.image("art/sub/deep.png");
        project.settings->addFiles("s1", {project.image("loose.png"), project.path("art")});
        project.settings->addFiles("s2", {project.image("other.png")});
        sync();
        for (const char *name : {"s1", "s2", "art", "sub", "loose.png", "top.png", "deep.png", "other.png"})
            ASSERT_NE(item(name), nullptr) << name;

        // The side bar's settings of its tree view.
        view = new SpriteTreeView;
        view->setModel(model());
        view->setAcceptDrops(true);
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragDrop);
        view->setDefaultDropAction(Qt::MoveAction);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setHeaderHidden(true);
        other = new QLineEdit;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        layout->addWidget(other);
        window.resize(300, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        seen = OnboardingRecorder::instance()->actions().size();
    }
    void TearDown() override
    {
        OnboardingRecorder::destroyInstance();
        log.reset();
    }

    void sync() { model()->syncSpriteList(project.scan(), project.spriteSettings()); }
    TreeModel *model() { return presentation.treeModel().data(); }
    TreeItem *item(const QString &text)
    {
        for (TreeItem *candidate : model()->allItems())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }
    QModelIndex index(const QString &text)
    {
        TreeItem *found = item(text);
        EXPECT_NE(found, nullptr) << text.toStdString();
        return found ? found->index() : QModelIndex();
    }
    bool expanded(const QString &text) { return view->isExpanded(index(text)); }
    void select(const QStringList &texts)
    {
        view->selectionModel()->clearSelection();
        for (const QString &text : texts)
            view->selectionModel()->select(index(text), QItemSelectionModel::Select);
    }
    QPoint centre(const QString &text) { return view->visualRect(index(text)).center(); }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // Press on a row, moves ever farther past the start-drag distance, release. The base view
    // enters its dragging state on the first move and starts the drag on the next.
    void pressMoveRelease(const QString &text, int moves = 2)
    {
        const QPoint start = centre(text);
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= moves; ++step)
            mouse(QEvent::MouseMove, start + QPoint(0, (QApplication::startDragDistance() + 4) * step), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, start, Qt::NoButton);
    }
    // Enters the view with data, moves to at and drops there as a move; true when the view took
    // the drop. A drop goes to the widget that accepted the drag's entry.
    bool dropMove(const QMimeData &data, QPoint at)
    {
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(view->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        move.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(view->viewport(), &move);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(view->viewport(), &drop);
        return drop.isAccepted();
    }
    // The usage records since the last call, one a line.
    std::string take()
    {
        const QStringList out = recordedActionsSince(seen);
        seen = OnboardingRecorder::instance()->actions().size();
        return out.join('\n').toStdString();
    }

    uitest::SpriteProject project;
    PresentationModel presentation{project.settings};
    QWidget window;
    SpriteTreeView *view = nullptr;
    QLineEdit *other = nullptr;
    std::optional<testutils::ScopedEnvironmentVariable> log;
    qsizetype seen = 0;
};

TEST_F(SpriteTreeViewTest, altArrowsOpenAndCloseEachSelectedBranchOneLevelWhileTheViewHasTheFocus)
{
    select({"s1", "art"});
    view->setFocus();
    ASSERT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(expanded("s1"));
    EXPECT_TRUE(expanded("art"));
    EXPECT_FALSE(expanded("sub"));
    EXPECT_FALSE(expanded("s2"));

    view->expand(index("sub"));
    view->expand(index("s2"));
    QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
    EXPECT_FALSE(expanded("s1"));
    EXPECT_FALSE(expanded("art"));
    EXPECT_TRUE(expanded("sub"));
    EXPECT_TRUE(expanded("s2"));

    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Right, Qt::AltModifier);
    EXPECT_FALSE(expanded("s1"));
    EXPECT_FALSE(expanded("art"));
    view->expand(index("s1"));
    QTest::keyClick(other, Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(expanded("s1"));
}

TEST_F(SpriteTreeViewTest, dragOfOnlySpritesInsideASmartFolderIsRefusedWithAWarningOncePerPress)
{
    view->expandAll();
    select({"top.png", "deep.png"});
    QSignalSpy warnings(view, &SpriteTreeView::showWarning);
    QSignalSpy cleared(view, &SpriteTreeView::clearWarning);
    QStringList order;
    QObject::connect(view, &SpriteTreeView::showWarning, view, [&] { order << "show"; });
    QObject::connect(view, &SpriteTreeView::clearWarning, view, [&] { order << "clear"; });

    pressMoveRelease("top.png", 3);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0][0].toString().toStdString(), kLockedWarning);
    EXPECT_EQ(order.join(',').toStdString(), "show,clear");
    // Refused before any drag starts: no drag object, no drag record.
    EXPECT_EQ(take(), kNotAllowed);
    EXPECT_EQ(view->findChild<QDrag *>(), nullptr);

    // The next press warns again.
    select({"top.png"});
    pressMoveRelease("top.png", 3);
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_EQ(cleared.size(), 2);
    EXPECT_EQ(take(), kNotAllowed);

    // With the whole smart folder selected its contents move along with it: nothing is locked.
    select({"art", "top.png", "sub", "deep.png"});
    int movable = -1, locked = -1, emptySheets = -1;
    view->countSelection(&movable, &locked, &emptySheets);
    EXPECT_EQ(movable, 1);
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(emptySheets, 0);
}

// A drag of a sprite inside a smart folder together with one outside runs with the outside one
// only, and the warning stands for exactly as long as the drag runs.
TEST_F(SpriteTreeViewTest, mixedDragCarriesTheMovableSpritesAndWarnsWhileItRuns)
{
    view->expandAll();
    select({"loose.png", "top.png"});
    QStringList order;
    QObject::connect(view, &SpriteTreeView::showWarning, view, [&](const QString &text) { order << "show:" + text; });
    QObject::connect(view, &SpriteTreeView::clearWarning, view, [&] { order << "clear"; });
    DuringDrag during(view, [&] { order << "dragging"; });

    pressMoveRelease("loose.png");
    ASSERT_EQ(during.runs, 1);
    EXPECT_EQ(order.join('|').toStdString(), std::string("show:") + kPartlyLockedWarning + "|dragging|clear");
    EXPECT_EQ(take(), std::string(kStartOne) + '\n' + kRejected);

    // The finished drag object waits for its deferred deletion: its data is what was dragged.
    auto *drag = view->findChild<QDrag *>();
    ASSERT_NE(drag, nullptr);
    qint32 id = 0;
    QHash<QString, QStringList> sheets;
    ASSERT_TRUE(TreeModel::decodeSpriteDrag(drag->mimeData()->data(TreeModel::SpriteMimeType), &id, &sheets));
    EXPECT_EQ(id, model()->modelId());
    EXPECT_EQ(sheets.keys(), QStringList{"s1"});
    EXPECT_EQ(sheets.value("s1").join(',').toStdString(), item("loose.png")->path().toStdString());
}

// Whatever ends a drag other than a drop this view accepts is recorded as a rejected drop.
TEST_F(SpriteTreeViewTest, dragIsRecordedAsRejectedUnlessThisViewTookItsDrop)
{
    view->expandAll();
    QSignalSpy added(model(), &TreeModel::addFiles);
    QSignalSpy removed(model(), &TreeModel::removeFiles);
    struct Case
    {
        const char *name;
        const char *dropOn; // nullptr: the drag ends without a drop on the view
        const char *lastRecord;
        int addedTo2;
    };
    const Case cases[] = {
        {"endedOutside", nullptr, kRejected, 0},
        // The model takes no drop onto the sheet the sprite is on already.
        {"refusedByTheModel", "s1", kRejected, 0},
        {"takenOnAnotherSheet", "s2", "MainWindow Drag SpriteTreeView {action=drop,count=1}", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        added.clear();
        removed.clear();
        select({"loose.png"});
        QMimeData data;
        data.setData(TreeModel::SpriteMimeType,
                     TreeModel::encodeSpriteDrag(model()->modelId(), {{"s1", {item("loose.png")->path()}}}));
        bool accepted = false;
        DuringDrag during(view, [&] {
            if (c.dropOn)
                accepted = dropMove(data, centre(c.dropOn));
        });
        pressMoveRelease("loose.png");
        ASSERT_EQ(during.runs, 1);
        EXPECT_EQ(accepted, c.addedTo2 > 0);
        EXPECT_EQ(take(), std::string(kStartOne) + '\n' + c.lastRecord);
        ASSERT_EQ(added.size(), c.addedTo2);
        if (c.addedTo2) {
            EXPECT_EQ(added[0][0].toString(), "s2");
            EXPECT_EQ(added[0][1].toStringList().join(",").toStdString(), item("loose.png")->path().toStdString());
            ASSERT_EQ(removed.size(), 1);
            EXPECT_EQ(removed[0][0].toString(), "s1");
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Broken images deep in one smart folder and directly in another of the same sheet: both
// branches open to them. A sheet's own error opens nothing, and an open branch stays open.
TEST_F(SpriteTreeViewTest, expandingToErrorsOpensEveryBranchAboveAnErrorAndClosesNothing)
{
    for (const char *name : {"art/sub/broken.png", "more/bad.png"}) {
        QFile broken(project.path(name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(broken).absolutePath()));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not an image");
    }
    project.settings->addFiles("s1", {project.path("more")});
    project.image("closed/fine2.png");
    project.settings->addFiles("s3", {project.image("fine.png"), project.path("closed")});
    sync();
    ASSERT_FALSE(item("broken.png")->errorText().isEmpty());
    ASSERT_FALSE(item("bad.png")->errorText().isEmpty());
    item("s2")->setSheetError("the sheet does not fit");
    view->collapseAll();
    view->expand(index("s3"));

    expandItemsWithErrors(view);
    for (const char *name : {"s1", "art", "sub", "more", "s3"})
        EXPECT_TRUE(expanded(name)) << name;
    for (const char *name : {"s2", "closed"})
        EXPECT_FALSE(expanded(name)) << name;
}

TEST_F(SpriteTreeViewTest, expandingToAnIndexOpensItAndEveryAncestor)
{
    expandToIndex(view, index("sub"));
    EXPECT_TRUE(expanded("s1"));
    EXPECT_TRUE(expanded("art"));
    EXPECT_TRUE(expanded("sub"));
    EXPECT_FALSE(expanded("s2"));

    view->collapseAll();
    expandToIndex(view, QModelIndex());
    for (const char *name : {"s1", "s2", "art", "sub"})
        EXPECT_FALSE(expanded(name)) << name;
}

} // namespace
