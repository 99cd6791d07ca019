#include "PropertyEditorTestSupport.h"

#include "qrv_tools/properties/PropertyDescription.h"
#include "qrv_tools/widgets/property_editors/PropertyEdit.h"

#include <QLabel>
#include <QPointer>

#include <cmath>
#include <memory>

namespace PropertyEditTests {
using namespace PropertyEditorTests;

// Records which display operation ran and how often.
template<class P, class V>
class RecordingEdit : public PropertyEditT<P, V>
{
public:
    RecordingEdit(PropertyDescription *d, GProject *project) : PropertyEditT<P, V>(d, project) {}
    ~RecordingEdit() override { delete mLabel.data(); }
    QWidget *widget() override { return mLabel; }

    QStringList shown;

protected:
    void showNoProperties() override { shown.append(QStringLiteral("none")); }
    void showMultipleValues() override { shown.append(QStringLiteral("multiple")); }
    void showValue() override { shown.append(QStringLiteral("value")); }

private:
    QPointer<QLabel> mLabel = new QLabel;
};
using RecordingIntEdit = RecordingEdit<PropertyInt, int>;

class PropertyEditFixture : public ProjectFixture
{
protected:
    PropertyInt *intProperty(int value)
    {
        return project.addProperty(QStringLiteral("p%1").arg(++mCount), new PropertyInt(&project, value));
    }
    QList<Property *> intProperties(const QList<int> &values)
    {
        QList<Property *> made;
        for (int v : values)
            made.append(intProperty(v));
        return made;
    }
    PropertyDescriptionInt width{QStringLiteral("width"), QStringLiteral("Width"), QStringLiteral("How wide")};
    RecordingIntEdit edit{&width, &project};

private:
    int mCount = 0;
};

TEST_F(PropertyEditFixture, unbindingShowsNoPropertiesAndStopsFollowingTheOldOnes)
{
    auto *a = intProperty(1);
    edit.setProperties({a});
    EXPECT_EQ(edit.shown, QStringList{QStringLiteral("value")});
    edit.setProperties({});
    a->setValue(5);
    runDeferredRefreshes();
    EXPECT_EQ(edit.shown, (QStringList{QStringLiteral("value"), QStringLiteral("none")}));
    EXPECT_FALSE(edit.updatePending());
}

TEST_F(PropertyEditFixture, toolTipOfTheDescriptionGoesOnTheWidget)
{
    edit.updateToolTip();
    EXPECT_EQ(edit.widget()->toolTip(), QStringLiteral("How wide"));
}

TEST_F(PropertyEditFixture, oneBoundPropertyMakesOnePlainCommandThatTheNextEditJoins)
{
    auto *a = intProperty(1);
    edit.setProperties({a});
    edit.applyValue(2);
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_EQ(stack()->text(0), QStringLiteral("'Width' change"));
    EXPECT_EQ(stack()->command(0)->childCount(), 0);
    edit.applyValue(3);
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_EQ(a->value(), 3);
    stack()->undo();
    EXPECT_EQ(a->value(), 1);
}

struct ApplyCase
{
    const char *name;
    QList<int> before;
    int applied;
    QStringList steps;       // texts of the undo stack afterwards
    QStringList children;    // of the last step
};
void PrintTo(const ApplyCase &c, std::ostream *os) { *os << c.name; }

class PropertyEditApplyTest : public PropertyEditFixture, public ::testing::WithParamInterface<ApplyCase>
{
};

TEST_P(PropertyEditApplyTest, changesOnlyThePropertiesThatDifferInOneStep)
{
    const ApplyCase &c = GetParam();
    const QList<Property *> bound = intProperties(c.before);
    edit.setProperties(bound);
    edit.applyValue(c.applied);
    EXPECT_EQ(stepTexts(stack()), c.steps);
    if (!c.steps.isEmpty()) {
        EXPECT_EQ(childTexts(stack(), stack()->count() - 1), c.children);
    }
    for (Property *p : bound)
        EXPECT_EQ(static_cast<PropertyInt *>(p)->value(), c.applied);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PropertyEditApplyTest,
    ::testing::Values(
        ApplyCase{"threeDiffer", {1, 2, 3}, 7, {QStringLiteral("'Width' change (3x)")},
                  {QStringLiteral("start bulk operation"), QStringLiteral("'Width' change"),
                   QStringLiteral("'Width' change"), QStringLiteral("'Width' change"),
                   QStringLiteral("finish bulk operation")}},
        ApplyCase{"twoOfThreeHoldIt", {7, 2, 7}, 7, {QStringLiteral("'Width' change")}, {}},
        ApplyCase{"allHoldIt", {7, 7, 7}, 7, {}, {}}),
    [](const ::testing::TestParamInfo<ApplyCase> &info) { return std::string(info.param.name); });

TEST_F(PropertyEditFixture, undoOfAMultiEditRestoresEveryValueAndShowsMultipleValuesOnce)
{
    const QList<Property *> bound = intProperties({1, 2, 3});
    edit.setProperties(bound);
    edit.applyValue(7);
    runDeferredRefreshes();
    edit.shown.clear();
    stack()->undo();
    EXPECT_EQ(static_cast<PropertyInt *>(bound[0])->value(), 1);
    EXPECT_EQ(static_cast<PropertyInt *>(bound[1])->value(), 2);
    EXPECT_EQ(static_cast<PropertyInt *>(bound[2])->value(), 3);
    runDeferredRefreshes();
    EXPECT_EQ(edit.shown, QStringList{QStringLiteral("multiple")});
    // Multi edits never merge: a second one is its own step.
    edit.applyValue(8);
    edit.applyValue(9);
    EXPECT_EQ(stack()->count(), 2);
}

TEST_F(PropertyEditFixture, tenChangesInOneTurnRefreshOnceAfterTheTurn)
{
    const QList<Property *> bound = intProperties({1, 1});
    edit.setProperties(bound);
    edit.shown.clear();
    for (int i = 0; i < 10; ++i)
        static_cast<PropertyInt *>(bound[i % 2])->setValue(10 + i);
    EXPECT_TRUE(edit.shown.isEmpty());
    EXPECT_TRUE(edit.updatePending());
    runDeferredRefreshes();
    EXPECT_EQ(edit.shown, QStringList{QStringLiteral("multiple")});
}

TEST_F(PropertyEditFixture, setPropertiesRefreshesAtOnceEvenWithARefreshPending)
{
    auto *a = intProperty(1);
    edit.setProperties({a});
    a->setValue(2);
    edit.shown.clear();
    edit.setProperties({a});
    EXPECT_EQ(edit.shown, QStringList{QStringLiteral("value")});
    runDeferredRefreshes();
    EXPECT_EQ(edit.shown, (QStringList{QStringLiteral("value"), QStringLiteral("value")}));
}

TEST_F(PropertyEditFixture, typeConflictThrowsAndKeepsTheBinding)
{
    auto *a = intProperty(1);
    auto *b = intProperty(2);
    auto *d = project.addProperty(QStringLiteral("d"), new PropertyDouble(&project, 1.5));
    edit.setProperties({a});
    edit.shown.clear();
    for (const QList<Property *> &wrong : {QList<Property *>{b, d}, QList<Property *>{nullptr}}) {
        try {
            edit.setProperties(wrong);
            ADD_FAILURE() << "no error";
        } catch (const ErrorTypeConflict &e) {
            EXPECT_EQ(e.message(), QStringLiteral("property editor: type conflict in multi-selection'"));
        }
    }
    EXPECT_EQ(edit.properties(), QList<Property *>{a});
    EXPECT_TRUE(edit.shown.isEmpty());
    b->setValue(3);
    runDeferredRefreshes();
    EXPECT_TRUE(edit.shown.isEmpty());
    a->setValue(4);
    runDeferredRefreshes();
    EXPECT_EQ(edit.shown, QStringList{QStringLiteral("value")});
}

TEST_F(PropertyEditFixture, twoNaNsAreMultipleValuesAndOneIsAValue)
{
    PropertyDescriptionDouble scale(QStringLiteral("scale"), QStringLiteral("Scale"), QString());
    RecordingEdit<PropertyDouble, double> doubles(&scale, &project);
    auto *x = project.addProperty(QStringLiteral("x"), new PropertyDouble(&project, std::nan("")));
    auto *y = project.addProperty(QStringLiteral("y"), new PropertyDouble(&project, std::nan("")));
    doubles.setProperties({x, y});
    doubles.setProperties({x});
    EXPECT_EQ(doubles.shown, (QStringList{QStringLiteral("multiple"), QStringLiteral("value")}));
}

TEST_F(PropertyEditFixture, aBoundPropertyDestroyedWithARefreshPendingIsDropped)
{
    auto *kept = intProperty(1);
    auto gone = std::make_unique<PropertyInt>(&project, 2);
    edit.setProperties({kept, gone.get()});
    gone->setValue(3);
    gone.reset();
    EXPECT_EQ(edit.properties(), QList<Property *>{kept});
    edit.shown.clear();
    runDeferredRefreshes();
    EXPECT_EQ(edit.shown, QStringList{QStringLiteral("value")});
}

// Counts the refreshes of every editor of its kind, living or not.
class CountingIntEdit : public RecordingIntEdit
{
public:
    using RecordingIntEdit::RecordingIntEdit;
    static inline int refreshes = 0;

protected:
    void showValue() override { ++refreshes; }
};

TEST_F(PropertyEditFixture, destroyedEditorDropsItsScheduledRefresh)
{
    auto *a = intProperty(1);
    auto doomed = std::make_unique<CountingIntEdit>(&width, &project);
    doomed->setProperties({a});
    edit.setProperties({a});
    a->setValue(2);
    ASSERT_TRUE(doomed->updatePending());
    ASSERT_TRUE(edit.updatePending());
    CountingIntEdit::refreshes = 0;
    edit.shown.clear();
    doomed.reset();
    runDeferredRefreshes();
    // The refreshes ran, and none reached the destroyed editor.
    EXPECT_EQ(edit.shown, QStringList{QStringLiteral("value")});
    EXPECT_EQ(CountingIntEdit::refreshes, 0);
    // Nor does a later change: the editor no longer observes the property.
    a->setValue(3);
    runDeferredRefreshes();
    EXPECT_EQ(CountingIntEdit::refreshes, 0);
}

} // namespace PropertyEditTests
