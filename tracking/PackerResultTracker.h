#pragma once
// Records what the user ends up with, not every background pack: the result a window shows is
// recorded once it has stayed for a second. The latest result also describes a publish.

#include "sprites/PackedResult.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class TrackingTimer;

class PackerResultTracker : public QObject
{
    Q_OBJECT
public:
    explicit PackerResultTracker(QWidget *window);

    void setResult(const PackedResult &result);
    PackedResult latestResult() const { return mLatestResult; }

private:
    void recordResult();

    QPointer<QWidget> mWindow;
    TrackingTimer *mTimer;
    PackedResult mLatestResult;
};
