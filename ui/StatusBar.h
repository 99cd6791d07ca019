#pragma once
// The status line of the main window (and of the image preview and splitter windows, which hide
// the outline box): zoom controls and the outline switch on the left; the icon and text of the
// last status and a busy spinner on the right. As a packer-job listener it shows every job's
// progress, warnings and errors and turns the spinner while the runner is busy.

#include "packer/PackerJobListener.h"

#include <QIcon>
#include <QList>
#include <QStatusBar>

class DisplayOutlinesButton;
class GSpinner;
class QLabel;
class ZoomWidget;

class StatusBar : public QStatusBar, public PackerJobListener
{
    Q_OBJECT
public:
    // The zoom shortcuts are added to parent, so they work anywhere in that window.
    explicit StatusBar(QWidget *parent);
    ~StatusBar() override;

    ZoomWidget *zoomWidget() const { return mZoomWidget; }
    DisplayOutlinesButton *displayOutlinesButton() const { return mDisplayOutlinesButton; }
    QLabel *textLabel() const { return mTextLabel; }
    QLabel *iconLabel() const { return mIconLabel; }
    GSpinner *spinner() const { return mSpinner; }
    QIcon statusIcon() const { return mStatusIcon; }

    // Dropped, not queued, while the text label is hidden (the sprite editor shows).
    void showStatus(const QString &text, const QIcon &icon, const QString &toolTip);
    // The sheet editor passes whether its scene holds items; the sprite editor passes
    // (false, true), which leaves the zoom controls alone.
    void setSheetMode(bool sheetMode, bool hasContent);
    void refreshStatusIcon();

    void activity(int level, const QString &message) override;
    void warning(const QString &message) override;
    void error(const QString &message) override;
    void jobStarted() override;
    void packerIdle() override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLeftWidgetsVisibility();
    void shareOutWidth();

    ZoomWidget *mZoomWidget;
    DisplayOutlinesButton *mDisplayOutlinesButton;
    QLabel *mTextLabel;
    QLabel *mIconLabel;
    QIcon mStatusIcon;
    GSpinner *mSpinner;
    bool mModeSet = false;
    bool mZoomWanted = true;
    bool mOutlinesButtonWanted = true;
    // Controls hidden for want of room, shown again once there is.
    QList<QWidget *> mGivenUp;
};
