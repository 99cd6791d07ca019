#include "ui/TextureSettings.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "settings/ProjectController.h"
#include "settings/Settings.h"
#include "tracking/OnboardingTracker.h"
#include "ui/LabelColumn.h"
#include "ui/SettingsBoxTools.h"
#include "ui/TextureSettingsDataFile.h"
#include "ui/TextureSettingsLayout.h"
#include "ui/TextureSettingsNormals.h"
#include "ui/TextureSettingsSprites.h"
#include "ui/TextureSettingsTextureFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

QString textureSettingsHeadingStyleSheet()
{
    if (ThemeColors::shade2.isEmpty())
        updateThemeColors();
    return QStringLiteral("QLabel { background: %1; padding:5px; border: 1px solid %2; border-left: 0; "
                          "border-right: 0; border-top: 0 }")
        .arg(ThemeColors::shade2, ThemeColors::shade4);
}

} // namespace

TextureSettings::TextureSettings(QWidget *parent, ProjectController *controller)
    : QWidget(parent), mController(controller), mSettings(controller->settings())
{
    setObjectName(QStringLiteral("TextureSettings"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    mSideBar = new GSideBar(this, false);
    setThemedStyleSheet(mSideBar, scrollAreaNoBorderStyleSheet);

    mDataFile = new TextureSettingsDataFile(mSideBar, controller);
    mTextureFile = new TextureSettingsTextureFile(mSideBar, controller);
    mLayout = new TextureSettingsLayout(mSideBar, controller);
    mSprites = new TextureSettingsSprites(mSideBar, controller);
    mNormals = new TextureSettingsNormals(mSideBar, mSettings);
    mLabelColumn = new LabelColumn(this, [this] {
        QList<QLabel *> labels;
        labels += collectFormLabels(mDataFile);
        labels += collectFormLabels(mSprites);
        labels += collectFormLabels(mLayout);
        labels += collectFormLabels(mTextureFile);
        labels += collectFormLabels(mNormals);
        return labels;
    });

    widenSpinBoxes(this);
    alignLabels();
    limitCheckBoxWidths(this);
    letFieldsGiveWay(this);
    // The data box rebuilds the option rows of each data format; new labels join the column.
    connect(mDataFile, &TextureSettingsDataFile::dynamicWidgetsUpdated, this, [this] {
        alignLabels();
        limitCheckBoxWidths(this);
        letFieldsGiveWay(this);
    });

    auto *heading = new QLabel(tr("Settings"), this);
    heading->setObjectName(QStringLiteral("settingsHeading"));
    setThemedStyleSheet(heading, textureSettingsHeadingStyleSheet);
    layout->addWidget(heading);
    layout->addWidget(mSideBar);

    auto *simpleButton = new QPushButton(tr("<< Basic settings"));
    simpleButton->setObjectName(QStringLiteral("simpleSettingsButton"));
    connect(simpleButton, &QPushButton::clicked, this, &TextureSettings::showSimpleSettings);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(20, 20, 20, 20);
    rowLayout->addWidget(simpleButton);
    rowLayout->addStretch(100);
    mSideBar->addBottomWidget(row);
    mSideBar->addStretch();

    copyLabelToolTipsToBuddies(this);
    alignLabels();
    upgradeDeprecatedExporterId();
    installAdvancedSettingsFilter(this);
}

TextureSettings::~TextureSettings()
{
    // Before the forms it watches: their teardown must not ask it to fit labels already gone.
    delete std::exchange(mLabelColumn, nullptr);
}

void TextureSettings::restoreState(GSettingsBase &settings)
{
    mSideBar->restoreState(settings);
}

void TextureSettings::saveState(GSettingsBase &settings) const
{
    mSideBar->saveState(settings);
}

void TextureSettings::browseDataFile(const QString &fileTypeName)
{
    mDataFile->browseDataFile(fileTypeName);
}

void TextureSettings::browseTextureFile()
{
    mTextureFile->browseTextureFile();
}

void TextureSettings::alignLabels()
{
    if (mLabelColumn)
        mLabelColumn->fit();
}

QSize TextureSettings::sizeHint() const
{
    const int extra = mLabelColumn ? mLabelColumn->unwrappedExtraWidth() : 0;
    return {minimumSizeHint().width() + extra, QWidget::sizeHint().height()};
}

void TextureSettings::upgradeDeprecatedExporterId()
{
    const QString oldId = mSettings->dataFormat();
    DataExporterRegistry *registry = DataExporterRegistry::instance();
    if (registry->ids().contains(oldId))
        return;
    const DataExporterInfo *info = registry->find(oldId);
    if (!info)
        return;
    if (oldId != QLatin1String("pixijs") && oldId != QLatin1String("godot3-spritesheet")) {
        QMessageBox box(QMessageBox::Information, tr("Exporter info upgraded"),
                        //: %1 is the old exporter id, %2 the new one; .mws is the project file type
                        tr("<p>The .mws uses the deprecated exporter id <tt>%1</tt> which is now converted to "
                           "the new id <tt>%2</tt></p><p>Just save the .mws file to avoid this information "
                           "message</p>")
                            .arg(oldId.toHtmlEscaped(), info->id().toHtmlEscaped()),
                        QMessageBox::Ok, this);
        box.exec();
    }
    mSettings->setDataFormat(info->id());
}
