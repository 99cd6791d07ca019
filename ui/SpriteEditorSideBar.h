#pragma once
// The panel beside the sprite editor: pivot point, sprite scale and nine-patch borders of the
// sprites selected there, through one property adapter per sprite bound to shared editors, plus
// the project's "writePivotPoints" switch and the pivot point new sprites receive. What it
// offers follows the data format (pivot support, nine-patch support, origin of y).

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <memory>

class GLinkDispatcher;
class GProject;
class GSideBar;
class GSideBarBox;
class PresentationModel;
class PropertyBoolEdit;
class PropertyDoubleSpinboxEdit;
class PropertyStructEdit;
class QCheckBox;
class QLabel;
class QPushButton;
class Settings;
class SpriteSettingsPropertyAdapter;
class TreeItem;

class SpriteEditorSideBar : public QWidget
{
    Q_OBJECT
public:
    // Commands kept on the private undo stack, which nobody undoes: enough for the editors'
    // merging, too few to pile up.
    static constexpr int privateUndoLimit = 4;

    SpriteEditorSideBar(QWidget *parent, PresentationModel *model);
    ~SpriteEditorSideBar() override;

    // For tests and the editor's screenshots.
    QList<SpriteSettingsPropertyAdapter *> adapters() const;
    SpriteSettingsPropertyAdapter *adapter(const QString &filePath) const { return mAdapters.value(filePath); }
    GProject *project() const { return mProject.get(); }
    PropertyStructEdit *pivotEditor() const { return mPivotEditor.get(); }
    PropertyStructEdit *bordersEditor() const { return mBordersEditor.get(); }
    PropertyDoubleSpinboxEdit *spriteScaleEditor() const { return mSpriteScaleEditor.get(); }
    PropertyBoolEdit *scale9Editor() const { return mScale9Editor.get(); }
    GSideBarBox *pivotBox() const { return mPivotBox; }
    QWidget *scale9Container() const { return mScale9Container; }
    QLabel *defaultLabel() const { return mDefaultLabel; }
    QLabel *infoLabel() const { return mInfoLabel; }
    QCheckBox *pivotCheckBox() const { return mPivotCheckBox; }
    QPushButton *setAsDefaultButton() const { return mSetAsDefaultButton; }

public slots:
    // Throws Error when a sprite has no individual settings; every editor is unbound then.
    void onSelectionChanged(QList<TreeItem *> selectedItems);

private slots:
    void onSetAsDefaultClicked();
    void onEnablePivotPoints(bool enable);
    void onPivotPointChanged();
    void updateScale9Visibility();
    void onDataFormatChanged();
    void onTreeItemsChanged(QList<TreeItem *> addedItems, QList<TreeItem *> updatedItems,
                            QList<TreeItem *> removedItems);
    void onGlobalSettingsChanged();

private:
    void buildUi();
    void updateEditors();
    void unbindEditors();
    void updateDefaultPivotLabel();
    void deleteAdapters(const QList<SpriteSettingsPropertyAdapter *> &adapters);

    QSharedPointer<Settings> mSettings;
    GSideBar *mSideBar = nullptr;
    std::unique_ptr<GProject> mProject;
    int mSpriteOrigin = 0;
    QList<TreeItem *> mSelection;
    GSideBarBox *mPivotBox = nullptr;
    std::unique_ptr<PropertyStructEdit> mPivotEditor;
    QPushButton *mSetAsDefaultButton = nullptr;
    QLabel *mDefaultLabel = nullptr;
    QCheckBox *mPivotCheckBox = nullptr;
    // Insertion order is the table order: the first adapter decides "Set as default".
    QHash<QString, SpriteSettingsPropertyAdapter *> mAdapters;
    QList<QString> mAdapterOrder;
    QLabel *mInfoLabel = nullptr;
    QWidget *mScale9Container = nullptr;
    std::unique_ptr<PropertyDoubleSpinboxEdit> mSpriteScaleEditor;
    std::unique_ptr<PropertyBoolEdit> mScale9Editor;
    std::unique_ptr<PropertyStructEdit> mBordersEditor;
    GLinkDispatcher *mLinkDispatcher = nullptr;
};
