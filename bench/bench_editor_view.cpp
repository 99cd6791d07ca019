// The sheet view's costs with thousands of sprites: 5,000 selectable pixmap items on
// checkerboard sheets, one rubber-band move in SelectMode, and one paint of the viewport when
// zoomed out (everything visible) and zoomed in (a few sprites, crisp pixels). Offscreen.

#include "qrv_tools/widgets/CheckeredBackgroundRect.h"
#include "qrv_tools/widgets/EditorGraphicsView.h"
#include "qrv_tools/widgets/EditorScene.h"
#include "qrv_tools/widgets/GGraphicsPixmapItem.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointingDevice>

#include <memory>

namespace {

constexpr int benchSpriteCount = 5000;
constexpr int benchSheetCount = 5;
constexpr int benchSpritesPerRow = 32;
constexpr int benchSpritePitch = 40;

QPixmap benchSpritePixmap(int index)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv((index * 37) % 360, 200, 230));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 28, 28);
    return QPixmap::fromImage(image);
}

struct SheetViewFixture
{
    SheetViewFixture()
    {
        view = std::make_unique<EditorGraphicsView>(nullptr, false);
        const int perSheet = benchSpriteCount / benchSheetCount;
        const int rows = (perSheet + benchSpritesPerRow - 1) / benchSpritesPerRow;
        const QSize sheetSize(benchSpritesPerRow * benchSpritePitch, rows * benchSpritePitch);
        QList<QPixmap> pixmaps;
        for (int i = 0; i < 16; ++i)
            pixmaps << benchSpritePixmap(i);
        for (int s = 0; s < benchSheetCount; ++s) {
            auto *sheet = new CheckeredBackgroundRect(sheetSize, 8);
            sheet->setPos(s * (sheetSize.width() + 40), 0);
            scene.addItem(sheet);
            for (int i = 0; i < perSheet; ++i) {
                auto *sprite = new GGraphicsPixmapItem(sheet);
                sprite->setPixmap(pixmaps.at(i % pixmaps.size()));
                sprite->setFlag(QGraphicsItem::ItemIsSelectable);
                sprite->setPos((i % benchSpritesPerRow) * benchSpritePitch + 4, (i / benchSpritesPerRow) * benchSpritePitch + 4);
            }
        }
        scene.setSceneRect(scene.itemsBoundingRect());
        view->setScene(&scene);
        view->setInteractionMode(EditorGraphicsView::SelectMode);
        view->resize(1280, 800);
        view->show();
        QApplication::processEvents();
    }

    void sendMouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(pos), QPointF(view->viewport()->mapToGlobal(pos)), button, buttons,
                          Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        QApplication::sendEvent(view->viewport(), &event);
    }

    EditorScene scene;
    std::unique_ptr<EditorGraphicsView> view;
};

void BM_RubberBandMoveSelectMode(benchmark::State &state)
{
    SheetViewFixture fixture;
    fixture.view->fitInView();
    fixture.view->zoomTo(fixture.view->transform().m11(), ZoomWidget::OriginViewCenter);
    const QPoint from(5, 5);
    const QPoint ends[2] = {QPoint(640, 400), QPoint(1000, 700)};
    fixture.sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    int i = 0;
    for (auto _ : state) {
        fixture.sendMouse(QEvent::MouseMove, ends[i++ % 2], Qt::NoButton, Qt::LeftButton);
        benchmark::DoNotOptimize(fixture.scene.selectedItems().size());
    }
    state.counters["selected"] = double(fixture.scene.selectedItems().size());
    fixture.sendMouse(QEvent::MouseButtonRelease, ends[(i + 1) % 2], Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_RubberBandMoveSelectMode)->Unit(benchmark::kMillisecond);

void BM_PaintAtZoom(benchmark::State &state)
{
    SheetViewFixture fixture;
    const double zoom = state.range(0) / 100.0;
    fixture.view->zoomTo(zoom, ZoomWidget::OriginViewCenter);
    fixture.view->centerOn(fixture.scene.sceneRect().center());
    QImage target(fixture.view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fixture.view->viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["zoom"] = zoom;
}
BENCHMARK(BM_PaintAtZoom)->Arg(25)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
