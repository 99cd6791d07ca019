#include "ui/ScalingVariantsDialog.h"

#include "exporters/DataExporterInfo.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "qrv_tools/widgets/GCheckBox.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GPopupIcon.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/SpriteSettings.h"
#include "ui/ScalingVariantsList.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

VariantPreset variantsPreset(const QString &name, const QList<QPair<QString, double>> &variants)
{
    VariantPreset preset{name, {}, false};
    for (const auto &[extension, scale] : variants) {
        VariantPreset::Variant variant;
        variant.extension = extension;
        variant.scale = scale;
        preset.variants.append(variant);
    }
    return preset;
}

// Variant names never hold a path separator (they would lead the output out of its folder), so
// the folder form "/hd/" of older presets is installed as "hd"; the file names carry "/{v}/".
QString presetVariantName(const QString &extension)
{
    if (extension.size() > 2 && extension.startsWith(QLatin1Char('/')) && extension.endsWith(QLatin1Char('/')))
        return extension.mid(1, extension.size() - 2);
    return extension;
}

QString variantFactorNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

ScalingVariantsDialog::ScalingVariantsDialog(QWidget *parent, const QSharedPointer<Settings> &settings)
    : QDialog(parent), mSettings(settings)
{
    setObjectName(QStringLiteral("ScalingVariantsDialog"));
    setWindowTitle(tr("Scaling variants"));
    setWindowModality(Qt::WindowModal);
    setModal(true);
    resize(446, 587);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("widget"));
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *heading = new QLabel(tr("<span style=\" font-size:16pt;\">Scaling variants</span>"), top);
    heading->setObjectName(QStringLiteral("label"));
    QFont headingFont = heading->font();
    headingFont.setPointSize(16);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    topLayout->addWidget(heading);

    auto *presetRow = new QHBoxLayout;
    presetRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *presetLabel = new QLabel(tr("Presets"), top);
    presetLabel->setObjectName(QStringLiteral("label_3"));
    mPresetComboBox = new GComboBox(top);
    mPresetComboBox->setObjectName(QStringLiteral("presetComboBox"));
    mPresetComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    //: Button: replaces the variants with those of the chosen preset
    mApplyButton = new QPushButton(tr("Apply"), top);
    mApplyButton->setObjectName(QStringLiteral("applyButton"));
    presetRow->addWidget(presetLabel);
    presetRow->addWidget(mPresetComboBox);
    presetRow->addWidget(mApplyButton);
    topLayout->addLayout(presetRow);

    mEditorList = new ScalingVariantsList(top);
    mEditorList->setObjectName(QStringLiteral("editorList"));
    topLayout->addWidget(mEditorList, 1);

    auto *factorRow = new QHBoxLayout;
    factorRow->setObjectName(QStringLiteral("horizontalLayout"));
    factorRow->setSizeConstraint(QLayout::SetFixedSize);
    mForceIdenticalLayout = new GCheckBox(top);
    mForceIdenticalLayout->setObjectName(QStringLiteral("forceIdenticalLayout"));
    mForceIdenticalLayout->setText(tr("Force identical layout"));
    mCommonFactorLabel = new QLabel(tr("Common factor:"), top);
    mCommonFactorLabel->setObjectName(QStringLiteral("commonFactorLabel"));
    mPopupIcon = new GPopupIcon(top);
    mPopupIcon->setObjectName(QStringLiteral("popupIcon"));
    mPopupIcon->setMaximumSize(16, 16);
    factorRow->addWidget(mForceIdenticalLayout);
    factorRow->addSpacerItem(new QSpacerItem(15, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
    factorRow->addWidget(mCommonFactorLabel);
    factorRow->addWidget(mPopupIcon);
    topLayout->addLayout(factorRow);
    outer->addWidget(top, 1);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("frame"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("widget_2"));
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("verticalLayout"));
    mButtonBox = new QDialogButtonBox(QDialogButtonBox::Close, bottom);
    mButtonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(mButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    bottomLayout->addWidget(mButtonBox);
    outer->addWidget(bottom);

    setTabOrder(mPresetComboBox, mApplyButton);
    setTabOrder(mApplyButton, mForceIdenticalLayout);
    setTabOrder(mForceIdenticalLayout, mButtonBox);

    resize(width(), 600);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(mApplyButton, &QPushButton::clicked, this, &ScalingVariantsDialog::applyButtonClicked);
    connect(mForceIdenticalLayout, &QCheckBox::clicked, this, &ScalingVariantsDialog::updateAll);
    mForceIdenticalLayout->bindProperty(mSettings.data(), "forceIdenticalLayout", true);
    connect(mSettings->autoSDSettings().data(), &GSerializable::propertyChanged, this,
            &ScalingVariantsDialog::refresh);
    initPresets();
    mForceIdenticalLayout->setChecked(mSettings->forceIdenticalLayout());
    updateCommonFactor();
    selectMatchingPreset();
    mEditorList->setSettings(mSettings);
}

ScalingVariantsDialog::~ScalingVariantsDialog() = default;

QList<VariantPreset> ScalingVariantsDialog::genericPresets()
{
    const QString hd = QStringLiteral("/hd/");
    const QString md = QStringLiteral("/md/");
    const QString sd = QStringLiteral("/sd/");
    //: Name of a preset of scaling variants; keep @2x
    return {variantsPreset(tr("generic @2x"), {{QStringLiteral("@2x"), 1.0}, {QString(), 0.5}}),
            variantsPreset(tr("generic @4x"),
                           {{QStringLiteral("@4x"), 1.0}, {QStringLiteral("@2x"), 0.5}, {QString(), 0.25}}),
            variantsPreset(tr("generic -hd -sd"), {{QStringLiteral("-hd"), 1.0}, {QStringLiteral("-sd"), 0.5}}),
            variantsPreset(tr("generic -hd -md -sd"),
                           {{QStringLiteral("-hd"), 1.0}, {QStringLiteral("-md"), 0.5}, {QStringLiteral("-sd"), 0.25}}),
            //: Name of a preset of scaling variants written into the folders hd and sd; keep the folder names
            variantsPreset(tr("folders: /hd/ /sd/"), {{hd, 1.0}, {sd, 0.5}}),
            variantsPreset(tr("folders: /hd/ /md/ /sd/"), {{hd, 1.0}, {md, 0.5}, {sd, 0.25}})};
}

void ScalingVariantsDialog::initPresets()
{
    mPresets.clear();
    mPresets.append(variantsPreset(tr("No scaling variants"), {{QString(), 1.0}}));
    // Without a registered description (a format that vanished with its template folder) the
    // generic presets stand in, as for a format without presets of its own.
    const DataExporterInfo *info = mSettings->dataExporterInfo();
    const QList<VariantPreset> own = info ? info->variantPresets() : QList<VariantPreset>();
    mPresets += own.isEmpty() ? genericPresets() : own;
    //: Preset list entry: the variants match no preset
    mPresets.append(VariantPreset{tr("Custom"), {}, false});
    for (VariantPreset &preset : mPresets)
        for (VariantPreset::Variant &variant : preset.variants)
            variant.extension = presetVariantName(variant.extension);

    mPresetComboBox->clear();
    for (int i = 0; i < mPresets.size(); ++i)
        mPresetComboBox->addItem(QIcon(), mPresets[i].name, QVariant(i));
}

void ScalingVariantsDialog::refresh()
{
    mForceIdenticalLayout->setChecked(mSettings->forceIdenticalLayout());
    updateCommonFactor();
    selectMatchingPreset();
}

void ScalingVariantsDialog::updateAll()
{
    mEditorList->rebuild();
    refresh();
}

void ScalingVariantsDialog::selectMatchingPreset()
{
    const AutoSDSettingsListPtr &variants = mSettings->autoSDSettings();
    int match = int(mPresets.size()) - 1;
    for (int i = 0; i < mPresets.size(); ++i) {
        const VariantPreset &preset = mPresets.at(i);
        if (preset.variants.size() != variants->size()
            || preset.forceIdenticalLayout != mSettings->forceIdenticalLayout())
            continue;
        bool same = true;
        for (int k = 0; k < variants->size() && same; ++k) {
            const AutoSDSettingsPtr &variant = variants->at(k);
            const VariantPreset::Variant &wanted = preset.variants[k];
            same = std::abs(variant->scale() - wanted.scale) <= 0.00001 && variant->extension() == wanted.extension
                   && variant->spriteFilter() == wanted.spriteFilter
                   && variant->maxTextureSize() == wanted.maxTextureSize;
        }
        if (same) {
            match = i;
            break;
        }
    }
    mPresetComboBox->setCurrentIndex(match);
}

void ScalingVariantsDialog::updateCommonFactor()
{
    QList<double> values;
    bool anyFilter = false;
    const double globalScale = mSettings->clampedScale();
    for (const AutoSDSettingsPtr &variant : *mSettings->autoSDSettings()) {
        values.append(variant->scale() * globalScale);
        anyFilter = anyFilter || !variant->spriteFilter().isEmpty();
    }

    if (anyFilter || mSettings->globalSpriteSettings()->trimMode() == SpriteSettingsEnums::Polygon) {
        mSettings->setForceIdenticalLayout(false);
        // Disabled before unchecking, so the box does not write the property a second time.
        mForceIdenticalLayout->setEnabled(false);
        mForceIdenticalLayout->setChecked(false);
        mForceIdenticalLayout->setToolTip(
            tr("Force identical layout cannot be used in combination with\nsprite filters or polygon trimming."));
    } else {
        mForceIdenticalLayout->setEnabled(true);
        mForceIdenticalLayout->setToolTip(QString());
    }

    const unsigned int factor = mSettings->variantBaseFactor();
    if (!mForceIdenticalLayout->isChecked()) {
        mCommonFactorLabel->hide();
        mPopupIcon->setErrorText(QString());
        return;
    }
    mCommonFactorLabel->show();
    if (factor == 0) {
        mCommonFactorLabel->setText(tr("Common factor: ERROR"));
        mPopupIcon->setErrorText(
            tr("<html>\n\nCould not derive a common factor for the<br/>\nscaling within the range of 1..64 "
               "pixels.<br/><br/>\n\nPlease choose scaling factors that create integer<br/>\nvalues like for "
               "example\n<ul><li>0.5 => 2</li><li>0.25 => 4</li><li>0.125 => 8</li></ul>\n\nSome other factors "
               "might work too:\n<ul><li>0.66666666 => 1.5</li><li>0.83333333 => 1.2</li></ul>\n\nAs a last resort "
               "you might allow fractional values for<br/>\nsome of the factors by selecting <em>accept fractional "
               "values</em><br/>\nbut this might lead to artifacts on the sprites.\n\n</html>"));
        return;
    }
    mCommonFactorLabel->setText(tr("Common factor: %1").arg(factor));
    QString rows;
    for (double value : std::as_const(values)) {
        const double product = factor * value;
        const double nearest = std::round(product);
        if (std::abs(product - nearest) < 0.0001) {
            rows += QStringLiteral("<tr><td>%1 * %2</td><td> = %3</td></tr>")
                        .arg(QString::number(factor), variantFactorNumber(value), variantFactorNumber(nearest));
        } else {
            //: %1 is the common factor, %2 a scale factor, %3 their product
            rows += tr("<tr><td>%1 * %2</td><td> = %3 (accepted as fraction)</td></tr>")
                        .arg(QString::number(factor), variantFactorNumber(value), variantFactorNumber(product));
        }
    }
    mPopupIcon->setInfoText(
        QStringLiteral("autosd-base-factor-info"),
        //: %1 is the common factor (a number), %2 a table of examples; "accept fractional values" names a check box
        tr("<html>\n\nThe common factor for the sprite sheet is %1.<br/><br/>\n\nThis means that all values which "
           "are a multiple of this<br/>\nvalue can be multiplied with the scale factors resulting<br/>\nin integer "
           "numbers. E.g.<br/>\n<table>%2</table><br/><br/>\n\nPaddings will all be derived from this value as well "
           "as sprites <br/>\nwill be padded to match a multiple of the factor.<br/><br/>\n\nIf the value is too "
           "high you can select <em>accept fractional values</em><br/>\non individual scale factors - which might "
           "lead to artifacts when<br/>\nrendering the sprites\n\n</html>")
            .arg(QString::number(factor), rows));
}

void ScalingVariantsDialog::applyButtonClicked()
{
    bool ok = false;
    const int index = mPresetComboBox->currentData().toInt(&ok);
    if (!ok || index < 0 || index >= mPresets.size())
        return;
    const VariantPreset preset = mPresets.at(index);
    if (preset.variants.isEmpty())
        return;
    // A format's preset may name a variant the project refuses; nothing is replaced then.
    for (const VariantPreset::Variant &variant : preset.variants) {
        try {
            AutoSDSettings::checkVariantName(variant.extension);
        } catch (const Error &error) {
            showWarningMessage(tr("Failed to apply preset"), error.message());
            return;
        }
    }

    mSettings->beginChangeBatch();
    mSettings->setForceIdenticalLayout(preset.forceIdenticalLayout);
    const AutoSDSettingsListPtr &variants = mSettings->autoSDSettings();
    variants->clear();
    for (const VariantPreset::Variant &wanted : preset.variants) {
        auto variant = AutoSDSettingsPtr::create(nullptr);
        variant->setScale(wanted.scale);
        variant->setExtension(wanted.extension);
        variant->setSpriteFilter(wanted.spriteFilter);
        variant->setMaxTextureSize(wanted.maxTextureSize);
        variants->append(variant);
    }
    mSettings->endChangeBatch(QStringLiteral("bulk: ScalingVariantsDialog::applyButtonClicked"));

    mEditorList->rebuild();
    mForceIdenticalLayout->setChecked(mSettings->forceIdenticalLayout());
    updateCommonFactor();
    selectMatchingPreset();
}
