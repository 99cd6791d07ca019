#pragma once
// Single-line editors that validate their text on every change: red text while invalid, a
// validation icon inside the right end, and (GLineEdit) the text written to a bound QString
// property only while it is valid. Each class builds on the one before. User-interface thread
// only.

#include "qrv_tools/widgets/GPropertyWidget.h"
#include "qrv_tools/widgets/GValidationState.h"

#include <QColor>
#include <QLineEdit>

class GPopupIcon;

struct GBaseValidatingLineEditData
{
    QColor normalColor;
    QColor errorColor = Qt::red;
    int validState = 1;
    QList<GValidationState> states;
    QString initialText;
    bool forceUpdate = true;
};

class GBaseValidatingLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString initialText READ initialText WRITE setInitialTextProperty)
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor)
public:
    enum ValidState { StateInvalid = 0, StateInitial = 1, StateWarnings = 2, StateValid = 3 };

    explicit GBaseValidatingLineEdit(QWidget *parent = nullptr);
    ~GBaseValidatingLineEdit() override;

    QList<GValidationState> validationStates() const { return d->states; }
    int validState() const { return d->validState; }
    bool isValid() const { return d->validState == StateWarnings || d->validState == StateValid; }
    bool needsIconSpace() const { return d->validState == StateInvalid || d->validState == StateWarnings; }

    QString initialText() const { return d->initialText; }
    void setInitialText(const QString &text, bool force = false);
    QColor errorColor() const { return d->errorColor; }
    void setErrorColor(const QColor &color) { d->errorColor = color; }

    virtual QList<GValidationState> validate(QString text) = 0;

signals:
    void validChanged();
    void validChanged(bool validState);
    void validReturnPressed();

public slots:
    void reValidate();
    virtual void slotReturnPressed();
    virtual void slotChanged(QString t);

private:
    void setInitialTextProperty(const QString &text) { setInitialText(text, false); }

    GBaseValidatingLineEditData *d;
};

class GValidatingLineEdit : public GBaseValidatingLineEdit
{
    Q_OBJECT
public:
    explicit GValidatingLineEdit(QWidget *parent = nullptr);
    GPopupIcon *popupIcon() const { return mPopupIcon; }

public slots:
    void toggleIcon();
    void slotChanged(QString t) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeIcon();

    GPopupIcon *mPopupIcon;
};

class GPluggableValidatingLineEdit : public GValidatingLineEdit, public GPluggableStringValidator
{
    Q_OBJECT
    Q_INTERFACES(GPluggableStringValidator)
public:
    explicit GPluggableValidatingLineEdit(QWidget *parent = nullptr);
    QList<GValidationState> validate(QString text) override;
};

class GLineEdit : public GPluggableValidatingLineEdit, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPropertyWidget GPluggableStringValidator)
public:
    explicit GLineEdit(QWidget *parent = nullptr);
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;

signals:
    void stringValueChanged(QString value);

public slots:
    void revalidate();
    void updateText(QString newText);
    void slotChanged(QString t) override;
};

void setLineEditWidthForTexts(QLineEdit *edit, const QString &shorterSample, const QString &longerSample);
void setLineEditWidthForCharacters(QLineEdit *edit, int n);
