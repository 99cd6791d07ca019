#pragma once
// A check box bound to a bool (or "true"/"false" text) property that validates its state through
// plugged-in callbacks, shows the messages in an icon just right of itself and writes the
// property only while no error stands. Partially checked writes true. The wheel is left to the
// parent. User-interface thread only.

#include "qrv_tools/widgets/GPopupIcon.h"
#include "qrv_tools/widgets/GPropertyWidget.h"
#include "qrv_tools/widgets/GValidationState.h"

#include <QCheckBox>
#include <QPointer>

class GPopupIcon;

class GCheckBox : public QCheckBox, public GPluggableIntValidator, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPluggableIntValidator GPropertyWidget)
public:
    explicit GCheckBox(QWidget *parent = nullptr);
    ~GCheckBox() override;

    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;
    void bindStringProperty(QObject *object, const char *propertyName, bool storeOnly = false);
    // Own messages followed by those from outside.
    GValidationStateList validationStates() const { return mValidationStates + mErrorStates; }
    GPopupIcon *popupIcon() const { return mPopupIcon; }

public slots:
    void setError(GValidationStateList list);
    void reValidate();
    void setValue(bool value);
    // Checked exactly for "true".
    void setValue(QString value);

protected slots:
    void updateProperty(Qt::CheckState value);

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateDisplay();
    void placeIcon();

    // Sits in the parent beside the box, so it may stick out of the box's own rectangle.
    QPointer<GPopupIcon> mPopupIcon;
    GValidationStateList mValidationStates;
    GValidationStateList mErrorStates;
};
