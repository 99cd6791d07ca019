/*
 * A tool dialog that puts an AnimationPreviewScene in a QGraphicsView above a row of controls:
 * speed slider with an FPS label, play/pause, loop, background menu and zoom menu. The scene's
 * signals drive the play icon, the view transform and the longest frame count seen while open. The
 * background is an index into four colours, saved in GlobalSettings on each choice and restored on
 * construction. The window geometry is saved on hide and restored on show, and hiding reports
 * usage metrics.
 */
#include "ui/AnimationPreviewer.h"

#include "qrv_tools/widgets/WindowScreenFit.h"

#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/online/Metrics.h"
#include "ui/AnimationPreviewScene.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

AnimationPreviewer::AnimationPreviewer(QWidget *parent, PresentationModel *presentationModel)
    : QDialog(parent)
{
    setWindowFlag(Qt::Tool);
    // Index 0 is transparent, which the scene and colorIcon both draw as a checkerboard.
    mColors = {QColor(0, 0, 0, 0), QColor(0, 0, 0, 255), QColor(255, 255, 255, 255), QColor(255, 0, 255, 255)};
    mScene = new AnimationPreviewScene(presentationModel, this);

    setWindowTitle(tr("Animation preview"));
    resize(500, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mView = new QGraphicsView(this);
    layout->addWidget(mView);
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(10, 10, 10, 10);
    controls->setSpacing(4);
    layout->addLayout(controls);

    controls->addWidget(new QLabel(tr("Speed"), this));
    mSpeedSlider = new QSlider(Qt::Horizontal, this);
    mSpeedSlider->setObjectName(QStringLiteral("speedSlider"));
    // 1 to 60 frames per second; the default of 5 matches the scene's starting 200 ms interval.
    mSpeedSlider->setRange(1, 60);
    mSpeedSlider->setValue(5);
    controls->addWidget(mSpeedSlider);
    //: Animation speed: %n frames per second
    mFpsLabel = new QLabel(tr("%n FPS", nullptr, mSpeedSlider->value()), this);
    mFpsLabel->setObjectName(QStringLiteral("fpsLabel"));
    connect(mSpeedSlider, &QSlider::valueChanged, mScene, &AnimationPreviewScene::speedChange);
    connect(mSpeedSlider, &QSlider::valueChanged, mFpsLabel,
            [this](int value) { mFpsLabel->setText(tr("%n FPS", nullptr, value)); });
    controls->addWidget(mFpsLabel);
    controls->addSpacing(20);

    mPlayButton = new QPushButton(createSvgIcon(QStringLiteral(":qrv_icons/player-controls/play.svg")), QString(), this);
    mPlayButton->setObjectName(QStringLiteral("playButton"));
    mPlayButton->setAutoDefault(false);
    mPlayButton->setFixedWidth(50);
    connect(mPlayButton, &QPushButton::clicked, mScene, &AnimationPreviewScene::togglePlay);
    controls->addWidget(mPlayButton);

    // The loop icon shows what a click switches to: 1x while the scene loops, which it does by
    // default.
    mLoopButton = new QPushButton(createSvgIcon(QStringLiteral(":qrv_icons/player-controls/1x.svg")), QString(), this);
    mLoopButton->setObjectName(QStringLiteral("loopButton"));
    mLoopButton->setAutoDefault(false);
    mLoopButton->setFixedWidth(50);
    connect(mLoopButton, &QPushButton::clicked, this, &AnimationPreviewer::toggleLoop);
    controls->addWidget(mLoopButton);

    mBackgroundButton = new QPushButton(colorIcon(mColors.at(0)), QString(), this);
    mBackgroundButton->setObjectName(QStringLiteral("backgroundButton"));
    mBackgroundButton->setAutoDefault(false);
    mBackgroundButton->setFixedWidth(50);
    auto *backgrounds = new QMenu(mBackgroundButton);
    //: A background of the animation preview
    backgrounds->addAction(colorIcon(mColors.at(0)), tr("checkered"), this, &AnimationPreviewer::setCheckered);
    //: A background of the animation preview
    backgrounds->addAction(colorIcon(mColors.at(1)), tr("black"), this, &AnimationPreviewer::setBlack);
    //: A background of the animation preview
    backgrounds->addAction(colorIcon(mColors.at(2)), tr("white"), this, &AnimationPreviewer::setWhite);
    //: A background of the animation preview
    backgrounds->addAction(colorIcon(mColors.at(3)), tr("pink"), this, &AnimationPreviewer::setPink);
    mBackgroundButton->setMenu(backgrounds);
    controls->addWidget(mBackgroundButton);

    // "Fit" and the factors read the same in every language.
    mZoomButton = new QPushButton(QStringLiteral("Fit"), this);
    mZoomButton->setObjectName(QStringLiteral("zoomButton"));
    mZoomButton->setAutoDefault(false);
    mZoomButton->setFixedWidth(50);
    auto *zooms = new QMenu(mZoomButton);
    // -1 stands for fitting the animation into the view.
    zooms->addAction(QStringLiteral("Fit"), this, [this] { setZoom(-1); });
    for (int factor : {1, 2, 4, 8, 16})
        zooms->addAction(QStringLiteral("%1x").arg(factor), this, [this, factor] { setZoom(factor); });
    mZoomButton->setMenu(zooms);
    controls->addWidget(mZoomButton);

    connect(mScene, &AnimationPreviewScene::animationPlaying, this, &AnimationPreviewer::animationPlaying);
    connect(mScene, &AnimationPreviewScene::animationRectChanged, this, &AnimationPreviewer::animationRectChanged);
    connect(mScene, &AnimationPreviewScene::animationChanged, this, &AnimationPreviewer::animationChanged);
    mView->setScene(mScene);

    // The stored index is wrapped so mColors.at never goes out of range.
    setBackground(wrapColorIndex(GlobalSettings().animationPerviewerBackgroundColorIndex()));
}

AnimationPreviewer::~AnimationPreviewer()
{
    // The view goes with the widgets; it must not paint a scene that is already gone.
    mView->setScene(nullptr);
}

// For -1, -1 % 4 is -1, plus 4 is 3, and 3 % 4 is 3; for 6 the result is 2.
int AnimationPreviewer::wrapColorIndex(int index)
{
    // Only a hand-edited store holds a negative index; C++'s % keeps the sign.
    return ((index % 4) + 4) % 4;
}

// An opaque colour gives a 24x24 swatch; a transparent one gives a 48x48 checkerboard of 24-pixel
// cells.
QIcon AnimationPreviewer::colorIcon(const QColor &color) const
{
    QImage image;
    if (color.alpha() != 0) {
        image = QImage(24, 24, QImage::Format_ARGB32);
        image.fill(color);
    } else {
        GlobalSettings settings;
        image = makeCheckerImage(24, QColor::fromRgba(settings.gridColor1()), QColor::fromRgba(settings.gridColor2()));
    }
    return QIcon(QPixmap::fromImage(image));
}

void AnimationPreviewer::setBackground(int index)
{
    mColorIndex = index;
    mScene->setBackgroundColor(mColors.at(index));
    mBackgroundButton->setIcon(colorIcon(mColors.at(index)));
    GlobalSettings().setAnimationPerviewerBackgroundColorIndex(index);
}

void AnimationPreviewer::setCheckered() { setBackground(0); }
void AnimationPreviewer::setBlack() { setBackground(1); }
void AnimationPreviewer::setWhite() { setBackground(2); }
void AnimationPreviewer::setPink() { setBackground(3); }
// From index 3 this wraps back to 0.
void AnimationPreviewer::nextColor() { setBackground((mColorIndex + 1) % int(mColors.size())); }

void AnimationPreviewer::setZoom(int scale)
{
    mZoomButton->setText(scale == -1 ? QStringLiteral("Fit") : QStringLiteral("%1x").arg(scale));
    mZoom = scale;
    // Re-applies the layout with the last known rect so the new zoom takes effect at once.
    animationRectChanged(mAnimationRect);
}

void AnimationPreviewer::animationRectChanged(QRectF animationRect)
{
    mAnimationRect = animationRect;
    // A fixed zoom scales the view and tells the scene, so the empty text is scaled back to its
    // screen size.
    if (mZoom != -1.0) {
        mView->setTransform(QTransform::fromScale(mZoom, mZoom));
        mScene->setScale(mZoom);
    } else {
        mView->fitInView(animationRect, Qt::KeepAspectRatio);
        const QTransform t = mView->transform();
        // Fitting never magnifies: for a 32x32 sprite the fit scale would exceed 1, so the view
        // goes back to 1:1.
        if (qMax(t.m11(), t.m22()) > 1.0) {
            mView->setTransform(QTransform());
            mScene->setScale(1);
        }
    }
    mView->centerOn(animationRect.center());
}

void AnimationPreviewer::animationPlaying(bool isPlaying)
{
    mPlayButton->setIcon(createSvgIcon(isPlaying ? QStringLiteral(":qrv_icons/player-controls/pause.svg")
                                                 : QStringLiteral(":qrv_icons/player-controls/play.svg")));
}

void AnimationPreviewer::toggleLoop()
{
    if (mScene->isLooping()) {
        mLoopButton->setIcon(createSvgIcon(QStringLiteral(":qrv_icons/player-controls/loop.svg")));
        mScene->setLoop(false);
    } else {
        mLoopButton->setIcon(createSvgIcon(QStringLiteral(":qrv_icons/player-controls/1x.svg")));
        mScene->setLoop(true);
        // Play is needed because a run without looping may already have stopped the timer.
        mScene->play();
    }
}

void AnimationPreviewer::animationChanged()
{
    // Keeps the longest frame count seen since the dialog was last shown.
    mMaxAnimationLength = qMax(mMaxAnimationLength, mScene->frameCount());
}

void AnimationPreviewer::keyPressEvent(QKeyEvent *event)
{
    // Passing on to QWidget rather than QDialog skips the dialog's own Escape handling; the hide
    // above closes the window.
    if (event->key() == Qt::Key_Escape)
        hide();
    QWidget::keyPressEvent(event);
}

void AnimationPreviewer::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A new view size changes the fit, so the layout is recomputed.
    animationRectChanged(mAnimationRect);
}

void AnimationPreviewer::showEvent(QShowEvent *event)
{
    // Not the dialog's handling: that would centre the window over the main window each time.
    QWidget::showEvent(event);
    animationRectChanged(mAnimationRect);
    // Empty only before the first hide has saved a geometry.
    if (!mGeometry.isEmpty())
        restoreGeometry(mGeometry);
    else
        placeWindowOnScreen(this, size()); // the first time, as a new window
    // Counting starts again with each showing.
    mMaxAnimationLength = mScene->frameCount();
}

void AnimationPreviewer::hideEvent(QHideEvent *event)
{
    mGeometry = saveGeometry();
    // Shown again, it comes back here rather than where a new window goes.
    setShownWhereTheUserLeftIt(this, true);
    // Usage is counted only when an animation of more than one frame was previewed; the close
    // event is tracked every time.
    if (mMaxAnimationLength > 1) {
        const int count = GlobalSettings().incrementUsageStatistic(QStringLiteral("animationPreview"));
        Metrics::trackProperty(QStringLiteral("usage count: animation preview"), count);
    }
    Metrics::track(QStringLiteral("animation preview closed"),
                   {{QStringLiteral("max animation length"), mMaxAnimationLength}});
    QDialog::hideEvent(event);
}
