#pragma once
// A short warning in a box over the window's centre area. Paints only the box and lets every
// mouse event through to the views below; shown by showWarning, hidden by hide().

#include <QWidget>

class WarningOverlayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WarningOverlayWidget(QWidget *parent);
    ~WarningOverlayWidget() override;

    QString message() const { return mMessage; }
    // The box for the current message and width, in widget coordinates.
    QRect boxRect() const;

public slots:
    void showWarning(QString msg);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString mMessage;
};
