#pragma once
// Number editors: a slider over a step table followed by a narrow text field. The slider's
// steps map to values through GIntEditRange or GDoubleEditRange, so one slider covers a wide
// span with a fine grain where it matters. The field accepts typed numbers (with an optional
// " %" in percent mode), turns reddish while its text is unusable and shows the stored value
// again when it loses focus. Only the user's moves, typing and keys emit valueChanged;
// setValue and setRange never do. User-interface thread only.

#include "qrv_tools/widgets/GEditRange.h"
#include "qrv_tools/widgets/GNumberValidator.h"
#include "qrv_tools/widgets/GPropertyWidget.h"

#include <QWidget>

class QLineEdit;
class QSlider;

class GNumberEdit : public QWidget, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPropertyWidget)
public:
    explicit GNumberEdit(QWidget *parent = nullptr);
    ~GNumberEdit() override;

    // Empties the text; value, range and slider stay (for editors of differing selections).
    void clearText();
    QLineEdit *lineEdit() const { return mLineEdit; }
    QSlider *slider() const { return mSlider; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    virtual void setValueFromSlider(int step) = 0;
    virtual void setValueFromText() = 0;
    virtual void updateText() = 0;
    virtual void stepUp() = 0;
    virtual void stepDown() = 0;
    virtual void pageStepUp() = 0;
    virtual void pageStepDown() = 0;

    void setStepCount(int count);
    // Recorded first, so the slider's own change signal is not taken for a user move.
    void setSliderPosition(int step);
    void updateStyleSheet();

    QLineEdit *mLineEdit;
    QSlider *mSlider;
    int mSliderPosition = -1;

private:
    void sliderMoved(int position);
};

class GIntEdit : public GNumberEdit
{
    Q_OBJECT
public:
    explicit GIntEdit(QWidget *parent = nullptr, bool percent = false, bool powerOfTwo = false);
    ~GIntEdit() override;

    // An empty range (a refused power-of-two range) is ignored.
    void setRange(const GIntEditRange &range);
    GIntEditRange range() const { return mRange; }
    // Clamped into the range; emits nothing and leaves a text being typed that already reads so.
    void setValue(int value);
    int value() const { return mValue; }
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;

signals:
    void valueChanged(int val);

public slots:
    void updateProperty(int value);
    void updateWidget(int value);

protected:
    void setValueFromSlider(int step) override;
    void setValueFromText() override;
    void updateText() override;
    void stepUp() override;
    void stepDown() override;
    void pageStepUp() override;
    void pageStepDown() override;

private:
    void stepBy(int delta);

    GIntValidator mValidator;
    GIntEditRange mRange;
    int mValue = 0;
    QString mSuffix;
};

class GDoubleEdit : public GNumberEdit
{
    Q_OBJECT
public:
    explicit GDoubleEdit(QWidget *parent = nullptr, bool percent = false);
    ~GDoubleEdit() override;

    void setRange(const GDoubleEditRange &range);
    GDoubleEditRange range() const { return mRange; }
    void setValue(double value);
    double value() const { return mValue; }
    // Never bound by itself: owners connect valueChanged.
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;

signals:
    void valueChanged(double val);

protected:
    void setValueFromSlider(int step) override;
    void setValueFromText() override;
    void updateText() override;
    void stepUp() override;
    void stepDown() override;
    void pageStepUp() override;
    void pageStepDown() override;

private:
    void stepBy(double delta);

    GDoubleValidator mValidator;
    GDoubleEditRange mRange;
    double mValue = 0.0;
    QString mSuffix;
};
