/*
 * Builds the compact settings page in code and keeps it in step with the project's shared
 * Settings. SimpleSettingsForm::setupUi creates three grid sections of labels and editors and
 * pairs each label with its editor by index. SimpleTextureSettings then writes edits back: some
 * fields are bound straight to Settings properties, trim mode, multipack mode and algorithm go
 * through the UiProjectController, and the max size is written only when editing ends. The
 * Settings propertyChanged signal drives updateFromSettings, which re-reads every field and shows
 * or hides rows. onExporterChanged drives adjustUIToExporter, which relabels the format button and
 * the data-file row, enables or disables trim and algorithm entries, and refits the label column.
 */
#include "ui/SimpleTextureSettings.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/FileTypeInfo.h"
#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "qrv_tools/widgets/GComboBox.h"
#include "qrv_tools/widgets/GFilePathEdit.h"
#include "qrv_tools/widgets/GSpinBox.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "settings/AlgorithmSettings.h"
#include "settings/DataFile.h"
#include "settings/GEnumInfo.h"
#include "settings/OutputFileNameSuggester.h"
#include "settings/SpriteSettings.h"
#include "settings/TextureFormatQueries.h"
#include "tracking/OnboardingTracker.h"
#include "ui/ContentProtectionPopup.h"
#include "ui/LabelColumn.h"
#include "ui/ScalingVariantsDialog.h"
#include "ui/SettingsBoxTools.h"
#include "ui/TextureSettingsDataFile.h"
#include "ui/TextureSettingsTextureFile.h"
#include "ui/UiProjectController.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

// Looks the text up in the "SimpleSettings" context. Callers mark their strings with
// QT_TRANSLATE_NOOP in that same context, so the extracted entries and this lookup match.
QString simpleFormText(const char *text)
{
    return QCoreApplication::translate("SimpleSettings", text);
}

// The object name set here is what findChild lookups and name selectors in style sheets match
// against.
template<class W>
W *simpleFormWidget(QWidget *parent, const char *objectName)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

QLabel *simpleFormLabel(QWidget *parent, const char *objectName, const char *text)
{
    auto *label = simpleFormWidget<QLabel>(parent, objectName);
    label->setText(simpleFormText(text));
    return label;
}

// Each section is a grid appended to the column, with 12 px margins and 6 px spacing. Labels go
// into column 0 and editors into column 1.
QGridLayout *simpleFormSection(QVBoxLayout *column, const char *objectName)
{
    auto *grid = new QGridLayout;
    grid->setObjectName(QString::fromLatin1(objectName));
    grid->setSpacing(6);
    grid->setContentsMargins(12, 12, 12, 12);
    column->addLayout(grid);
    return grid;
}

// A tool button followed by a spacer, as the content-protection and scaling-variants rows hold.
QHBoxLayout *simpleFormButtonRow(QToolButton *button, const char *objectName)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(objectName));
    row->addWidget(button);
    // The expanding spacer takes the spare width, so the button keeps its own size at the row's
    // left edge.
    row->addSpacerItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

// The path is derived from the project file name, the input files and the folder the edit last
// used, ending in the given extension.
QString suggestedOutputPath(const Settings &settings, const QString &lastFolder, const QString &extension)
{
    return OutputFileNameSuggester(settings.projectFileName(), settings.inputFiles(), lastFolder)
        .suggestedPath(extension);
}

} // namespace

// rowLabels and the buddies list below must keep the same order. Each holds 13 widgets, and they
// are paired by index, so a new row must be added to both at the same position.
void SimpleSettingsForm::setupUi(QFrame *panel)
{
    panel->setObjectName(QStringLiteral("SimpleSettings"));
    panel->setWindowTitle(simpleFormText(QT_TRANSLATE_NOOP("SimpleSettings", "Simple settings")));
    panel->resize(353, 614);
    panel->setFocusPolicy(Qt::ClickFocus);
    auto *outer = new QVBoxLayout(panel);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    mTitle = simpleFormLabel(panel, "mTitle", QT_TRANSLATE_NOOP("SimpleSettings", "Settings"));
    outer->addWidget(mTitle);
    mMainPanel = simpleFormWidget<QWidget>(panel, "mMainPanel");
    auto *column = new QVBoxLayout(mMainPanel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(mMainPanel);

    mOutputFilesLabel
        = simpleFormLabel(mMainPanel, "mOutputFilesLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Output files"));
    column->addWidget(mOutputFilesLabel);
    gridLayoutOutputFiles = simpleFormSection(column, "gridLayoutOutputFiles");
    //: Label of the button that shows and picks the data format
    mFrameworkLabel = simpleFormLabel(mMainPanel, "mFrameworkLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Framework"));
    mFramework = simpleFormWidget<GElidingPushButton>(mMainPanel, "mFramework");
    // adjustUIToExporter overwrites this text with the chosen format's name as soon as the page is
    // constructed.
    mFramework->setText(simpleFormText(QT_TRANSLATE_NOOP("SimpleSettings", "Cocos2d-x")));
    mFramework->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mDataFileLabel = simpleFormLabel(mMainPanel, "mDataFileLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Data file"));
    mDataFile = simpleFormWidget<GFileNameEdit>(mMainPanel, "mDataFile");
    mTextureFileLabel
        = simpleFormLabel(mMainPanel, "mTextureFileLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Texture file"));
    mTextureFile = simpleFormWidget<GFileNameEdit>(mMainPanel, "mTextureFile");
    mContentProtectionLabel = simpleFormLabel(mMainPanel, "mContentProtectionLabel",
                                              QT_TRANSLATE_NOOP("SimpleSettings", "Content protection"));
    mContentProtection = simpleFormWidget<QToolButton>(mMainPanel, "mContentProtection");
    mContentProtection->setText(QStringLiteral("..."));
    // The constructor later fixes both tool buttons at 40 by 26. Fixing the size sets the minimum
    // and the maximum, so the 22 by 22 limit set here no longer holds.
    mContentProtection->setMaximumSize(22, 22);
    gridLayoutOutputFiles->addWidget(mFrameworkLabel, 0, 0);
    gridLayoutOutputFiles->addWidget(mFramework, 0, 1);
    gridLayoutOutputFiles->addWidget(mDataFileLabel, 1, 0);
    gridLayoutOutputFiles->addWidget(mDataFile, 1, 1);
    gridLayoutOutputFiles->addWidget(mTextureFileLabel, 2, 0);
    gridLayoutOutputFiles->addWidget(mTextureFile, 2, 1);
    gridLayoutOutputFiles->addWidget(mContentProtectionLabel, 3, 0);
    gridLayoutOutputFiles->addLayout(simpleFormButtonRow(mContentProtection, "horizontalLayout"), 3, 1);

    mImageFormatLabel
        = simpleFormLabel(mMainPanel, "mImageFormatLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Image format"));
    column->addWidget(mImageFormatLabel);
    gridLayoutImageFormat = simpleFormSection(column, "gridLayoutImageFormat");
    mTextureFormatLabel
        = simpleFormLabel(mMainPanel, "mTextureFormatLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Texture format"));
    mTextureFormat = simpleFormWidget<GEnumComboBox>(mMainPanel, "mTextureFormat");
    mPixelFormatLabel
        = simpleFormLabel(mMainPanel, "mPixelFormatLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Pixel format"));
    mPixelFormat = simpleFormWidget<GEnumComboBox>(mMainPanel, "mPixelFormat");
    mDitheringLabel = simpleFormLabel(mMainPanel, "mDitheringLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Dithering"));
    mDithering = simpleFormWidget<GEnumComboBox>(mMainPanel, "mDithering");
    mScalingVariantsLabel
        = simpleFormLabel(mMainPanel, "mScalingVariantsLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Scaling variants"));
    mScalingVariants = simpleFormWidget<QToolButton>(mMainPanel, "mScalingVariants");
    mScalingVariants->setText(QStringLiteral("..."));
    mScalingVariants->setMaximumSize(22, 22);
    gridLayoutImageFormat->addWidget(mTextureFormatLabel, 0, 0);
    gridLayoutImageFormat->addWidget(mTextureFormat, 0, 1);
    gridLayoutImageFormat->addWidget(mPixelFormatLabel, 1, 0);
    gridLayoutImageFormat->addWidget(mPixelFormat, 1, 1);
    gridLayoutImageFormat->addWidget(mDitheringLabel, 2, 0);
    gridLayoutImageFormat->addWidget(mDithering, 2, 1);
    gridLayoutImageFormat->addWidget(mScalingVariantsLabel, 3, 0);
    gridLayoutImageFormat->addLayout(simpleFormButtonRow(mScalingVariants, "horizontalLayout_3"), 3, 1);

    //: Heading of the packing settings (a noun)
    mPackingLabel = simpleFormLabel(mMainPanel, "mPackingLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Packing"));
    column->addWidget(mPackingLabel);
    gridLayoutPacking = simpleFormSection(column, "gridLayoutPacking");
    // Only the editor column stretches, so editors take the spare width and labels keep theirs.
    gridLayoutPacking->setColumnStretch(1, 100);
    mAlgorithmLabel = simpleFormLabel(mMainPanel, "mAlgorithmLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Algorithm"));
    mAlgorithm = simpleFormWidget<GEnumComboBox>(mMainPanel, "mAlgorithm");
    mAlgorithm->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    //: Label: the largest size of the sprite sheet, in pixels
    mMaxSizeLabel = simpleFormLabel(mMainPanel, "mMaxSizeLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Max size"));
    mMaxSize = simpleFormWidget<GUIntComboBox>(mMainPanel, "mMaxSize");
    mTrimModeLabel = simpleFormLabel(mMainPanel, "mTrimModeLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Trim mode"));
    mTrimMode = simpleFormWidget<GEnumComboBox>(mMainPanel, "mTrimMode");
    //: Label of the multipack mode: whether sprites may go onto several sheets
    mMultiPackLabel = simpleFormLabel(mMainPanel, "mMultiPackLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Multipack"));
    mMultiPackMode = simpleFormWidget<GEnumComboBox>(mMainPanel, "mMultiPackMode");
    //: Label (a noun, not a command): how many pixels of each sprite border are repeated
    mExtrudeLabel = simpleFormLabel(mMainPanel, "mExtrudeLabel", QT_TRANSLATE_NOOP("SimpleSettings", "Extrude"));
    mExtrude = simpleFormWidget<GSpinBoxUInt>(mMainPanel, "mExtrude");
    // widenSpinBoxes, called in the constructor, raises any spin box whose maximum width is
    // exactly 60 to 80, so this field ends up 80 wide.
    mExtrude->setMaximumWidth(60);
    // List order equals grid row order, 0 to 4.
    const QList<QPair<QLabel *, QWidget *>> packingRows = {{mAlgorithmLabel, mAlgorithm},
                                                           {mMaxSizeLabel, mMaxSize},
                                                           {mTrimModeLabel, mTrimMode},
                                                           {mMultiPackLabel, mMultiPackMode},
                                                           {mExtrudeLabel, mExtrude}};
    for (int row = 0; row < packingRows.size(); ++row) {
        gridLayoutPacking->addWidget(packingRows[row].first, row, 0);
        gridLayoutPacking->addWidget(packingRows[row].second, row, 1);
    }

    auto *bottomRow = new QHBoxLayout;
    bottomRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    // The default left and top margins are kept; only the right and bottom margins become 20.
    QMargins margins = bottomRow->contentsMargins();
    margins.setRight(20);
    margins.setBottom(20);
    bottomRow->setContentsMargins(margins);
    bottomRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mAdvancedSettings = simpleFormWidget<QPushButton>(panel, "mAdvancedSettings");
    mAdvancedSettings->setText(simpleFormText(QT_TRANSLATE_NOOP("SimpleSettings", "Advanced settings >>")));
    bottomRow->addWidget(mAdvancedSettings);
    outer->addLayout(bottomRow);
    // The expanding spacer at the bottom pushes the sections and the button row up against the
    // top.
    outer->addSpacerItem(new QSpacerItem(20, 63, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // A buddy lets a label's mnemonic move focus to its editor.
    const QList<QLabel *> labels = rowLabels();
    const QList<QWidget *> buddies = {mFramework,     mDataFile,         mTextureFile, mContentProtection, mTextureFormat,
                                      mPixelFormat,   mDithering,        mScalingVariants, mAlgorithm,     mMaxSize,
                                      mTrimMode,      mMultiPackMode,    mExtrude};
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setBuddy(buddies[i]);
    // The chain starts at the data file edit and ends at the advanced-settings button. Every
    // widget in it except mExtrude and mAdvancedSettings gets StrongFocus, so both tab and click
    // focus it; those two keep their own policies.
    const QList<QWidget *> tabOrder = {mDataFile,        mTextureFile, mContentProtection, mTextureFormat, mPixelFormat,
                                       mDithering,       mScalingVariants, mAlgorithm,     mMaxSize,       mTrimMode,
                                       mMultiPackMode,   mExtrude,     mAdvancedSettings};
    for (int i = 0; i < tabOrder.size(); ++i) {
        if (i + 1 < tabOrder.size())
            QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);
        if (tabOrder[i] != mExtrude && tabOrder[i] != mAdvancedSettings)
            tabOrder[i]->setFocusPolicy(Qt::StrongFocus);
    }
    // The constructor later gives these same four labels style sheets that follow the theme.
    for (QLabel *header : {mTitle, mOutputFilesLabel, mImageFormatLabel, mPackingLabel})
        header->setStyleSheet(QStringLiteral("background: #dddddd; padding:5px"));
}

// These are the column-0 labels in grid order. LabelColumn reads them through a lambda on every
// fit, so rows hidden after construction are still in the list.
QList<QLabel *> SimpleSettingsForm::rowLabels() const
{
    return {mFrameworkLabel,    mDataFileLabel,        mTextureFileLabel, mContentProtectionLabel, mTextureFormatLabel,
            mPixelFormatLabel,  mDitheringLabel,       mScalingVariantsLabel, mAlgorithmLabel,     mMaxSizeLabel,
            mTrimModeLabel,     mMultiPackLabel,       mExtrudeLabel};
}

// The order of steps matters. setupUi must run before LabelColumn, whose lambda reads the form's
// labels. The width fixes need every widget to exist. The combo boxes are filled before
// bindSettings and updateFromSettings select values in them. copyAdvancedToolTips searches the
// parent given here, so a page built without a parent keeps its own tooltips.
SimpleTextureSettings::SimpleTextureSettings(QWidget *parent, UiProjectController *controller)
    : QFrame(parent), mController(controller), mSettings(controller->settings())
{
    mForm.setupUi(this);
    mLabelColumn = new LabelColumn(this, [this] { return mForm.rowLabels(); });
    // In the form, mExtrude is the spin box with a maximum width of 60, so it becomes 80 wide.
    // letFieldsGiveWay skips editable combo boxes, so mMaxSize keeps its sizing.
    widenSpinBoxes(this);
    letFieldsGiveWay(this);
    setThemedStyleSheet(this, [] { return scrollAreaNoBorderStyleSheet() + comboPopupStyleSheet(); });
    setThemedStyleSheet(mForm.mTitle, [] { return QStringLiteral("background: %1; padding:5px").arg(ThemeColors::shade2); });
    for (QLabel *header : {mForm.mOutputFilesLabel, mForm.mImageFormatLabel, mForm.mPackingLabel}) {
        setThemedStyleSheet(header, [] {
            return QStringLiteral("background: %1; padding:4px; border: 1px solid %2; border-left: 0; border-right: 0")
                .arg(ThemeColors::shade2, ThemeColors::shade4);
        });
    }
    setThemedStyleSheet(mForm.mFramework, [] {
        return QStringLiteral("QPushButton { text-align: left; padding: 3px 6px; }QPushButton:focus { outline: none; }");
    });

    mForm.mDataFile->setDialogTitle(tr("Save data as ..."));
    mForm.mTextureFile->setDialogTitle(tr("Save texture as ..."));
    connect(mForm.mFramework, &QPushButton::clicked, this, &SimpleTextureSettings::changeDataFormat);
    connect(mForm.mAdvancedSettings, &QPushButton::clicked, this, &SimpleTextureSettings::showAdvancedSettings);

    // The popup is a child of the main panel and is only shown when the button is clicked.
    mContentProtectionPopup = new ContentProtectionPopup(mForm.mMainPanel, mSettings);
    mForm.mContentProtection->setIcon(createSvgIcon(QStringLiteral(":qrv_icons/small/lock.svg")));
    connect(mForm.mContentProtection, &QToolButton::clicked, mContentProtectionPopup, &QWidget::show);
    mForm.mScalingVariants->setIcon(createSvgIcon(QStringLiteral(":qrv_icons/small/settings.svg")));
    connect(mForm.mScalingVariants, &QToolButton::clicked, this, &SimpleTextureSettings::scalingVariantsButtonClicked);
    // Both buttons are fixed at 40 by 26, which overrides the 22 by 22 maximum set in setupUi.
    mForm.mContentProtection->setFixedSize(40, 26);
    mForm.mScalingVariants->setFixedSize(40, 26);

    fillEnumComboBox(mForm.mTextureFormat, GEnumInfo<SettingsBaseEnums::TextureFormat>::instance());
    fillEnumComboBox(mForm.mPixelFormat, GEnumInfo<SettingsBaseEnums::OutputFormat>::instance());
    fillEnumComboBox(mForm.mDithering, GEnumInfo<SettingsBaseEnums::DitherType>::instance());
    fillEnumComboBox(mForm.mAlgorithm, GEnumInfo<AlgorithmSettingsEnums::AlgorithmId>::instance());
    fillEnumComboBox(mForm.mTrimMode, GEnumInfo<SpriteSettingsEnums::TrimMode>::instance());
    fillEnumComboBox(mForm.mMultiPackMode, GEnumInfo<SettingsBaseEnums::MultiPackMode>::instance());

    // The four preset sides carry their value as item data. Because the combo is editable, any
    // other size can be typed and goes through validateMaxSize.
    for (uint side : {512u, 1024u, 2048u, 4096u})
        mForm.mMaxSize->addItem(QString::number(side), QVariant(side));
    mForm.mMaxSize->addValidator(this, &SimpleTextureSettings::validateMaxSize);
    // Each write repacks: a typed size counts once editing ends, not at every digit on its way.
    connect(mForm.mMaxSize, &QComboBox::activated, this, &SimpleTextureSettings::maxSizeEditingFinished);
    connect(mForm.mMaxSize->lineEdit(), &QLineEdit::editingFinished, this,
            &SimpleTextureSettings::maxSizeEditingFinished);

    copyAdvancedToolTips();
    copyLabelToolTipsToBuddies(this);
    bindSettings();

    connect(mSettings.data(), &GSerializable::propertyChanged, this, &SimpleTextureSettings::updateFromSettings);
    connect(mSettings.data(), &Settings::onExporterChanged, this, &SimpleTextureSettings::adjustUIToExporter);
    adjustUIToExporter();
    updateFromSettings();
    installSimpleSettingsFilter(this);
}

// std::exchange clears the member before the delete runs. alignLabels and sizeHint, if called
// during teardown, then see null and skip the label column.
SimpleTextureSettings::~SimpleTextureSettings()
{
    // Before the forms it watches: their teardown must not ask it to fit labels already gone.
    delete std::exchange(mLabelColumn, nullptr);
}

// mExtrude is bound to the global sprite settings object rather than to Settings. The three combos
// connected below turn their string value into the enum and call the controller instead of setting
// a property.
void SimpleTextureSettings::bindSettings()
{
    mForm.mTextureFile->bindProperty(mSettings.data(), "textureFileName", true);
    mForm.mTextureFormat->bindProperty(mSettings.data(), "textureFormatName", true);
    mForm.mPixelFormat->bindProperty(mSettings.data(), "outputFormatName", true);
    mForm.mDithering->bindProperty(mSettings.data(), "ditherTypeName", true);
    mForm.mExtrude->bindProperty(mSettings->globalSpriteSettings().data(), "extrude", true);

    connect(mForm.mTrimMode, qOverload<QString>(&GEnumComboBox::valueChanged), this, [this](QString name) {
        mController->setTrimMode(GEnumInfo<SpriteSettingsEnums::TrimMode>::fromString(name));
    });
    connect(mForm.mMultiPackMode, qOverload<QString>(&GEnumComboBox::valueChanged), this, [this](QString name) {
        mController->changeMultiPackMode(GEnumInfo<SettingsBaseEnums::MultiPackMode>::fromString(name));
    });
    connect(mForm.mAlgorithm, qOverload<QString>(&GEnumComboBox::valueChanged), this, [this](QString name) {
        mController->setAlgorithm(GEnumInfo<AlgorithmSettingsEnums::AlgorithmId>::fromString(name));
    });
}

// Tooltips are copied from labels found by object name anywhere below the parent widget, and a
// label that is not found leaves its tooltip unchanged. The data-file label is not listed because
// adjustUIToExporter sets its tooltip from the file type. The max-size label takes the
// texture-width tooltip.
void SimpleTextureSettings::copyAdvancedToolTips()
{
    QWidget *stack = parentWidget();
    if (!stack)
        return;
    const QList<QPair<QLabel *, const char *>> pairs = {{mForm.mFrameworkLabel, "dataFormatLabel"},
                                                        {mForm.mTextureFileLabel, "textureFileNameLabel"},
                                                        {mForm.mContentProtectionLabel, "contentProtectionLabel"},
                                                        {mForm.mTextureFormatLabel, "textureFormatLabel"},
                                                        {mForm.mPixelFormatLabel, "outputFormatLabel"},
                                                        {mForm.mDitheringLabel, "ditheringLabel"},
                                                        {mForm.mScalingVariantsLabel, "autoSDLabel"},
                                                        {mForm.mAlgorithmLabel, "algorithmLabel"},
                                                        {mForm.mMaxSizeLabel, "textureWidthLabel"},
                                                        {mForm.mTrimModeLabel, "trimLabel"},
                                                        {mForm.mMultiPackLabel, "multiPackLabel"},
                                                        {mForm.mExtrudeLabel, "extrudeLabel"}};
    for (const auto &[label, name] : pairs)
        if (auto *advanced = stack->findChild<QLabel *>(QString::fromLatin1(name)))
            label->setToolTip(advanced->toolTip());
}

// The label and the editor are always hidden or shown together. uniformLabelWidth in
// SettingsBoxTools skips hidden labels, so a hidden row takes no room in the label column.
void SimpleTextureSettings::setRowVisible(QLabel *label, QWidget *editor, bool visible)
{
    label->setVisible(visible);
    editor->setVisible(visible);
}

// The null check covers teardown, when the destructor has already cleared the column.
void SimpleTextureSettings::alignLabels()
{
    // Long labels wrap only where the page is too narrow for them, as in the advanced settings.
    if (mLabelColumn)
        mLabelColumn->fit();
}

// Width is the minimum width plus the extra width the label column needs for unwrapped labels.
// With a minimum of 300 and an extra of 40, the hint is 340 wide; without a column the extra is 0.
// Height comes from QFrame.
QSize SimpleTextureSettings::sizeHint() const
{
    const int extra = mLabelColumn ? mLabelColumn->unwrappedExtraWidth() : 0;
    return {minimumSizeHint().width() + extra, QFrame::sizeHint().height()};
}

// With no exporter info, the data-file row is hidden, the texture-file row is shown, and the three
// trim entries and the polygon algorithm entry are disabled. The data file edit is rebound to
// whatever main data file exists now. The labels are refitted at the end because row visibility
// and label text may have changed.
void SimpleTextureSettings::adjustUIToExporter()
{
    const DataExporterInfo *info = mSettings->dataExporterInfo();
    // An unregistered format (its template folder went away) asks for a choice like the
    // sheet-only format does.
    const bool choose = !info || info->id() == QLatin1String("spritesheet-only");
    mForm.mFramework->setText(choose ? tr("Choose Data Format") : info->plainDisplayName());
    mForm.mFramework->setMinimumWidth(100);

    const bool hasDataFile = info && mSettings->hasMainDataFile();
    setRowVisible(mForm.mDataFileLabel, mForm.mDataFile, hasDataFile);
    if (hasDataFile) {
        const FileTypeInfo *kind = info->fileTypeInfo(info->mainFileTypeName());
        const QString toolTip = TextureSettingsDataFile::fileTypeToolTip(kind);
        mForm.mDataFileLabel->setToolTip(toolTip);
        mForm.mDataFile->setToolTip(toolTip);
        mForm.mDataFileLabel->setText(kind->displayName());
        mForm.mDataFile->setFileExtensions(kind->fileExtensions(), kind->displayName());
        mForm.mDataFile->bindProperty(mSettings->mainDataFile().data(), "name", true);
    }

    setRowVisible(mForm.mTextureFileLabel, mForm.mTextureFile, !(info && info->hasImplicitTextureFileName()));
    const bool trimming = info && info->supportsTrimming();
    setComboBoxItemEnabled(mForm.mTrimMode, QStringLiteral("Trim"), trimming);
    setComboBoxItemEnabled(mForm.mTrimMode, QStringLiteral("CropKeepPos"), info && info->supportsCropKeepPos());
    setComboBoxItemEnabled(mForm.mTrimMode, QStringLiteral("Polygon"), info && info->supportsPolygonPacking());
    setComboBoxItemEnabled(mForm.mAlgorithm, QStringLiteral("Polygon"), info && info->supportsPolygonPacking());
    alignLabels();
}

// The placeholder shows only the file-name part of the default texture name. The filter is "*."
// plus the format's extensions: a format whose extension is png gives "*.png".
void SimpleTextureSettings::updateTextureFileNameConfig()
{
    const Settings &settings = *mSettings;
    GFileNameEdit *field = mForm.mTextureFile;
    field->setPlaceholderText(QFileInfo(settings.defaultTextureFileName()).fileName());
    const SettingsBaseEnums::TextureFormat format = settings.textureFormat();
    field->setFileFilter(QStringLiteral("*.") + textureFormatExtensions(format), imageFormatLabel(format));
    configureTextureFileEdit(settings, field);
}

// This runs on every property change of the settings. The output-format combo is refilled before
// its value is selected, and dithering is filled only when the format offers dither types. The
// grid algorithm hides trim mode and extrude. A suggested save name is set only while the data
// file has no name and its type lists an extension; otherwise it is cleared.
void SimpleTextureSettings::updateFromSettings()
{
    const Settings &settings = *mSettings;
    const QList<SettingsBaseEnums::DitherType> ditherTypes = settings.availableDitherTypes();
    setRowVisible(mForm.mDitheringLabel, mForm.mDithering, !ditherTypes.isEmpty());
    if (!ditherTypes.isEmpty())
        fillDitherCombo(mForm.mDithering, ditherTypes, settings.ditherType());

    updateTextureFileNameConfig();

    const bool grid = settings.algorithmSettings()->algorithm() == AlgorithmSettings::Grid;
    setRowVisible(mForm.mTrimModeLabel, mForm.mTrimMode, !grid);
    setRowVisible(mForm.mExtrudeLabel, mForm.mExtrude, !grid);

    fillOutputFormatCombo(mForm.mPixelFormat, settings.availableOutputFormats(), settings.outputFormat());
    mForm.mTextureFile->setValue(settings.textureFileName());

    setComboBoxCurrentData(mForm.mTextureFormat, settings.textureFormatName());
    setComboBoxCurrentData(mForm.mPixelFormat, settings.outputFormatName());
    setComboBoxCurrentData(mForm.mDithering, settings.ditherTypeName());
    setComboBoxCurrentData(mForm.mMultiPackMode, settings.multiPackModeName());
    setComboBoxCurrentData(mForm.mAlgorithm, settings.algorithmSettings()->algorithmName());
    setComboBoxCurrentData(mForm.mTrimMode, settings.globalSpriteSettings()->trimModeName());
    mForm.mExtrude->setUnsignedValue(settings.globalSpriteSettings()->extrude());

    maxSizeChangedS(settings.maxTextureSize());

    if (settings.hasMainDataFile()) {
        const DataFilePtr main = settings.mainDataFile();
        mForm.mDataFile->setValue(main->name());
        const DataExporterInfo *info = settings.dataExporterInfo();
        const FileTypeInfo *kind = info ? info->fileTypeInfo(info->mainFileTypeName()) : nullptr;
        if (main->name().isEmpty() && kind && !kind->fileExtensions().isEmpty()) {
            mForm.mDataFile->setSuggestedSaveName(
                suggestedOutputPath(settings, mForm.mDataFile->lastDirectory(), kind->fileExtensions().first()));
        } else {
            mForm.mDataFile->setSuggestedSaveName(QString());
        }
    }

    const QString format = settings.dataFormat();
    // The content-protection row is shown only for the pvr3ccz texture format together with one of
    // the two data-format ids compared here.
    setRowVisible(mForm.mContentProtectionLabel, mForm.mContentProtection,
                  settings.textureFormat() == SettingsBaseEnums::pvr3ccz
                      && (format == QLatin1String("cocos2d") || format == QLatin1String("cocos2d-x")));
}

// A non-square size cannot be shown as a single value, so the box enters its two-number state:
// 2048 by 1024 shows "2048 x 1024". A square size clamps negative widths to 0 and leaves that
// state first.
void SimpleTextureSettings::maxSizeChangedS(QSize size)
{
    GUIntComboBox *box = mForm.mMaxSize;
    if (size.width() != size.height()) {
        box->setMultiState(true, QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
        return;
    }
    const uint side = uint(qMax(0, size.width()));
    if (box->isMultiState())
        box->setMultiState(false);
    box->setValue(side);
    // Leaving the two-number state clears the text, which setValue may not put back.
    if (box->currentText() != QString::number(side))
        box->setEditText(QString::number(side));
}

// The settings only get square sizes from this page.
void SimpleTextureSettings::maxSizeChanged(int size)
{
    mSettings->setMaxTextureSize(QSize(size, size));
}

// Input is ignored while the box shows two numbers or has validation errors. The text is trimmed
// and parsed as a decimal: " 3000 " writes 3000 by 3000. "0", "abc" and "3000000000" (above the
// int maximum 2147483647) write nothing.
void SimpleTextureSettings::maxSizeEditingFinished()
{
    GUIntComboBox *box = mForm.mMaxSize;
    if (box->isMultiState() || !GValidationState::hasNoErrors(box->validationStates()))
        return;
    bool ok = false;
    const uint value = box->currentText().trimmed().toUInt(&ok, 10);
    if (ok && value > 0 && value <= uint(std::numeric_limits<int>::max()))
        maxSizeChanged(int(value));
}

// Zero is the only value rejected here; the upper limit is enforced when editing finishes.
QList<GValidationState> SimpleTextureSettings::validateMaxSize(QWidget *, uint value)
{
    if (value == 0)
        return GValidationState::errorList(tr("Max size must be integer > 0"));
    return {};
}

// The window is passed as the parent for the controller's choice.
void SimpleTextureSettings::changeDataFormat()
{
    mController->chooseDataFormat(window(), true);
}

// The dialog is modal, lives on the stack, and writes every edit into the settings itself. After
// exec returns, the settings' change signals have already refreshed this page, so nothing is read
// back here.
void SimpleTextureSettings::scalingVariantsButtonClicked()
{
    ScalingVariantsDialog dialog(mForm.mMainPanel, mSettings);
    dialog.exec();
}
