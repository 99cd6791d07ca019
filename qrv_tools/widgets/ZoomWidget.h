#pragma once
// The zoom controls of a status bar: a percentage edit with slider, step buttons, 1:1, fit and
// the "Auto Zoom" switch, plus the four zoom shortcuts as actions for the owning window. It
// never touches a view; EditorGraphicsView::connectZoomWidget wires the two together.

#include <QList>
#include <QWidget>

class GIntEdit;
class QAction;
class GElidingCheckBox;
class QPushButton;

class ZoomWidget : public QWidget
{
    Q_OBJECT
public:
    enum ZoomOrigin { OriginMouse = 0, OriginViewCenter = 1 };
    Q_ENUM(ZoomOrigin)

    // The extended range lets the wheel and the edit go up to 5000 %.
    ZoomWidget(QWidget *parent, bool extendedRange);
    ~ZoomWidget() override;

    double zoomValue() const { return mZoom; }
    bool isAutoFit() const;
    void setAutoFitVisible(bool visible);
    // In the order zoom in, zoom out, 1:1, fit.
    void addShortcutActions(QWidget *widget);

    GIntEdit *zoomEdit() const { return mZoomEdit; }
    QList<QAction *> shortcutActions() const;

signals:
    void zoomScaleChanged(double zoomValue, ZoomWidget::ZoomOrigin origin = ZoomWidget::OriginViewCenter);
    void autoFitChanged(bool enabled);
    void fitInView();

public slots:
    // Shows a factor the view reports; emits nothing.
    void setZoom(double zoomValue);
    void setAutoFit(bool enabled);
    // The wheel delta of an Alt+wheel over the view.
    void mouseZoom(int delta);
    void zoomIn();
    void zoomOut();
    void zoom100();
    void zoomFit();

private slots:
    void sliderValueChanged(int value);

private:
    void uncheckAutoZoom();
    void showZoomInEdit(double zoom);
    void stepTo(double target);

    QList<double> mZoomSteps;
    double mZoom = 1.0;
    bool mUpdatingEdit = false;
    QAction *mZoomInAction = nullptr;
    QAction *mZoomOutAction = nullptr;
    QAction *mZoom100Action = nullptr;
    QAction *mZoomFitAction = nullptr;
    GIntEdit *mZoomEdit = nullptr;
    QPushButton *mZoomOutButton = nullptr;
    QPushButton *mZoomInButton = nullptr;
    QPushButton *mZoom100Button = nullptr;
    QPushButton *mZoomFitButton = nullptr;
    GElidingCheckBox *mAutoZoomCheckBox = nullptr;
};

Q_DECLARE_METATYPE(ZoomWidget::ZoomOrigin)
