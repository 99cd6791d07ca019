#pragma once
// The scrolling middle of the scaling-variants dialog: one row per variant of the project, in
// list order, then an "Add" button and a help text. Adding, moving and deleting change the
// project at once and build the rows again; old rows are deleted later, so a row whose button
// started the change is intact while its signal runs. User-interface thread only.

#include "settings/Settings.h"

#include <QList>
#include <QScrollArea>
#include <QSharedPointer>
#include <QStringList>

class QLabel;
class QPushButton;
class QVBoxLayout;
class ScalingVariantWidget;

class ScalingVariantsList : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScalingVariantsList(QWidget *parent = nullptr);
    ~ScalingVariantsList() override;

    void setSettings(const QSharedPointer<Settings> &settings);
    void rebuild();
    QStringList variantNames() const;

    QList<ScalingVariantWidget *> rows() const { return mRows; }
    QPushButton *addButton() const { return mAddButton; }
    QLabel *helpLabel() const { return mHelpLabel; }

public slots:
    void addItem();
    void deleteVariant(int index);
    void moveUp(int index);
    void moveDown(int index);
    void revalidateAll();

private:
    QSharedPointer<Settings> mSettings;
    QPushButton *mAddButton;
    QLabel *mHelpLabel;
    QWidget *mFooter;
    QVBoxLayout *mRowLayout = nullptr;
    QWidget *mContent;
    QList<ScalingVariantWidget *> mRows;
};
