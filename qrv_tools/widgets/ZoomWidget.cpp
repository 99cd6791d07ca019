#include "ZoomWidget.h"

#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/widgets/GElidingCheckBox.h"
#include "qrv_tools/widgets/GElidingLabel.h"
#include "qrv_tools/widgets/GNumberEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>

ZoomWidget::ZoomWidget(QWidget *parent, bool extendedRange) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);

    // On a small screen at a large scale the texts give way, ending in "…", rather than push
    // the window past the screen; the whole text is in their tool tips then.
    auto *label = new GElidingLabel(tr("Zoom:"), this);
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    layout->addWidget(label);

    mZoomEdit = new GIntEdit(this, true, false);
    // Narrower than its natural width on a small screen rather than widen the window.
    mZoomEdit->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    mZoomEdit->slider()->setMinimumWidth(40);
    layout->addWidget(mZoomEdit);

    const auto makeButton = [this, layout](const char *icon, const char *name, const QString &accessibleName) {
        auto *button = new QPushButton(createSvgIcon(QString::fromLatin1(icon)), QString(), this);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMaximumWidth(32);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(accessibleName);
        layout->addWidget(button);
        return button;
    };
    mZoomOutButton = makeButton(":qrv_icons/small/zoom-minus.svg", "zoomOut", tr("Zoom Out"));
    mZoomInButton = makeButton(":qrv_icons/small/zoom-plus.svg", "zoomIn", tr("Zoom In"));
    //: Button: shows the sheet at its actual size
    mZoom100Button = makeButton(":qrv_icons/small/zoom-1.svg", "zoom100", tr("Zoom 1:1"));
    //: Button: zooms so the whole sheet fits the view
    mZoomFitButton = makeButton(":qrv_icons/small/zoom-fit.svg", "zoomFit", tr("Zoom Fit"));

    //: Check box: keeps the whole sheet fitted into the view
    mAutoZoomCheckBox = new GElidingCheckBox(tr("Auto Zoom"), this);
    mAutoZoomCheckBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    layout->addWidget(mAutoZoomCheckBox);

    mZoomSteps = {0.1, 0.2, 0.25, 0.33, 0.5, 0.75, 1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    if (extendedRange)
        mZoomSteps << 15 << 20 << 25 << 30 << 40 << 50;

    // The segmented slider spends its first quarter below 110 %, where most zooming happens.
    const GIntEditRange range = extendedRange
        ? GIntEditRange(10, 5000, 4, 20, 25, 50, 100)
        : GIntEditRange(int(mZoomSteps.constFirst() * 100), 100, int(mZoomSteps.constLast() * 100));
    mZoomEdit->setRange(range);
    mZoomEdit->setMaximumWidth(300);
    mZoomEdit->setValue(100);

    connect(mZoomEdit, &GIntEdit::valueChanged, this, &ZoomWidget::sliderValueChanged);
    connect(mZoomInButton, &QPushButton::clicked, this, &ZoomWidget::zoomIn);
    connect(mZoomOutButton, &QPushButton::clicked, this, &ZoomWidget::zoomOut);
    connect(mZoom100Button, &QPushButton::clicked, this, &ZoomWidget::zoom100);
    connect(mZoomFitButton, &QPushButton::clicked, this, &ZoomWidget::zoomFit);
    connect(mAutoZoomCheckBox, &QCheckBox::toggled, this, &ZoomWidget::autoFitChanged);

    const QString ctrl = QStringLiteral("Ctrl");
    // The tooltip is a table of shortcuts: a key or mouse action, then what it does.
    const QString toolTip = QStringLiteral("<table><tr><td><b>")
        //: Heading in the tooltip that lists the zoom shortcuts
        + tr("Zoom") + QStringLiteral("</b></td><td></td></tr><tr><td>")
        + ctrl + QStringLiteral(" +</td><td>&nbsp;&nbsp;")
        //: Zoom shortcuts tooltip: what Ctrl + does (zoom in)
        + tr("in") + QStringLiteral("</td></tr><tr><td>")
        + ctrl + QStringLiteral(" -</td><td>&nbsp;&nbsp;")
        //: Zoom shortcuts tooltip: what Ctrl - does (zoom out)
        + tr("out") + QStringLiteral("</td></tr><tr><td>")
        + ctrl + QStringLiteral(" 0</td><td>&nbsp;&nbsp;")
        //: Zoom shortcuts tooltip: what Ctrl 0 does (fit the sheet into the view)
        + tr("fit") + QStringLiteral("</td></tr><tr><td>")
        + ctrl + QStringLiteral(" 1</td><td>&nbsp;&nbsp;1:1</td></tr><tr><td>")
        + QStringLiteral("Alt") + QStringLiteral("+")
        //: The mouse wheel, in the key combination Alt+Wheel
        + tr("Wheel") + QStringLiteral("</td><td>&nbsp;&nbsp;")
        //: Zoom shortcuts tooltip: what Alt+Wheel does (zoom smoothly in and out)
        + tr("continuous")
        + QStringLiteral("</td></tr><tr><td></td><td></td></tr><tr><td><b>")
        //: Heading in the tooltip: shortcuts that move (pan) the view
        + tr("Pan")
        + QStringLiteral("</b></td><td></td></tr><tr><td>")
        //: The space bar key, in the combination Space + Drag
        + tr("Space") + QStringLiteral(" + ")
        //: Dragging with the mouse, in the combination Space + Drag
        + tr("Drag")
        + QStringLiteral("</td><td>&nbsp;&nbsp;")
        //: Zoom shortcuts tooltip: what Space + Drag does
        + tr("pan view") + QStringLiteral("</td></tr></table>");
    setToolTip(toolTip);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setToolTip(toolTip);

    mZoomInAction = new QAction(tr("Zoom In"), this);
    mZoomInAction->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(QStringLiteral("Ctrl+="))});
    connect(mZoomInAction, &QAction::triggered, this, &ZoomWidget::zoomIn);
    mZoomOutAction = new QAction(tr("Zoom Out"), this);
    mZoomOutAction->setShortcuts(QKeySequence::ZoomOut);
    connect(mZoomOutAction, &QAction::triggered, this, &ZoomWidget::zoomOut);
    mZoom100Action = new QAction(tr("Zoom 1:1"), this);
    mZoom100Action->setShortcut(QKeySequence(QStringLiteral("Ctrl+1")));
    connect(mZoom100Action, &QAction::triggered, this, &ZoomWidget::zoom100);
    mZoomFitAction = new QAction(tr("Zoom Fit"), this);
    mZoomFitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    connect(mZoomFitAction, &QAction::triggered, this, &ZoomWidget::zoomFit);
}

ZoomWidget::~ZoomWidget() = default;

bool ZoomWidget::isAutoFit() const
{
    return mAutoZoomCheckBox->isChecked();
}

void ZoomWidget::setAutoFitVisible(bool visible)
{
    mAutoZoomCheckBox->setVisible(visible);
}

QList<QAction *> ZoomWidget::shortcutActions() const
{
    return {mZoomInAction, mZoomOutAction, mZoom100Action, mZoomFitAction};
}

void ZoomWidget::addShortcutActions(QWidget *widget)
{
    widget->addActions(shortcutActions());
}

void ZoomWidget::showZoomInEdit(double zoom)
{
    mUpdatingEdit = true;
    mZoomEdit->setValue(int(zoom * 100));
    mUpdatingEdit = false;
}

void ZoomWidget::setZoom(double zoomValue)
{
    if (zoomValue == mZoom)
        return;
    mZoom = zoomValue;
    showZoomInEdit(zoomValue);
}

void ZoomWidget::setAutoFit(bool enabled)
{
    mAutoZoomCheckBox->setChecked(enabled);
}

void ZoomWidget::uncheckAutoZoom()
{
    if (mAutoZoomCheckBox->isChecked())
        mAutoZoomCheckBox->setChecked(false);
}

void ZoomWidget::stepTo(double target)
{
    if (target != mZoom) {
        mZoom = target;
        showZoomInEdit(target);
    }
    emit zoomScaleChanged(target, OriginViewCenter);
}

// The steps are compared with the shown percentage, not with mZoom, so that after a fit to
// 33.7 % the next step in is 50 % rather than 33 %.
void ZoomWidget::zoomIn()
{
    const double shown = mZoomEdit->value() / 100.0;
    uncheckAutoZoom();
    for (double step : std::as_const(mZoomSteps)) {
        if (step > shown) {
            stepTo(step);
            return;
        }
    }
}

void ZoomWidget::zoomOut()
{
    const double shown = mZoomEdit->value() / 100.0;
    uncheckAutoZoom();
    double target = mZoomSteps.constFirst();
    for (double step : std::as_const(mZoomSteps)) {
        if (step < shown)
            target = step;
    }
    stepTo(target);
}

void ZoomWidget::zoom100()
{
    uncheckAutoZoom();
    stepTo(1.0);
}

void ZoomWidget::zoomFit()
{
    emit fitInView();
}

void ZoomWidget::mouseZoom(int delta)
{
    uncheckAutoZoom();
    double f = delta > 0 ? mZoom * (1.0 + delta / 800.0) : mZoom / (1.0 - delta / 800.0);
    f = qMax(qMin(f, mZoomSteps.constLast()), mZoomSteps.constFirst());
    // A continuous zoom that crosses 1:1 lands there first.
    if ((mZoom < 1.0 && f > 1.0) || (mZoom > 1.0 && f < 1.0))
        f = 1.0;
    if (f != mZoom) {
        mZoom = f;
        showZoomInEdit(f);
    }
    emit zoomScaleChanged(mZoom, OriginMouse);
}

void ZoomWidget::sliderValueChanged(int value)
{
    if (mUpdatingEdit)
        return;
    uncheckAutoZoom();
    mZoom = value / 100.0;
    emit zoomScaleChanged(value / 100.0, OriginViewCenter);
}
