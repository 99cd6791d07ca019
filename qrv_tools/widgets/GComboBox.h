#pragma once
// Combo boxes that validate what they show while the user edits: blank text, text that does not
// parse and the messages of plugged-in callbacks show in a small icon inside the box, errors
// also as red text, and a new value is reported only while it holds no error. Owners that refill
// the entries wrap the refill in setIgnoreChanges(true/false), so the refill announces nothing.
// The property-bound boxes write their property only from a valid, enabled edit. The mouse wheel
// is left to the parent. A box without an edit field that is narrower than its entry shows as
// much as fits, ending in "…", and the whole entry in front of its tool tip. User-interface
// thread only.

#include "qrv_tools/widgets/GPropertyWidget.h"
#include "qrv_tools/widgets/GValidationState.h"

#include <QComboBox>
#include <QPalette>

class GEnumInfoBase;
class GPopupIcon;

class GComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit GComboBox(QWidget *parent = nullptr);
    ~GComboBox() override;

    void setIgnoreChanges(bool ignore) { mIgnoreChanges = ignore; }
    // Messages from outside, shown with the box's own.
    void setError(const GValidationStateList &list);
    // True while the box shows no message at all.
    bool isValid() const { return mValid; }
    // The messages from outside followed by the box's own.
    GValidationStateList validationStates() const { return mErrorStates + mValidationStates; }
    void setEmptyAllowed(bool allowed) { mEmptyAllowed = allowed; }
    bool isEmptyAllowed() const { return mEmptyAllowed; }
    bool isMultiState() const { return mMultiState; }
    GPopupIcon *popupIcon() const { return mPopupIcon; }
    // The entry's text (or the placeholder) as painted at the current width.
    QString shownText() const;
    bool isElided() const;
    // The tool tip the box shows: its own, with the whole entry in front while shortened.
    QString effectiveToolTip() const;
    // The width at which the box shows every one of its entries whole; for a box with an edit
    // field, which scrolls its text, its minimum.
    int wholeEntriesWidth() const;

signals:
    void valueChanged();

public slots:
    virtual void indexChanged(int index);
    void reValidate();
    // Stands for several differing values: empty text showing the placeholder, no messages.
    void setMultiState(bool isMulti, QString placeholderText = QString());

protected slots:
    void textEdited(QString string);
    void validateAndNotify(QString string);
    virtual void doValidate(QString string);

protected:
    // The blank check; subclasses add their parse and callbacks.
    virtual GValidationStateList validateText(const QString &text);
    // Emits valueChanged() and then the subclass's typed signal.
    virtual void notifyValueChanged();
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateDisplay();
    void emitIfValid();

    bool mValid = true;
    bool mMultiState = false;
    bool mIgnoreChanges = false;
    bool mEmptyAllowed = false;
    bool mClearingMultiState = false;
    GPopupIcon *mPopupIcon = nullptr;
    QPalette mNormalPalette;
    QPalette mErrorPalette;
    GValidationStateList mErrorStates;
    GValidationStateList mValidationStates;

private:
    void placeIcon();
    void applyTextMargin();
    // The entry or the placeholder, whichever the box paints.
    QString paintedText() const;
    int textRoom() const;
};

class GEnumComboBox : public GComboBox, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPropertyWidget)
public:
    explicit GEnumComboBox(QWidget *parent = nullptr);
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;
    // Selects the bound property's entry again when enabled.
    void setEnabled(bool enabled);
    using GComboBox::valueChanged;

signals:
    void valueChanged(QString name);

public slots:
    void setValue(QString value);

protected:
    void notifyValueChanged() override;
};

class GUIntComboBox : public GComboBox, public GPluggableUIntValidator
{
    Q_OBJECT
    Q_INTERFACES(GPluggableUIntValidator)
public:
    explicit GUIntComboBox(QWidget *parent = nullptr);
    void setEmptyValue(bool allowEmpty, uint emptyValue);
    using GComboBox::valueChanged;

signals:
    void valueChanged(uint value);

public slots:
    void setValue(uint value);

protected:
    GValidationStateList validateText(const QString &text) override;
    void notifyValueChanged() override;

private:
    uint mEmptyValue = 0;
    uint mLastValue = 0;
};

class GIntComboBox : public GComboBox, public GPluggableIntValidator
{
    Q_OBJECT
    Q_INTERFACES(GPluggableIntValidator)
public:
    explicit GIntComboBox(QWidget *parent = nullptr);
    // The empty value when the text is blank; 0 for text that is not a number.
    int value() const;
    void setEmptyValue(bool allowEmpty, int emptyValue);
    using GComboBox::valueChanged;

signals:
    void valueChanged(int value);

public slots:
    void setValue(int value);

protected:
    GValidationStateList validateText(const QString &text) override;
    void notifyValueChanged() override;

private:
    int mEmptyValue = 0;
};

class GDoubleComboBox : public GComboBox, public GPluggableDoubleValidator, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPluggableDoubleValidator GPropertyWidget)
public:
    explicit GDoubleComboBox(QWidget *parent = nullptr);
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;
    using GComboBox::valueChanged;

signals:
    void valueChanged(double value);

public slots:
    void setValue(double value);
    void indexChanged(int index) override;

protected:
    GValidationStateList validateText(const QString &text) override;
    void notifyValueChanged() override;
};

// Appends one entry per canonical name: display text as text, canonical name as item data.
void fillEnumComboBox(QComboBox *box, GEnumInfoBase *info);
// Selects the entry whose item data is exactly data; none (-1) when no entry holds it.
void setComboBoxCurrentData(QComboBox *box, const QString &data);
// Only boxes over a QStandardItemModel can disable entries; others are left alone.
void setComboBoxItemEnabled(QComboBox *box, const QString &data, bool enabled);
