#pragma once
// One row of the scaling-variants list: edits one variant of the project (name, scale, sprite
// filter, maximum sheet size, fractional-values flag) and writes every valid edit straight into
// it. A scale outside 0.01 … 10 is shown with its error and a one-click fix but never stored:
// the packer would scale every sprite of the variant by it. Moving and deleting are asked of
// the list, which builds its rows again. User-interface thread only.

#include "settings/AutoSDSettings.h"
#include "qrv_tools/widgets/GValidationState.h"
#include "settings/Settings.h"

#include <QFrame>
#include <QSharedPointer>
#include <QStringList>

class GCheckBox;
class GDoubleComboBox;
class GLineEdit;
class GSizeWidget;
class QLabel;
class QPushButton;

class ScalingVariantWidget : public QFrame
{
    Q_OBJECT
public:
    // index must be a valid position in the project's variant list.
    ScalingVariantWidget(QWidget *parent, const QSharedPointer<Settings> &settings, int index);
    ~ScalingVariantWidget() override;

    int index() const { return mIndex; }
    AutoSDSettingsPtr variant() const { return mVariant; }
    // Validates the name again only when the names differ from the last ones handed over.
    void setVariantNames(const QStringList &names);
    void setIdenticalLayoutVisible(bool visible);

    GLineEdit *nameEdit() const { return mVariantName; }
    GDoubleComboBox *scaleBox() const { return mScale; }
    GLineEdit *filterEdit() const { return mFilter; }
    GSizeWidget *textureSizeWidget() const { return mTextureSize; }
    GCheckBox *acceptFractionCheckBox() const { return mAcceptFraction; }
    QLabel *identicalLayoutLabel() const { return mIdenticalLayoutLabel; }
    QPushButton *upButton() const { return mUpButton; }
    QPushButton *downButton() const { return mDownButton; }
    QPushButton *deleteButton() const { return mDeleteButton; }

signals:
    void variantNameChanged();
    void moveUp(int index);
    void moveDown(int index);
    void deleteVariant(int index);

public slots:
    void moveUpClicked();
    void moveDownClicked();
    void deleteVariantClicked();
    void updateFromVariant();

private:
    QList<GValidationState> validateScale(QWidget *sender, double value);
    QList<GValidationState> validateName(QWidget *sender, QString text);
    void setScaleValue(QWidget *sender, float value);

    QStringList mVariantNames;
    int mIndex;
    AutoSDSettingsPtr mVariant;

    GLineEdit *mVariantName;
    GDoubleComboBox *mScale;
    GLineEdit *mFilter;
    GSizeWidget *mTextureSize;
    QLabel *mIdenticalLayoutLabel;
    GCheckBox *mAcceptFraction;
    QPushButton *mUpButton;
    QPushButton *mDownButton;
    QPushButton *mDeleteButton;
};
