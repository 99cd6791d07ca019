#pragma once
// Spin boxes and a slider for the settings forms. GSpinBox refuses decimal separators and shows
// validation messages inside the field (red text for errors, an icon at the right end);
// GSpinBoxInt, GSpinBoxUInt and GSliderUInt write every value change into the property they
// are bound to, and only into a property the bound object declares. GDoubleSpinBox always
// speaks the C locale and sizes itself from its text. None of them reacts to the mouse wheel,
// so a scrolling panel scrolls instead. GPlainDoubleSpinBox is Qt's own double spin box speaking
// the C locale too, for the property editors, whose owners eat its wheel events.
// User-interface thread only.

#include "qrv_tools/widgets/GPropertyWidget.h"
#include "qrv_tools/widgets/GValidationState.h"

#include <QDoubleSpinBox>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>

class GPopupIcon;

class GSpinBox : public QSpinBox, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPropertyWidget)
public:
    explicit GSpinBox(QWidget *parent = nullptr);
    ~GSpinBox() override;

    QSize sizeHint() const override;
    using QAbstractSpinBox::lineEdit;
    bool isValid() const { return mValid; }
    GPopupIcon *popupIcon() const { return mPopupIcon; }
    // A point or a comma is refused outright.
    QValidator::State validate(QString &input, int &pos) const override;

public slots:
    void setError(GValidationStateList list = GValidationStateList());

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Writes to a property the bound object declares, unless a value that cannot be shown
    // faithfully is on display.
    void writeProperty(int value);
    void applyTextMargin();

    GPopupIcon *mPopupIcon;
    bool mValid = true;
    bool mHoldWrite = false;
};

class GSpinBoxInt : public GSpinBox
{
    Q_OBJECT
public:
    explicit GSpinBoxInt(QWidget *parent = nullptr);
    ~GSpinBoxInt() override;
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;

protected slots:
    void updateProperty(int value);
};

class GSpinBoxUInt : public GSpinBox
{
    Q_OBJECT
public:
    explicit GSpinBoxUInt(QWidget *parent = nullptr);
    ~GSpinBoxUInt() override;
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;

public slots:
    // Values above 2147483647 show as 2147483647 and are not written back.
    void setUnsignedValue(uint value);

protected slots:
    void updateProperty(int value);
};

class GSliderUInt : public QSlider, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPropertyWidget)
public:
    explicit GSliderUInt(QWidget *parent = nullptr);
    ~GSliderUInt() override;
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;

public slots:
    // Values above 2147483647 stand at 2147483647 and are not written back.
    void setUnsignedValue(uint value);

protected slots:
    void updateProperty(int value);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    bool mHoldWrite = false;
};

class GDoubleSpinBox : public QDoubleSpinBox
{
public:
    explicit GDoubleSpinBox(QWidget *parent = nullptr);
    ~GDoubleSpinBox() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Also makes the widget's minimum size fit the new text.
    void setValueAndFitWidth(double value);
    // Both captures empty (nothing, "-", ".", "-."): Intermediate; more fraction digits than
    // the decimals: Intermediate, cut by fixup.
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QSize sizeForText(const QString &text) const;

    QRegularExpression mExpression;
};

// Writes and reads decimals as every number field of the program does, whatever the user's
// locale: a point, no group separators. A typed comma becomes a point rather than a separator
// of thousands that would turn 0,5 into 5.
class GPlainDoubleSpinBox : public QDoubleSpinBox
{
public:
    explicit GPlainDoubleSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
