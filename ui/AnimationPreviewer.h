#pragma once
// The tool window that plays the selected sprites as an animation, with speed, play/pause,
// loop, background and zoom controls. One per main window, hidden until asked for.

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QRectF>

class AnimationPreviewScene;
class PresentationModel;
class QGraphicsView;
class QLabel;
class QPushButton;
class QSlider;

class AnimationPreviewer : public QDialog
{
    Q_OBJECT
public:
    AnimationPreviewer(QWidget *parent, PresentationModel *presentationModel);
    ~AnimationPreviewer() override;

    AnimationPreviewScene *scene() const { return mScene; }
    QGraphicsView *view() const { return mView; }
    int colorIndex() const { return mColorIndex; }
    // A stored index of any value, negative ones included, as one of the four backgrounds.
    static int wrapColorIndex(int index);

public slots:
    void animationRectChanged(QRectF animationRect);
    void animationPlaying(bool isPlaying);
    void animationChanged();
    void toggleLoop();
    void setZoom(int scale);
    void setBlack();
    void setWhite();
    void setCheckered();
    void setPink();
    void nextColor();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setBackground(int index);
    QIcon colorIcon(const QColor &color) const;

    QGraphicsView *mView = nullptr;
    AnimationPreviewScene *mScene = nullptr;
    QPushButton *mPlayButton = nullptr;
    QPushButton *mLoopButton = nullptr;
    QRectF mAnimationRect;
    QByteArray mGeometry;
    int mColorIndex = 0;
    QList<QColor> mColors;
    QPushButton *mBackgroundButton = nullptr;
    QLabel *mFpsLabel = nullptr;
    QPushButton *mZoomButton = nullptr;
    double mZoom = -1.0;
    int mMaxAnimationLength = 0;
    QSlider *mSpeedSlider = nullptr;
};
