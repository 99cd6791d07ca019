#include "ui/ScalingVariantWidget.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/widgets/GCheckBox.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GLineEdit.h"
#include "qrv_tools/widgets/GSizeWidget.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "settings/AlgorithmSettings.h"
#include "settings/AutoSDSettingsList.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QLabel *variantRowLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ScalingVariantWidget::ScalingVariantWidget(QWidget *parent, const QSharedPointer<Settings> &settings, int index)
    : QFrame(parent), mIndex(index), mVariant(settings->autoSDSettings()->at(index))
{
    setObjectName(QStringLiteral("ScalingVariantWidget"));
    resize(456, 176);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    mVariantName = new GLineEdit(this);
    mVariantName->setObjectName(QStringLiteral("mVariantName"));
    mScale = new GDoubleComboBox(this);
    mScale->setObjectName(QStringLiteral("mScale"));
    mScale->setEditable(true);
    mScale->setInsertPolicy(QComboBox::NoInsert);
    mFilter = new GLineEdit(this);
    mFilter->setObjectName(QStringLiteral("mFilter"));
    mTextureSize = new GSizeWidget(this);
    mTextureSize->setObjectName(QStringLiteral("mTextureSize"));
    mAcceptFraction = new GCheckBox(this);
    mAcceptFraction->setObjectName(QStringLiteral("mAcceptFraction"));
    //: Check box: with identical layout, allow sprite positions that are not whole pixels
    mAcceptFraction->setText(tr("accept fractional values"));
    //: Button: moves the scaling variant up in the list
    mUpButton = new QPushButton(tr("Up"), this);
    mUpButton->setObjectName(QStringLiteral("mUpButton"));
    //: Button: moves the scaling variant down in the list
    mDownButton = new QPushButton(tr("Down"), this);
    mDownButton->setObjectName(QStringLiteral("mDownButton"));
    //: Button: removes the scaling variant
    mDeleteButton = new QPushButton(tr("Delete"), this);
    mDeleteButton->setObjectName(QStringLiteral("mDeleteButton"));
    mDeleteButton->setFlat(false);
    for (QPushButton *button : {mUpButton, mDownButton, mDeleteButton})
        capButtonWidth(button, 64);

    grid->addWidget(variantRowLabel(tr("Variant name"), mVariantName, this), 0, 0);
    grid->addWidget(mVariantName, 0, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 2);
    grid->addWidget(mUpButton, 0, 3);
    //: Label: the scale factor of the variant (a noun)
    grid->addWidget(variantRowLabel(tr("Scale"), mScale, this), 1, 0);
    grid->addWidget(mScale, 1, 1);
    grid->addWidget(mDownButton, 1, 3);
    //: Label: text that picks the sprites of this variant (a noun)
    grid->addWidget(variantRowLabel(tr("Sprite filter"), mFilter, this), 2, 0);
    grid->addWidget(mFilter, 2, 1);
    grid->addWidget(mDeleteButton, 2, 3);
    grid->addWidget(variantRowLabel(tr("Max. texture size"), mTextureSize, this), 3, 0);
    grid->addWidget(mTextureSize, 3, 1);
    //: Label of the check box "accept fractional values"
    mIdenticalLayoutLabel = variantRowLabel(tr("Identical layout"), mAcceptFraction, this);
    mIdenticalLayoutLabel->setObjectName(QStringLiteral("mIdenticalLayoutLabel"));
    grid->addWidget(mIdenticalLayoutLabel, 4, 0);
    grid->addWidget(mAcceptFraction, 4, 1);
    setTabOrder(mVariantName, mScale);
    setTabOrder(mScale, mFilter);
    setTabOrder(mFilter, mTextureSize);
    setTabOrder(mTextureSize, mAcceptFraction);
    setTabOrder(mAcceptFraction, mUpButton);
    setTabOrder(mUpButton, mDownButton);
    setTabOrder(mDownButton, mDeleteButton);

    const int count = settings->autoSDSettings()->size();
    mUpButton->setEnabled(index > 0);
    mDownButton->setEnabled(index < count - 1);
    mDeleteButton->setEnabled(count > 1);

    mVariantName->addValidator(this, &ScalingVariantWidget::validateName);
    connect(mVariantName, &GLineEdit::stringValueChanged, this, &ScalingVariantWidget::variantNameChanged);

    // Single-precision values, as the factors have always been offered.
    const struct
    {
        const char *text;
        float value;
    } scales[] = {{"1.0", 1.0f},
                  {"0.93750 (1024 -> 960)", 0.9375f},
                  {"0.83333 ( 768 -> 640)", 0.83333f},
                  {"0.5", 0.5f},
                  {"0.46875 (2048 -> 960)", 0.46875f},
                  {"0.41667 (1536 -> 640)", 0.41667f},
                  {"0.25", 0.25f}};
    for (const auto &entry : scales)
        mScale->addItem(QString::fromLatin1(entry.text), QVariant(double(entry.value)));
    mScale->setCurrentIndex(-1);
    mScale->addValidator(this, &ScalingVariantWidget::validateScale);

    mTextureSize->setAllowEmpty(true);
    mTextureSize->setSquared(settings->algorithmSettings()->forceSquared());

    connect(mUpButton, &QPushButton::clicked, this, &ScalingVariantWidget::moveUpClicked);
    connect(mDownButton, &QPushButton::clicked, this, &ScalingVariantWidget::moveDownClicked);
    connect(mDeleteButton, &QPushButton::clicked, this, &ScalingVariantWidget::deleteVariantClicked);

    setObjectName(QStringLiteral("autosd-editor"));
    setFocusProxy(mVariantName);

    mVariantName->bindProperty(mVariant.data(), "extension", true);
    mScale->bindProperty(mVariant.data(), "scale", true);
    mFilter->bindProperty(mVariant.data(), "spriteFilter", true);
    mTextureSize->bindProperty(mVariant.data(), "maxTextureSize", true);
    mAcceptFraction->bindProperty(mVariant.data(), "acceptFractionalValues", true);

    connect(mVariant.data(), &GSerializable::propertyChanged, this, &ScalingVariantWidget::updateFromVariant);
    updateFromVariant();
}

ScalingVariantWidget::~ScalingVariantWidget() = default;

void ScalingVariantWidget::updateFromVariant()
{
    mScale->setValue(mVariant->scale());
    mVariantName->updateText(mVariant->extension());
    mFilter->updateText(mVariant->spriteFilter());
    mTextureSize->setValue(mVariant->maxTextureSize());
    mAcceptFraction->setChecked(mVariant->acceptFractionalValues());
}

void ScalingVariantWidget::setVariantNames(const QStringList &names)
{
    if (names == mVariantNames)
        return;
    mVariantNames = names;
    mVariantName->revalidate();
}

void ScalingVariantWidget::setIdenticalLayoutVisible(bool visible)
{
    mIdenticalLayoutLabel->setVisible(visible);
    mAcceptFraction->setVisible(visible);
}

void ScalingVariantWidget::moveUpClicked()
{
    emit moveUp(mIndex);
}

void ScalingVariantWidget::moveDownClicked()
{
    emit moveDown(mIndex);
}

void ScalingVariantWidget::deleteVariantClicked()
{
    emit deleteVariant(mIndex);
}

QList<GValidationState> ScalingVariantWidget::validateScale(QWidget *, double value)
{
    if (value < double(0.01f)) {
        return {GValidationState::error(tr("Minimum scale is 0.01"))
                    //: Button: sets the scale to 0.01
                    .addCallbackButton(tr("Set 0.01"), this, &ScalingVariantWidget::setScaleValue,
                                       static_cast<QWidget *>(mScale), 0.01f)};
    }
    if (value > 10.0) {
        return {GValidationState::error(tr("Maximum scale is 10"))
                    //: Button: sets the scale to 10
                    .addCallbackButton(tr("Set 10"), this, &ScalingVariantWidget::setScaleValue,
                                       static_cast<QWidget *>(mScale), 10.0f)};
    }
    return {};
}

QList<GValidationState> ScalingVariantWidget::validateName(QWidget *, QString text)
{
    if (mVariantNames.count(text) > 1)
        return GValidationState::errorList(tr("A variant with this name already exists"));
    // The name replaces "{v}" in output paths; the variant refuses one that leaves the folder.
    try {
        AutoSDSettings::checkVariantName(text);
    } catch (const Error &error) {
        return GValidationState::errorList(error.message());
    }
    return {};
}

void ScalingVariantWidget::setScaleValue(QWidget *, float value)
{
    // Printed with six digits, so "Set 0.01" stores 0.01 and not its single-precision neighbour.
    mScale->setValue(double(value));
}
