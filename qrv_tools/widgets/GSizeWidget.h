#pragma once
// Compound editors: GSizeWidget edits a width × height pair in two editable number boxes with
// power-of-two presets (optionally square, optionally allowing empty sides that stand for -1)
// and writes a QSize property; GScaleWidget edits a positive scale factor with a range check
// and a preset menu and writes a double property; GPointEditWidget edits an x/y pair.
// User-interface thread only.

#include "qrv_tools/widgets/GPropertyWidget.h"
#include "qrv_tools/widgets/GValidationState.h"

#include <QLocale>
#include <QPointF>
#include <QSize>
#include <QWidget>

class GDoubleSpinBox;
class GImageButton;
class GIntComboBox;
class GPopupIcon;
class QDoubleValidator;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;

class GSizeWidget : public QWidget, public GPluggableSizeValidator, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPluggableSizeValidator GPropertyWidget)
public:
    explicit GSizeWidget(QWidget *parent = nullptr);
    ~GSizeWidget() override;

    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;
    GIntComboBox *widthBox() const { return mWidthBox; }
    GIntComboBox *heightBox() const { return mHeightBox; }
    GPopupIcon *popupIcon() const { return mPopupIcon; }
    bool isSquared() const { return mSquared; }

signals:
    void sizeChanged(QSize size);

public slots:
    // Fills the boxes without announcing or writing anything.
    void setValue(QSize p);
    void coordinateChanged();
    void setError(GValidationStateList error = GValidationStateList());
    void setWidthError(GValidationStateList error = GValidationStateList());
    void setHeightError(GValidationStateList error = GValidationStateList());
    void setWidthEnabled(bool enabled);
    void setHeightEnabled(bool enabled);
    void setWidthVisible(bool visible);
    void setHeightVisible(bool visible);
    void setAllowEmpty(bool allow);
    void setHeight(int value);
    void setWidth(int value);
    void validate();
    void setSquared(bool squared);
    void reValidate();

private:
    GValidationStateList checkCoordinate(QWidget *sender, int value);

    GIntComboBox *mWidthBox;
    GIntComboBox *mHeightBox;
    GPopupIcon *mPopupIcon;
    QHBoxLayout *mLayout;
    QLabel *mTimesLabel;
    bool mAllowEmpty = false;
    bool mIgnoreChanges = false;
    bool mSquared = false;
};

class GScaleWidget : public QWidget, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPropertyWidget)
public:
    explicit GScaleWidget(QWidget *parent = nullptr);
    ~GScaleWidget() override;

    // NaN while the text is not a number.
    double value() const;
    void setRange(double bottom, double top);
    void addPreset(const QString &text, double value);
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;
    QLineEdit *lineEdit() const { return mLineEdit; }
    QMenu *menu() const { return mMenu; }
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void valueChanged(double value);

public slots:
    void setValue(double value);

private:
    void textChanged();
    bool inRange(double x) const;
    void showValidity();

    QLineEdit *mLineEdit;
    GImageButton *mMenuButton;
    QDoubleValidator *mValidator;
    QLocale mLocale;
    QMenu *mMenu;
};

class GPointEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GPointEditWidget(QWidget *parent = nullptr);
    ~GPointEditWidget() override;
    GDoubleSpinBox *xSpinBox() const { return mXSpinBox; }
    GDoubleSpinBox *ySpinBox() const { return mYSpinBox; }

signals:
    void pointChanged(QPointF p);

public slots:
    // Announces once per changed coordinate.
    void setPointF(QPointF p);
    void coordinateChanged();

private:
    GDoubleSpinBox *mYSpinBox;
    GDoubleSpinBox *mXSpinBox;
};
