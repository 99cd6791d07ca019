#include "ui/SpriteSheetEditor.h"

#include "app/StyleSheets.h"
#include "exporters/DataExporterRegistry.h"
#include "hints/SettingsValidator.h"
#include "hints/UnityImporterCheck.h"
#include "hints/UsageHints.h"
#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/core/GSettingsBase.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/IssuesFromWebpageReceiver.h"
#include "qrv_tools/shell/ShellStyleSheets.h"
#include "qrv_tools/online/SplitTests.h"
#include "qrv_tools/widgets/GHelpZone.h"
#include "qrv_tools/widgets/GScrollingPage.h"
#include "qrv_tools/widgets/SplitterPaneFitter.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/Settings.h"
#include "settings/SpriteSheetMap.h"
#include "tracking/OnboardingTracker.h"
#include "ui/DisplayOutlinesButton.h"
#include "ui/LabelColumn.h"
#include "ui/SimpleTextureSettings.h"
#include "ui/SpriteSheetGraphicsView.h"
#include "ui/SpriteSheetScene.h"
#include "ui/StartupWidget.h"
#include "ui/StatusBar.h"
#include "ui/TextureSettings.h"
#include "ui/TextureWindowBackgroundInformation.h"
#include "ui/UiProjectController.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// Narrower than this the settings' labels and fields are no longer readable side by side.
constexpr int settingsMinimumWidth = 180;

// The help zone's boxes scroll once they would take more than this share of the sheet page's
// height, so that the sheet keeps room however many hints show at once.
constexpr double helpZoneHeightShare = 0.4;
// Below this height the zone's area shows no more than a line of text and its scroll bar.
constexpr int helpZoneMinimumLines = 3;

class HelpZoneScrollArea : public QScrollArea
{
public:
    explicit HelpZoneScrollArea(QWidget *page) : QScrollArea(page), mPage(page)
    {
        setObjectName(QStringLiteral("helpZoneScrollArea"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        // The boxes wrap their texts and stack their buttons in whatever width they get.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        page->installEventFilter(this);
    }

    // As tall as the boxes at this width: the page holds it to its share of the height.
    QSize sizeHint() const override
    {
        const QWidget *zone = widget();
        if (!zone)
            return QScrollArea::sizeHint();
        return {zone->sizeHint().width() + barWidth(), contentHeight()};
    }
    // As wide as the boxes need beside a vertical bar, so that scrolling never cuts them.
    QSize minimumSizeHint() const override
    {
        const QWidget *zone = widget();
        if (!zone)
            return QScrollArea::minimumSizeHint();
        const int lines = fontMetrics().lineSpacing() * helpZoneMinimumLines;
        return {zone->minimumSizeHint().width() + barWidth(), qMin(contentHeight(), lines)};
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mPage && event->type() == QEvent::Resize)
            setMaximumHeight(qMax(int(mPage->height() * helpZoneHeightShare), 0));
        return QScrollArea::eventFilter(watched, event);
    }
    // New or dismissed boxes ask for another height.
    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::viewportEvent(event);
    }
    // Wrapped at another width, the boxes need another height.
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }

private:
    int barWidth() const { return verticalScrollBar()->sizeHint().width(); }
    int contentHeight() const
    {
        const QWidget *zone = widget();
        const int width = qMax(this->width() - 2 * frameWidth(), zone->minimumSizeHint().width());
        return (zone->hasHeightForWidth() ? zone->heightForWidth(width) : zone->sizeHint().height()) + 2 * frameWidth();
    }

    QWidget *mPage;
};

// The settings column with the Export button under it. Where the window's screen leaves the
// column less than its page's minimum beside the sheet's, it asks for only that and its page
// scrolls sideways: the window never asks for more than the screen gives. QSplitter asks for
// this minimum afresh at each layout, so it follows the sheet's at once.
class SettingsColumnPane : public QWidget
{
public:
    SettingsColumnPane(QWidget *parent, std::function<int()> widest) : QWidget(parent), mWidest(std::move(widest)) {}
    void setExportButton(const QWidget *button) { mExportButton = button; }

    QSize minimumSizeHint() const override
    {
        QSize size = QWidget::minimumSizeHint();
        // Never narrower than the Export button, nor than a column that shows anything.
        int floor = settingsMinimumWidth;
        if (mExportButton && !mExportButton->isHidden())
            floor = qMax(floor, mExportButton->minimumSizeHint().width());
        size.setWidth(qMin(size.width(), qMax(mWidest(), floor)));
        return size;
    }

private:
    std::function<int()> mWidest;
    const QWidget *mExportButton = nullptr;
};

// QSplitter sums its panes' size hints only: a pane held wider by its minimum (the start
// screen) and the handles are left out. Counted, the window gives the editor the room its sheet
// and settings column ask for.
class EditorSplitter : public QSplitter
{
public:
    using QSplitter::QSplitter;
    QSize sizeHint() const override
    {
        QSize size = QSplitter::sizeHint();
        int width = 0;
        for (int i = 0; i < count(); ++i) {
            const QWidget *pane = widget(i);
            if (pane->isHidden())
                continue;
            width += std::max({pane->sizeHint().width(), pane->minimumSizeHint().width(), pane->minimumWidth()});
            if (i > 0)
                width += handle(i)->sizeHint().width();
        }
        size.setWidth(width);
        return size;
    }
};
} // namespace

SpriteSheetEditor::SpriteSheetEditor(QWidget *parent, UiProjectController *controller, StatusBar *statusBar)
    : QWidget(parent), mSplitter(new EditorSplitter(this)), mStatusBar(statusBar), mController(controller),
      mDragDrop(this, DragDropHelper::AnyExisting)
{
    const QSharedPointer<Settings> settings = controller->settings();
    mScene = new SpriteSheetScene(controller->presentationModel(), this);
    mView = new SpriteSheetGraphicsView(this, mScene, controller);
    connect(mScene, &SpriteSheetScene::resultShown, this, &SpriteSheetEditor::sheetShown);

    mSettingsStack = new QStackedWidget(this);
    mAdvancedSettings = new TextureSettings(mSettingsStack, controller);
    mSimpleSettings = new SimpleTextureSettings(mSettingsStack, controller);
    mVariantTabs = new QTabBar(this);

    mProjectIgnoreList.setSettings(settings);
    mHelpZone = new GHelpZone(this, &mProjectIgnoreList);
    auto *importerCheck = new UnityImporterCheck(settings, false);
    mHelpZone->addProvider(importerCheck);
    mWebIssues = new IssuesFromWebpageReceiver();
    mWebIssues->setIssuePostProcessor(importerCheck);
    mWebIssues->setSharedFormatCheck(
        [](const QString &exporter) { return DataExporterRegistry::instance()->isShippedWithProgram(exporter); });
    mHelpZone->addProvider(mWebIssues);
    mWebIssues->fetch(settings->dataFormat(), 2);
    mUsageHints = new UsageHints(settings);
    mHelpZone->addProvider(mUsageHints);
    mHelpZone->addProvider(new SettingsValidator(settings));

    mCenterStack = new QStackedWidget(this);
    auto *sheetPage = new QWidget(mCenterStack);
    auto *rightSide = new SettingsColumnPane(this, [this] {
        if (!mRoom)
            return int(QWIDGETSIZE_MAX);
        const QWidget *sheet = mSplitter->widget(0);
        const int handle = mSplitter->count() > 1 ? mSplitter->handle(1)->sizeHint().width() : 0;
        return mRoom() - qMax(sheet->minimumSizeHint().width(), sheet->minimumWidth()) - handle;
    });
    mRightSide = rightSide;
    createLayout(sheetPage, rightSide);
    rightSide->setExportButton(mExportButton);
    installWheelEater(mVariantTabs);

    connect(&mDragDrop, &DragDropHelper::filesDropped, this,
            [this](const QStringList &files) { mController->addFilesToCurrentSheet(files); });
    connect(mVariantTabs, &QTabBar::currentChanged, this, &SpriteSheetEditor::onTabChanged);
    connect(mSimpleSettings, &SimpleTextureSettings::showAdvancedSettings, this, &SpriteSheetEditor::showAdvancedSettings);
    connect(mAdvancedSettings, &TextureSettings::showSimpleSettings, this, &SpriteSheetEditor::showSimpleSettings);

    mStartupWidget = new StartupWidget();
    connect(mStartupWidget, &StartupWidget::addFiles, this,
            [this](const QStringList &files) { mController->addFilesToCurrentSheet(files); });
    connect(mStartupWidget, &StartupWidget::setExporter, this,
            [this](const QString &name, bool applyDefaults) { mController->setDataFormat(name, applyDefaults); });
    connect(mStartupWidget, &StartupWidget::showFrameworkSelector, this, &SpriteSheetEditor::showFrameworkSelector);
    connect(mStartupWidget, &StartupWidget::hideWidget, this, &SpriteSheetEditor::hideStartupScreen);
    connect(mController, &ProjectController::exporterChanged, this, &SpriteSheetEditor::hideStartupScreen);
    connect(settings->fileLists().data(), &GSerializable::propertyChanged, this, &SpriteSheetEditor::updateCenterWidget);
    connect(settings.data(), &Settings::onExporterChanged, this,
            [this] { mWebIssues->fetch(mController->settings()->dataFormat(), 2); });

    mBackgroundInformation = new TextureWindowBackgroundInformation(mCenterStack);
    mCenterStack->insertWidget(BackgroundPage, mBackgroundInformation);
    mCenterStack->insertWidget(StartScreenPage, mStartupWidget->createContainer(mCenterStack));
    // Only the page shown asks for width: hints waiting on the sheet page do not take it from
    // the settings column while the start screen or the empty page shows.
    letOnlyTheShownPageAskForWidth(mCenterStack);
    {
        GlobalSettings global;
        mShowStartScreen = global.lastExporter(QStringLiteral("spritesheet-only")) == QLatin1String("spritesheet-only")
                           && global.recentFileList().isEmpty();
    }
    updateCenterWidget();
}

// The start screen's container owns the view and deletes it.
SpriteSheetEditor::~SpriteSheetEditor() = default;

void SpriteSheetEditor::createLayout(QWidget *sheetPage, QWidget *rightSide)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(mSplitter);
    mSplitter->setOrientation(Qt::Horizontal);
    mSplitter->setObjectName(QStringLiteral("sheetEditorSplitter"));
    mSplitter->setChildrenCollapsible(false);
    setThemedStyleSheet(mSplitter, splitterStyleSheet, true);

    mCenterStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *pageLayout = new QVBoxLayout(sheetPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(mVariantTabs, 0);
    pageLayout->addWidget(mView, 100);
    // However many hints show, the sheet keeps most of the page: the boxes scroll.
    auto *helpScroll = new HelpZoneScrollArea(sheetPage);
    helpScroll->setWidget(mHelpZone);
    pageLayout->addWidget(helpScroll, 0);
    mCenterStack->insertWidget(SheetPage, sheetPage);
    mSplitter->addWidget(mCenterStack);

    auto *rightLayout = new QVBoxLayout(rightSide);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    mSettingsStack->addWidget(mSimpleSettings);
    mSettingsStack->addWidget(mAdvancedSettings);
    // On a small screen or at a large scale the settings scroll rather than push the window
    // past the screen; only the page shown asks for room.
    auto *settingsScroll = new GScrollingPage(mSettingsStack, rightSide);
    settingsScroll->setObjectName(QStringLiteral("settingsScrollArea"));
    // The column's minimum is the shown page's own: a fixed minimum width would stand in for it.
    settingsScroll->setNarrowestWidth(settingsMinimumWidth);
    // Where the window has room, the column takes the width at which no label wraps.
    settingsScroll->setWidthFromPageHint(true);
    // Narrower than the advanced page, the column scrolls it sideways in its own side bar, whose
    // vertical bar stays at the column's edge.
    settingsScroll->setScrollsWithin(mAdvancedSettings);
    const auto onlyShownPageCounts = [this] {
        for (int i = 0; i < mSettingsStack->count(); ++i) {
            QWidget *page = mSettingsStack->widget(i);
            const auto policy = page == mSettingsStack->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            page->setSizePolicy(policy, policy);
        }
    };
    connect(mSettingsStack, &QStackedWidget::currentChanged, this, onlyShownPageCounts);
    onlyShownPageCounts();
    rightLayout->addWidget(settingsScroll, 1);
    mExportButton = new QPushButton(QStringLiteral("  ") + tr("Export sprite sheet"), rightSide);
    mExportButton->setIcon(createSvgIcon(QStringLiteral(":qrv_icons/mw/download-white.svg")));
    mExportButton->setIconSize(QSize(18, 18));
    mExportButton->setObjectName(QStringLiteral("exportSpriteSheetButton"));
    mExportButton->setEnabled(false);
    mExportButton->hide();
    setThemedStyleSheet(mExportButton, accentButtonStyleSheet, true);
    rightLayout->addWidget(mExportButton, 0);
    mSplitter->addWidget(rightSide);
    mSplitter->setStretchFactor(0, 1);
    mSplitter->setStretchFactor(1, 0);

    // The column asks for the width of its shown page; the sheet gives way. Where the sheet has
    // room to spare, the column also shows its drop-downs' entries whole.
    const auto wanted = [rightSide] { return rightSide->sizeHint().width(); };
    const auto wished = [this, rightSide] {
        const LabelColumn *labels = isSimpleSettingsShown() ? mSimpleSettings->labelColumn() : mAdvancedSettings->labelColumn();
        return rightSide->sizeHint().width() + (labels ? labels->wholeEntriesExtraWidth() : 0);
    };
    mColumnFitter = new SplitterPaneFitter(mSplitter, rightSide, wanted, wished);
    connect(mSettingsStack, &QStackedWidget::currentChanged, this, [this] { mColumnFitter->schedule(true); });
}

void SpriteSheetEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The splitter has sizes only now; hidden, the editor cannot fit the column.
    mColumnFitter->schedule(false);
}

void SpriteSheetEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A column held back by a small window gets its width once the window has room.
    mColumnFitter->scheduleIfHeldBack();
}

void SpriteSheetEditor::setRoom(std::function<int()> room)
{
    mRoom = std::move(room);
    columnRoomChanged();
}

void SpriteSheetEditor::columnRoomChanged()
{
    mRightSide->updateGeometry();
}

void SpriteSheetEditor::setExportAction(QAction *action)
{
    mExportAction = action;
    mExportButton->setEnabled(action->isEnabled());
    connect(mExportButton, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, mExportButton, [this] {
        if (mExportAction)
            mExportButton->setEnabled(mExportAction->isEnabled());
    });
}

void SpriteSheetEditor::updateCenterWidget()
{
    if (!mController->settings()->hasInputFiles()) {
        mCenterStack->setCurrentIndex(mShowStartScreen ? StartScreenPage : BackgroundPage);
        return;
    }
    if (mExportButton->isHidden())
        mExportButton->show();
    mCenterStack->setCurrentIndex(SheetPage);
    mShowStartScreen = false;
    mBackgroundInformation->removeRecentFiles();
}

void SpriteSheetEditor::hideStartupScreen()
{
    mShowStartScreen = false;
    mBackgroundInformation->removeRecentFiles();
    updateCenterWidget();
}

void SpriteSheetEditor::onTabChanged(int index)
{
    const QVariant data = mVariantTabs->tabData(index);
    if (data.isValid())
        mController->presentationModel()->setSelectedVariant(data.toInt());
}

void SpriteSheetEditor::showAdvancedSettings()
{
    mSettingsStack->setCurrentWidget(mAdvancedSettings);
}

void SpriteSheetEditor::showSimpleSettings()
{
    mSettingsStack->setCurrentWidget(mSimpleSettings);
    mSimpleSettings->setFocus();
}

void SpriteSheetEditor::showFrameworkSelector()
{
    mController->chooseDataFormat(window(), false);
}

void SpriteSheetEditor::updateVariantTabs(const QList<bool> &used, const AutoSDSettingsList &variants)
{
    const int count = mVariantTabs->count();
    const QVariant previous = count > 0 ? mVariantTabs->tabData(mVariantTabs->currentIndex()) : QVariant();
    int tab = 0;
    const QSignalBlocker blocker(mVariantTabs);
    const auto &items = variants.items();
    for (int i = 0; i < items.size(); ++i) {
        if (i >= used.size() || !used.at(i))
            continue;
        const QString text = variantLabel(*items.at(i));
        if (tab >= mVariantTabs->count())
            mVariantTabs->addTab(text);
        else
            mVariantTabs->setTabText(tab, text);
        mVariantTabs->setTabData(tab, i);
        if (previous.isValid() && previous.toInt() == i)
            mVariantTabs->setCurrentIndex(tab);
        ++tab;
    }
    while (mVariantTabs->count() > tab)
        mVariantTabs->removeTab(mVariantTabs->count() - 1);
    const bool previousStillUsed = previous.isValid() && previous.toInt() >= 0 && previous.toInt() < used.size()
                                   && used.at(previous.toInt());
    if (mVariantTabs->count() > 0 && !previousStillUsed)
        onTabChanged(mVariantTabs->currentIndex());
    mVariantTabs->setVisible(mVariantTabs->count() > 1);
    applyVariantProblemMarks();
}

QString SpriteSheetEditor::variantLabel(const AutoSDSettings &variant)
{
    const QString percent = QString::number(variant.scale() * 100, 'g');
    if (variant.extension().isEmpty())
        return QStringLiteral("%1%").arg(percent);
    return QStringLiteral("%1%, %2").arg(percent, variant.extension());
}

void SpriteSheetEditor::markVariantProblems(const QStringList &problems)
{
    mVariantProblems = problems;
    applyVariantProblemMarks();
}

void SpriteSheetEditor::applyVariantProblemMarks()
{
    for (int tab = 0; tab < mVariantTabs->count(); ++tab) {
        const int variant = mVariantTabs->tabData(tab).toInt();
        const QString problem =
            variant >= 0 && variant < mVariantProblems.size() ? mVariantProblems.at(variant) : QString();
        mVariantTabs->setTabIcon(tab, problem.isEmpty() ? QIcon()
                                                        : createSvgIcon(QStringLiteral(":qrv_icons/small-colored/error.svg")));
        mVariantTabs->setTabToolTip(tab, problem);
    }
}

void SpriteSheetEditor::updateFromResult(PackedResult result)
{
    // Button first: listing every sprite sorts them all.
    if (mExportButton->isHidden() && !result.allSprites().isEmpty())
        mExportButton->show();
    mUsageHints->update(result);
    OnboardingTracker::trackPackerResult(this, result);
    mScene->showResultInSteps(result);
}

void SpriteSheetEditor::sheetShown(PackedResult result)
{
    mView->onSheetUpdated(result);
    if (mStatusBar)
        mStatusBar->setSheetMode(true, mScene->hasContent());
}

void SpriteSheetEditor::connectStatusBar()
{
    if (!mStatusBar)
        return;
    mView->connectZoomWidget(mStatusBar->zoomWidget());
    DisplayOutlinesButton *outlines = mStatusBar->displayOutlinesButton();
    mStatusBarConnections << connect(outlines, &DisplayOutlinesButton::toggled, mScene,
                                     &SpriteSheetScene::showPolygonOverlays);
    outlines->setChecked(mScene->polygonOverlaysVisible());
    mStatusBar->setSheetMode(true, mScene->hasContent());
}

void SpriteSheetEditor::disconnectStatusBar()
{
    if (!mStatusBar)
        return;
    mView->disconnectZoomWidget(mStatusBar->zoomWidget());
    for (const QMetaObject::Connection &c : std::as_const(mStatusBarConnections))
        disconnect(c);
    mStatusBarConnections.clear();
}

void SpriteSheetEditor::showStatus(const QString &text)
{
    if (mStatusBar)
        mStatusBar->showStatus(text, QIcon(), QString());
}

void SpriteSheetEditor::showOkStatus(const QString &text, const QString &toolTip)
{
    if (mStatusBar)
        mStatusBar->showStatus(text, createSvgIcon(QStringLiteral(":qrv_icons/small-colored/ok.svg")), toolTip);
}

void SpriteSheetEditor::showErrorStatus(const QString &text, const QString &toolTip)
{
    if (mStatusBar)
        mStatusBar->showStatus(text, createSvgIcon(QStringLiteral(":qrv_icons/small-colored/error.svg")), toolTip);
}

void SpriteSheetEditor::showWarningStatus(const QString &text, const QString &toolTip)
{
    if (mStatusBar)
        mStatusBar->showStatus(text, createSvgIcon(QStringLiteral(":qrv_icons/small-colored/warning.svg")), toolTip);
}

bool SpriteSheetEditor::isSimpleSettingsShown() const
{
    return mSettingsStack->currentWidget() == mSimpleSettings;
}

void SpriteSheetEditor::browseDataFile(const QString &kindName)
{
    mAdvancedSettings->browseDataFile(kindName);
}

void SpriteSheetEditor::browseTextureFile()
{
    mAdvancedSettings->browseTextureFile();
}

void SpriteSheetEditor::saveViewState(GSettingsBase &record) const
{
    record.setValue(QStringLiteral("zoom"), mView->zoomValue());
    record.setValue(QStringLiteral("autoFit"), mView->isAutoFit());
    record.setValue(QStringLiteral("displayOutlines"), mScene->polygonOverlaysVisible());
    mAdvancedSettings->saveState(record);
    record.setValue(QStringLiteral("showSimpleSettings"), isSimpleSettingsShown());
}

void SpriteSheetEditor::restoreViewState(GSettingsBase &record)
{
    const double zoom = record.value(QStringLiteral("zoom"), 1.0).toDouble();
    const bool autoFit = record.value(QStringLiteral("autoFit"), true).toBool();
    const bool outlines = record.value(QStringLiteral("displayOutlines"), false).toBool();
    mView->zoomTo(zoom, ZoomWidget::OriginViewCenter);
    mView->setAutoFit(autoFit);
    if (mStatusBar) {
        mStatusBar->zoomWidget()->setAutoFit(autoFit);
        mStatusBar->displayOutlinesButton()->setChecked(outlines);
    }
    mScene->showPolygonOverlays(outlines);
    mAdvancedSettings->restoreState(record);
    bool simpleDefault = true;
    auto *app = qobject_cast<GApplication *>(QCoreApplication::instance());
    if (app && app->isFirstStart())
        simpleDefault = splitTestGroup(QStringLiteral("ui mode")) == QLatin1String("simple");
    // The window restores its splitters after this; a column stored narrower than its page
    // needs is widened again once they are.
    mColumnFitter->schedule(true);
    if (record.value(QStringLiteral("showSimpleSettings"), simpleDefault).toBool())
        mSettingsStack->setCurrentWidget(mSimpleSettings);
    else
        mSettingsStack->setCurrentWidget(mAdvancedSettings);
}

void SpriteSheetEditor::dragEnterEvent(QDragEnterEvent *event)
{
    mDragDrop.dragEnterEvent(event);
}

void SpriteSheetEditor::dropEvent(QDropEvent *event)
{
    mDragDrop.dropEvent(event);
}
