#pragma once
// An 18 × 18 busy indicator that turns its image by 15 degrees every 33 ms.

#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class GSpinner : public QWidget
{
    Q_OBJECT
public:
    explicit GSpinner(QWidget *parent = nullptr);
    ~GSpinner() override;

    bool isRunning() const { return mTimer.isActive(); }
    int frame() const { return mFrame; }
    int frameCount() const { return int(mFrames.size()); }

public slots:
    // Keeps the current frame when already running.
    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int mFrame = 0;
    int mSpinnerSize = 18;
    QTimer mTimer;
    QList<QPixmap> mFrames;
};
