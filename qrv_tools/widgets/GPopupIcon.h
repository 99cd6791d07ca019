#pragma once
// The validation icon beside a validating widget and its popup: the icon shows the most severe
// message that is not ignored; hovering it opens a frameless popup below it listing every
// message with its buttons. The popup stays 400 ms after the mouse leaves when it offers
// actions, so the user can reach them. User-interface thread only.

#include "qrv_tools/widgets/GValidationState.h"

#include <QBrush>
#include <QIcon>
#include <QPen>
#include <QTimer>
#include <QWidget>

class QVBoxLayout;

class GIconWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GIconWidget(QWidget *parent = nullptr);
    void setIcon(const QIcon &icon);
    QIcon icon() const { return mIcon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon mIcon;
};

class GFancyPopup : public QWidget
{
    Q_OBJECT
public:
    explicit GFancyPopup(QWidget *anchor);

    void showBelow(QPoint anchorTopLeftGlobal, QSize anchorSize);
    QWidget *contentWidget() const { return mContent; }
    void setContentLayout(QLayout *layout);
    void setBrush(const QBrush &brush) { mBrush = brush; }
    void setPen(const QPen &pen) { mPen = pen; }
    int arrowOffset() const { return mArrowOffset; }

signals:
    void enterWidget();
    void leaveWidget();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *mAnchor;
    QWidget *mContent;
    int mArrowOffset = 0;
    QBrush mBrush;
    QPen mPen;
};

class GValidatingPopup : public GFancyPopup
{
    Q_OBJECT
public:
    explicit GValidatingPopup(QWidget *parent);
    void setValidationStates(const QList<GValidationState> &states);
    void addItem(QWidget *item);
    void clear();
    QList<QWidget *> items() const { return mItems; }

signals:
    void revalidate();

private:
    QVBoxLayout *mLayout;
    QList<QWidget *> mItems;
};

class GPopupIconValidationBox : public QWidget
{
    Q_OBJECT
public:
    GPopupIconValidationBox(const GValidationState &state, GValidatingPopup *popup);

public slots:
    // Opens only http and https links.
    void linkActivated(const QString &url);

private:
    QWidget *mOwnerPopup;
};

class GPopupIcon : public GIconWidget
{
    Q_OBJECT
public:
    explicit GPopupIcon(QWidget *parent = nullptr);
    ~GPopupIcon() override;

    void setValidationStates(const QList<GValidationState> &states);
    void setErrorText(const QString &text);
    void setInfoText(const QString &key, const QString &text);
    void setWarningText(const QString &key, const QString &text);
    void showPopup();

    QList<GValidationState> validationStates() const { return mStates; }
    GValidatingPopup *popup() const { return mPopup; }
    QTimer *hideTimer() { return &mHideTimer; }

    static QIcon severityIcon(int severity);

signals:
    void revalidate();

public slots:
    void disableTimeout();
    void hideNow();
    void hideWithTimeout();
    void refilterValidationList();
    bool event(QEvent *event) override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    GValidatingPopup *mPopup = nullptr;
    QTimer mHideTimer;
    QList<GValidationState> mStates;
};
