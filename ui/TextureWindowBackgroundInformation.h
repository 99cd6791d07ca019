#pragma once
// What the sheet editor shows while the project has no sprites: a grey radial background, a
// dashed rounded frame, an illustration, and a hint to drop sprites or the recent projects.
// The frame, spacing and illustration follow the widget's shorter side; the hint shrinks to
// the largest text that fits.

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStaticText>
#include <QSvgRenderer>
#include <QWidget>

class GRecentFileWidget;

class TextureWindowBackgroundInformation : public QWidget
{
    Q_OBJECT
public:
    explicit TextureWindowBackgroundInformation(QWidget *parent);
    ~TextureWindowBackgroundInformation() override;

    // From now on the hint text shows.
    void removeRecentFiles();

    QRect outerRect() const { return mOuterRect; }
    QRect innerRect() const { return mInnerRect; }
    int cornerRadius() const { return mCornerRadius; }
    int frameWidth() const { return mFrameWidth; }
    bool showsIllustration() const { return mShowIllustration; }
    QRect illustrationRect() const { return mIllustrationRect; }
    QString text() const { return mText.text(); }
    int baseline() const { return mBaseline; }
    int contentLeft() const { return mContentLeft; }
    GRecentFileWidget *recentFiles() const { return mRecentFiles; }

    void updateLayout(QSize size);
    QStaticText chooseText(QSize available) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void paintBackground(QPainter &painter);

    QSvgRenderer mIllustration;
    QSize mWidgetSize;
    QRect mOuterRect;
    QRect mInnerRect;
    int mCornerRadius = 0;
    int mFrameWidth = 0;
    bool mShowIllustration = false;
    QStaticText mText;
    QRect mIllustrationRect;
    int mBaseline = 0;
    int mContentLeft = 0;
    GRecentFileWidget *mRecentFiles = nullptr;
    bool mScreenShotMode = false;
};
