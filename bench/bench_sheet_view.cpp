// The packed sheet on screen, on two real packing results: the 720-sprite corpus
// (MOSAICRY_CORPUS) and 5,000 seeded sprites. Measures rebuilding the sheet scene from a result,
// one redraw of the sheet view at fit zoom and at 100 %, selecting one sprite and then a whole
// sheet in the tree until the shapes are dimmed, and a settings change through the window's
// packing glue until the tree is synced and the scene rebuilt. The window is wired here as the
// main window wires it: tree and scene follow every preview job.
#include "packer/PackerJobListener.h"
#include "settings/IndividualSpriteSettingsMap.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "sprites/SpriteFileTreeModel.h"
#include "ui/DisplayOutlinesButton.h"
#include "ui/Global.h"
#include "ui/ItemSelectionModel.h"
#include "ui/PresentationModel.h"
#include "ui/SingleTexture.h"
#include "ui/SpriteShape.h"
#include "ui/SpriteSheetGraphicsView.h"
#include "ui/SpriteSheetScene.h"
#include "ui/SpriteSidebar.h"
#include "ui/SpriteTreeView.h"
#include "ui/StatusBar.h"
#include "ui/TreeItem.h"
#include "ui/TreeModel.h"
#include "ui/UiProjectController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <random>

namespace {

QTemporaryDir *gSheetViewDir = nullptr;

bool sheetBenchWait(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(10);
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QString corpusFolder()
{
    QString dir = qEnvironmentVariable("MOSAICRY_CORPUS");
    if (dir.isEmpty())
        dir = QStringLiteral("/work/corpus");
    return dir;
}

// 5,000 sprites of 8 to 48 pixels a side, each a rounded block in its own colour on a
// transparent border; seeded, so every run packs the same set.
QString seededFolder()
{
    const QString folder = gSheetViewDir->filePath(QStringLiteral("seeded"));
    if (QDir(folder).exists())
        return folder;
    QDir().mkpath(folder);
    std::mt19937 random(44);
    for (int i = 0; i < 5000; ++i) {
        const int w = 8 + int(random() % 41);
        const int h = 8 + int(random() % 41);
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(random() | 0xFF000000u));
        painter.drawRoundedRect(QRect(1, 1, w - 2, h - 2), 3, 3);
        painter.end();
        image.save(folder + QStringLiteral("/s%1.png").arg(i, 4, 10, QLatin1Char('0')));
    }
    return folder;
}

class SheetBenchWindow : public QWidget, public PackerJobListener
{
public:
    explicit SheetBenchWindow(const QString &folder) : controller(this)
    {
        SettingsReaderWriter::staticNew(controller.settings(), QStringLiteral("spritesheet-only"));
        controller.settings()->setMultiPackMode(SettingsBaseEnums::MultiPackAuto);
        controller.settings()->fileLists()->clear();
        controller.settings()->addFiles(QStringLiteral("sheet"), {folder});
        auto *column = new QVBoxLayout(this);
        auto *row = new QHBoxLayout;
        sidebar = new SpriteSidebar(this, &controller);
        scene = new SpriteSheetScene(controller.presentationModel(), this);
        view = new SpriteSheetGraphicsView(this, scene, &controller);
        statusBar = new StatusBar(this);
        row->addWidget(sidebar);
        row->addWidget(view, 1);
        column->addLayout(row, 1);
        column->addWidget(statusBar);
        view->connectZoomWidget(statusBar->zoomWidget());
        connect(statusBar->displayOutlinesButton(), &DisplayOutlinesButton::toggled, scene,
                &SpriteSheetScene::showPolygonOverlays);
        statusBar->setSheetMode(true, false);
        resize(1280, 800);
        show();
        global = std::make_unique<Global>(controller.presentationModel());
        global->addPackerListener(this);
        global->addPackerListener(statusBar);
        global->setRepackEnabled(true);
        global->rescanFilesAndRepackIfChanged();
        if (!sheetBenchWait([this] { return results > 0; }, 600000))
            qFatal("no packing result for %s", qPrintable(folder));
        sheetBenchWait([this] { return false; }, 200);
    }
    ~SheetBenchWindow() override { global->shutdownGlobal(); }

    void modelUpdated(SpriteFileTreeModel *model, int) override
    {
        QElapsedTimer clock;
        clock.start();
        model->updateIndividualSpriteSettings(*controller.settings());
        controller.presentationModel()->treeModel()->syncSpriteList(
            model, controller.settings()->individualSpriteSettings().data());
        ++syncs;
        uiNanoseconds += clock.nsecsElapsed();
    }
    void newResultAvailable(PackedResult res) override
    {
        QElapsedTimer clock;
        clock.start();
        result = res;
        controller.presentationModel()->treeModel()->checkPackedResult(res);
        scene->updateSpritesFromResult(res);
        view->onSheetUpdated(res);
        statusBar->setSheetMode(true, scene->hasContent());
        ++results;
        uiNanoseconds += clock.nsecsElapsed();
    }

    TreeItem *firstSprite() const
    {
        for (TreeItem *item : controller.presentationModel()->treeModel()->allItems())
            if (!item->isBranch())
                return item;
        return nullptr;
    }

    UiProjectController controller;
    SpriteSidebar *sidebar;
    SpriteSheetScene *scene;
    SpriteSheetGraphicsView *view;
    StatusBar *statusBar;
    std::unique_ptr<Global> global;
    PackedResult result;
    int syncs = 0;
    int results = 0;
    // Time spent in the window's own handlers of the job's notifications.
    qint64 uiNanoseconds = 0;
};

std::map<int, std::unique_ptr<SheetBenchWindow>> gSheetWindows;

// 0: the corpus, 1: 5,000 seeded sprites.
SheetBenchWindow &sheetWindow(benchmark::State &state)
{
    const int set = int(state.range(0));
    std::unique_ptr<SheetBenchWindow> &window = gSheetWindows[set];
    if (!window)
        window = std::make_unique<SheetBenchWindow>(set == 0 ? corpusFolder() : seededFolder());
    state.SetLabel(set == 0 ? "corpus 720" : "seeded 5000");
    state.counters["sprites"] = double(window->result.allSprites().size());
    state.counters["sheets"] = double(window->result.textures().size());
    return *window;
}

void BM_RebuildSceneFromResult(benchmark::State &state)
{
    SheetBenchWindow &window = sheetWindow(state);
    for (auto _ : state) {
        window.scene->updateSpritesFromResult(window.result);
        // The scene polishes its new items in the next event-loop pass, as in the window.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RebuildSceneFromResult)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RedrawView(benchmark::State &state)
{
    SheetBenchWindow &window = sheetWindow(state);
    window.controller.presentationModel()->selectionModel()->clear();
    const bool fit = state.range(1) == 0;
    if (fit) {
        window.view->fitInView();
    } else {
        window.view->zoomTo(1.0, ZoomWidget::OriginViewCenter);
        window.view->centerOn(window.scene->textures().value(0)->sceneBoundingRect().center());
    }
    state.counters["zoom %"] = window.view->zoomValue() * 100;
    for (auto _ : state)
        window.view->viewport()->repaint();
}
BENCHMARK(BM_RedrawView)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"set", "at100"})
    ->Unit(benchmark::kMillisecond);

void BM_SelectInTreeUntilDimmed(benchmark::State &state)
{
    SheetBenchWindow &window = sheetWindow(state);
    SpriteTreeView *tree = window.sidebar->treeView();
    TreeItem *target = state.range(1) == 0 ? window.firstSprite()
                                           : window.controller.presentationModel()->treeModel()->allItems().value(0);
    SpriteShape *other = nullptr;
    for (SpriteShape *shape : window.scene->allShapes())
        if (!target->isBranch() && shape->sourceNodeId() != target->nodeId()) {
            other = shape;
            break;
        }
    for (auto _ : state) {
        tree->selectionModel()->clear();
        tree->selectionModel()->select(target->index(), QItemSelectionModel::ClearAndSelect);
        if (other && other->opacity() != 0.4)
            state.SkipWithError("the other shapes are not dimmed");
    }
    state.counters["selected"] = double(window.scene->selectedItems().size());
}
BENCHMARK(BM_SelectInTreeUntilDimmed)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"set", "sheet"})
    ->Unit(benchmark::kMillisecond);

void BM_RepackAndShow(benchmark::State &state)
{
    SheetBenchWindow &window = sheetWindow(state);
    window.controller.presentationModel()->selectionModel()->clear();
    unsigned padding = window.controller.settings()->borderPadding();
    const qint64 uiBefore = window.uiNanoseconds;
    for (auto _ : state) {
        const int results = window.results;
        const int syncs = window.syncs;
        padding = padding == 2 ? 3 : 2;
        window.controller.settings()->setBorderPadding(padding);
        if (!sheetBenchWait([&] { return window.results > results && window.syncs > syncs; }, 600000))
            state.SkipWithError("no result after a settings change");
    }
    state.counters["tree+scene ms"] =
        benchmark::Counter(double(window.uiNanoseconds - uiBefore) / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RepackAndShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gSheetViewDir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gSheetWindows.clear();
    return 0;
}
