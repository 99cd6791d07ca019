#pragma once
// Editors of hexadecimal values. GHexLineEdit validates a hex string of bounded length (such as
// a 32-digit content-protection key), reports each problem as an error and hands the value on
// trimmed and in lower case. GBitEditor edits 16- or 32-bit masks: a column of check boxes per
// mask, a hex field that stays in step with them, All/None/Inv. buttons and editable bit names.
// User-interface thread only.

#include "qrv_tools/widgets/GLineEdit.h"
#include "qrv_tools/widgets/GPropertyWidget.h"

#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSignalMapper;
class QToolButton;

class GHexLineEdit : public GPluggableValidatingLineEdit, public GPropertyWidget
{
    Q_OBJECT
    Q_INTERFACES(GPluggableStringValidator GPropertyWidget)
public:
    explicit GHexLineEdit(QWidget *parent = nullptr);
    ~GHexLineEdit() override;

    // Trimmed, lower case.
    QString value() const;
    // Take effect with the next validation.
    void setMinLength(int length) { mMinLength = length; }
    void setMaxLength(int length) { mMaxLength = length; }
    // Kept for the callers; an empty value is valid whatever the flag says.
    void setMandatory(bool mandatory) { mMandatory = mandatory; }
    QList<GValidationState> validate(QString text) override;
    void bindProperty(QObject *object, const char *propertyName, bool storeOnly = false) override;

signals:
    void stringValueChanged(QString value);

public slots:
    // Ignored while the field handles its own change, so a bound property's echo cannot
    // rewrite the text.
    void setValue(QString value);
    void slotChanged(QString t) override;

private:
    QRegularExpression mPattern;
    bool mUpdating = false;
    int mMinLength = 1;
    int mMaxLength = 100000;
    bool mMandatory = false;
};

class GBitEditor : public QWidget
{
    Q_OBJECT
public:
    // bits: 16 or 32.
    explicit GBitEditor(QWidget *parent = nullptr, int columns = 1, int bits = 32);
    ~GBitEditor() override;

    // Announces only a change.
    void setValue(int column, uint value);
    // Names beyond the list become "bit_<n>".
    void setLabels(const QStringList &labels);
    void setColumnTitle(int column, const QString &text);
    void addColumn();
    int columns() const { return mColumns; }
    int bits() const { return mBits; }
    QLineEdit *hexEdit(int column) const { return mHexEdits.at(column); }
    QCheckBox *checkBox(int column, int bit) const { return mCheckBoxes.at(column).at(bit); }
    QLineEdit *bitNameEdit(int bit) const { return mBitNameEdits.at(bit); }
    QToolButton *button(int column, const QString &text) const;

signals:
    void valueChanged(int column, uint value);
    void labelsChanged(QStringList labels);

public slots:
    void allButtonPressed(int column);
    void noneButtonPressed(int column);
    void inverseButtonPressed(int column);
    void bitChanged(int column);
    void labelEdited();
    void lineEditChanged(int column);
    void setValueInBoxes(int column, uint value);
    uint getValueFromBoxes(int column);

private:
    uint mask() const { return mBits == 32 ? 0xFFFFFFFFu : 0xFFFFu; }
    QString hexText(uint value) const;
    void buildColumn(int column);

    QGridLayout *mLayout;
    int mColumns = 0;
    int mBits;
    QList<QLabel *> mLabels;
    QList<QLineEdit *> mBitNameEdits;
    QList<QList<QCheckBox *>> mCheckBoxes;
    QList<QLineEdit *> mHexEdits;
    QList<QList<QToolButton *>> mButtons;
    QSignalMapper *mAllMapper;
    QSignalMapper *mNoneMapper;
    QSignalMapper *mInverseMapper;
    QSignalMapper *mBitMapper;
    QSignalMapper *mHexMapper;
};
