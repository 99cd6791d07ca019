#include "SpriteTestTree.h"

#include "packer/AbortJob.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "sprites/SpriteFileNode.h"
#include "sprites/SpriteFileTreeModel.h"
#include "sprites/SpriteSheetNode.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace spritetest;

namespace {

class SettingsUpdate : public ::testing::Test
{
protected:
    void SetUp() override { mModel.setSheetNames({"s"}); }

    void rebuild(const QStringList &files)
    {
        mModel.update(&mListener, &mAbort, true, files, "s");
        mModel.loadImages(&mAbort, &mListener);
        mModel.updateIndividualSpriteSettings(mMap, QPointF(0.1, 0.9));
    }

    QSharedPointer<IndividualSpriteSettings> record(const QString &path) const { return mMap->value(path); }

    QTemporaryDir mDir;
    SpriteFileTreeModel mModel;
    RecordingListener mListener;
    AbortJob mAbort;
    QSharedPointer<IndividualSpriteSettingsMap> mMap = QSharedPointer<IndividualSpriteSettingsMap>::create();
};

TEST_F(SettingsUpdate, newSpritesGetDefaultsAndQuarterBorders)
{
    const QString wide = writeImage(mDir.filePath("wide.png"), {64, 32});
    const QString small = writeImage(mDir.filePath("small.png"), {5, 5});
    rebuild({wide, small});
    EXPECT_EQ(record(wide)->scale9Borders(), QRect(16, 8, 32, 16));
    EXPECT_EQ(record(wide)->scale9Paddings(), QRect(16, 8, 32, 16));
    EXPECT_FALSE(record(wide)->scale9Enabled());
    EXPECT_FALSE(record(wide)->scale9FromFile());
    EXPECT_EQ(record(wide)->spriteScale(), 1.0);
    EXPECT_EQ(record(wide)->pivotPoint(), QPointF(0.1, 0.9));
    EXPECT_EQ(record(small)->scale9Borders(), QRectF(1.25, 1.25, 2.5, 2.5).toRect());

    record(wide)->setScale9Borders(QRect(1, 2, 3, 4));
    rebuild({wide, small});
    EXPECT_EQ(record(wide)->scale9Borders(), QRect(1, 2, 3, 4));
}

TEST_F(SettingsUpdate, nineSpriteBordersComeFromTheFileEveryTime)
{
    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int x = 4; x <= 7; ++x)
        image.setPixel(x, 0, 0xff000000);
    for (int y = 3; y <= 8; ++y)
        image.setPixel(0, y, 0xff000000);
    const QString path = mDir.filePath("button.9.png");
    image.save(path);
    rebuild({path});
    EXPECT_TRUE(record(path)->scale9Enabled());
    EXPECT_TRUE(record(path)->scale9FromFile());
    EXPECT_EQ(record(path)->scale9Borders(), QRect(3, 2, 4, 6));

    record(path)->setScale9Enabled(false);
    record(path)->setScale9Borders(QRect(0, 0, 1, 1));
    rebuild({path});
    EXPECT_FALSE(record(path)->scale9Enabled());
    EXPECT_EQ(record(path)->scale9Borders(), QRect(3, 2, 4, 6));
}

TEST_F(SettingsUpdate, renamedFileStartsAgainAndUnchangedTreeSendsNothing)
{
    const QString a = writeImage(mDir.filePath("a.png"));
    rebuild({a});
    record(a)->setSpriteScale(2.0);
    QFile::rename(a, mDir.filePath("b.png"));
    rebuild({mDir.filePath("b.png")});
    EXPECT_FALSE(mMap->contains(a));
    EXPECT_EQ(record(mDir.filePath("b.png"))->spriteScale(), 1.0);

    QSignalSpy spy(mMap.data(), &GSerializable::propertyChanged);
    rebuild({mDir.filePath("b.png")});
    EXPECT_EQ(spy.count(), 0);

    rebuild({});
    EXPECT_TRUE(mMap->keys().isEmpty());
}

TEST_F(SettingsUpdate, failedImageLeavesBordersUnset)
{
    const QString broken = mDir.filePath("broken.png");
    {
        QFile f(broken);
        f.open(QIODevice::WriteOnly);
        f.write("junk");
    }
    rebuild({broken});
    EXPECT_EQ(record(broken)->scale9Borders(), IndividualSpriteSettings::unsetScale9Rect());

    writeImage(broken, {8, 8});
    rebuild({broken});
    EXPECT_EQ(record(broken)->scale9Borders(), QRect(2, 2, 4, 4));
}

TEST_F(SettingsUpdate, spritesOfAnUnreadableSmartFolderKeepTheirSettings)
{
    const QString folder = mDir.filePath("art");
    const QString sprite = writeImage(folder + "/hero.png");
    rebuild({folder});
    record(sprite)->setPivotPoint(QPointF(0.3, 0.3));

    QDir(folder).removeRecursively();
    rebuild({folder});
    ASSERT_TRUE(mMap->contains(sprite));
    EXPECT_EQ(record(sprite)->pivotPoint(), QPointF(0.3, 0.3));
    EXPECT_TRUE(mModel.logErrors(&mListener));
    EXPECT_TRUE(mListener.errors.last().startsWith("Failed to open smart folder: "));
}

} // namespace
