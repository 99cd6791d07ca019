#pragma once
// A project of a few sprites synced into a window's tree, with the window's selection, for the
// sprite editor's scene, view and side bar.

#include "SpriteTreeFixture.h"

#include "settings/SpriteSettings.h"
#include "ui/ItemSelectionModel.h"
#include "ui/PresentationModel.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace uitest {

class SpriteEditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.settings = controller.settings();
        settings()->setDataFormat(QStringLiteral("pixijs4"));
    }

    QSharedPointer<Settings> settings() { return controller.settings(); }
    PresentationModel *model() { return controller.presentationModel(); }
    TreeModel *tree() { return model()->treeModel().data(); }

    QString addSprite(const QString &name, QSize size)
    {
        const QString file = project.image(name, size);
        settings()->addFiles(QStringLiteral("s"), {file});
        return file;
    }

    // A nine-patch file: a transparent frame whose black runs mark the stretchable centre.
    QString addNinePatch(const QString &name, QSize inner, QRect stretch)
    {
        const QString file = project.path(name);
        QImage image(inner + QSize(2, 2), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(1, 1), inner), QColor(200, 120, 40));
        painter.end();
        for (int x = stretch.left(); x <= stretch.right(); ++x)
            image.setPixel(x + 1, 0, qRgba(0, 0, 0, 255));
        for (int y = stretch.top(); y <= stretch.bottom(); ++y)
            image.setPixel(0, y + 1, qRgba(0, 0, 0, 255));
        image.save(file, "PNG");
        settings()->addFiles(QStringLiteral("s"), {file});
        return file;
    }

    void sync() { tree()->syncSpriteList(project.scan(), project.spriteSettings()); }

    TreeItem *item(const QString &text)
    {
        for (TreeItem *candidate : tree()->allItems())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }

    void select(const QStringList &names)
    {
        QList<TreeItem *> items;
        for (const QString &name : names)
            items.append(item(name));
        model()->selectionModel()->setSelectedItems(items);
    }

    IndividualSpriteSettingsPtr spriteSettings(const QString &name)
    {
        return settings()->individualSpriteSettings()->value(GFileName(item(name)->filePath()));
    }

    SpriteProject project;
    UiProjectController controller{nullptr};
};

} // namespace uitest
