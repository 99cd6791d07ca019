#include "qrv_tools/widgets/GComboBox.h"

#include "qrv_tools/widgets/GGlobalIgnoreList.h"
#include "qrv_tools/widgets/GPopupIcon.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "settings/GEnumInfo.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

GComboBox::GComboBox(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::currentIndexChanged, this, &GComboBox::indexChanged);
    connect(this, &QComboBox::editTextChanged, this, &GComboBox::textEdited);
    mNormalPalette = palette();
    mErrorPalette = palette();
    mErrorPalette.setColor(QPalette::Text, Qt::red);
    mPopupIcon = new GPopupIcon(this);
    connect(mPopupIcon, &GPopupIcon::revalidate, this, &GComboBox::reValidate);
    connect(GGlobalIgnoreList::instance(), &GGlobalIgnoreList::ignoredWarningsChanged, this, &GComboBox::reValidate);
    applyTextMargin();
    placeIcon();
}

GComboBox::~GComboBox()
{
    delete mPopupIcon;
}

void GComboBox::setError(const GValidationStateList &list)
{
    mErrorStates = list;
    updateDisplay();
}

void GComboBox::reValidate()
{
    doValidate(currentText());
}

void GComboBox::doValidate(QString string)
{
    mValidationStates = validateText(string);
    updateDisplay();
}

GValidationStateList GComboBox::validateText(const QString &text)
{
    if (text.trimmed().isEmpty() && !mEmptyAllowed && !mMultiState)
        return GValidationState::errorList(tr("Value must not be empty"));
    return {};
}

void GComboBox::emitIfValid()
{
    if (GValidationState::hasNoErrors(mValidationStates) && !mIgnoreChanges)
        notifyValueChanged();
}

void GComboBox::notifyValueChanged()
{
    emit valueChanged();
}

void GComboBox::indexChanged(int)
{
    setMultiState(false, QString());
    doValidate(currentText());
    emitIfValid();
}

void GComboBox::textEdited(QString string)
{
    if (mClearingMultiState)
        return;
    setMultiState(false, QString());
    doValidate(string);
    emitIfValid();
}

void GComboBox::validateAndNotify(QString string)
{
    doValidate(string);
    emitIfValid();
}

void GComboBox::setMultiState(bool isMulti, QString placeholderText)
{
    mMultiState = isMulti;
    if (lineEdit())
        lineEdit()->setPlaceholderText(placeholderText);
    if (!isMulti)
        return;
    mClearingMultiState = true;
    clearEditText();
    mErrorStates.clear();
    updateDisplay();
    mValidationStates.clear();
    updateDisplay();
    mClearingMultiState = false;
}

void GComboBox::updateDisplay()
{
    const GValidationStateList combined = mErrorStates + mValidationStates;
    mValid = combined.isEmpty();
    // Warnings and infos show the icon alone: red text is kept for what blocks the value.
    if (lineEdit())
        lineEdit()->setPalette(GValidationState::hasNoErrors(combined) ? mNormalPalette : mErrorPalette);
    mPopupIcon->setValidationStates(combined);
    applyTextMargin();
    placeIcon();
}

void GComboBox::applyTextMargin()
{
    if (!lineEdit())
        return;
    QMargins margins = lineEdit()->textMargins();
    margins.setRight(mValid ? 0 : 24);
    lineEdit()->setTextMargins(margins);
}

void GComboBox::placeIcon()
{
    const int side = qMax(8, height() / 2);
    if (QLineEdit *edit = lineEdit()) {
        const QRect r = edit->rect();
        const QPoint p = mapFromGlobal(edit->mapToGlobal(r.topLeft()));
        mPopupIcon->setGeometry(p.x() + r.width() - mPopupIcon->width() - 2,
                                p.y() + edit->height() / 2 - mPopupIcon->height() / 2, side, side);
    } else {
        mPopupIcon->setGeometry(rect().left() + width() - 40, height() / 2 - mPopupIcon->height() / 2, side, side);
    }
    applyTextMargin();
}

QString GComboBox::paintedText() const
{
    return currentIndex() < 0 && !placeholderText().isEmpty() ? placeholderText() : currentText();
}

int GComboBox::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the text one pixel in from either side of the field, after the icon.
    int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    return room;
}

QString GComboBox::shownText() const
{
    const QString whole = paintedText();
    // An edit field scrolls its text; only a plain box shortens it.
    if (isEditable() || whole.isEmpty())
        return whole;
    const int room = textRoom();
    if (fontMetrics().horizontalAdvance(whole) <= room)
        return whole;
    return fontMetrics().elidedText(whole, Qt::ElideRight, qMax(room, 0));
}

int GComboBox::wholeEntriesWidth() const
{
    if (isEditable())
        return minimumSizeHint().width();
    // Around the text the field keeps the same room at any width: frame, arrow and the icon.
    const int chrome = width() - textRoom();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int currentIconWidth = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    int widest = fontMetrics().horizontalAdvance(placeholderText());
    for (int i = 0; i < count(); ++i) {
        const int iconWidth = itemIcon(i).isNull() ? 0 : iconSize().width() + 4;
        widest = qMax(widest, fontMetrics().horizontalAdvance(itemText(i)) + iconWidth - currentIconWidth);
    }
    return qMax(chrome + widest, minimumSizeHint().width());
}

bool GComboBox::isElided() const
{
    return shownText() != paintedText();
}

QString GComboBox::effectiveToolTip() const
{
    return isElided() ? toolTipWithWholeText(paintedText(), toolTip()) : toolTip();
}

bool GComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), effectiveToolTip(), this);
        return true;
    }
    return QComboBox::event(event);
}

void GComboBox::paintEvent(QPaintEvent *event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    // As QComboBox paints itself, with the text shortened to the field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty())
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void GComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void GComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    placeIcon();
}

GEnumComboBox::GEnumComboBox(QWidget *parent) : GComboBox(parent) {}

void GEnumComboBox::bindProperty(QObject *object, const char *propertyName, bool storeOnly)
{
    bindValue<QString>(object, propertyName, this, "setValue(QString)", storeOnly);
}

void GEnumComboBox::setValue(QString value)
{
    setComboBoxCurrentData(this, value);
}

void GEnumComboBox::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (enabled && mObject)
        setValue(mObject->property(mPropertyName).toString());
}

void GEnumComboBox::notifyValueChanged()
{
    GComboBox::notifyValueChanged();
    const QString name = itemData(currentIndex()).toString();
    if (mObject && !name.isEmpty() && isEnabled())
        mObject->setProperty(mPropertyName, QVariant(name));
    emit valueChanged(name);
}

GUIntComboBox::GUIntComboBox(QWidget *parent) : GComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setPalette(mNormalPalette);
}

void GUIntComboBox::setEmptyValue(bool allowEmpty, uint emptyValue)
{
    setEmptyAllowed(allowEmpty);
    mEmptyValue = emptyValue;
}

void GUIntComboBox::setValue(uint value)
{
    bool ok = false;
    if (currentText().toUInt(&ok, 10) == value && ok)
        return;
    const int index = findData(QVariant(value), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index != currentIndex())
        setCurrentIndex(index);
    if (value != mLastValue) {
        mLastValue = value;
        setEditText(value == mEmptyValue && mEmptyAllowed ? QString() : QString::number(value));
        emit valueChanged(value);
    }
}

GValidationStateList GUIntComboBox::validateText(const QString &text)
{
    GValidationStateList states = GComboBox::validateText(text);
    if (!GValidationState::hasNoErrors(states) || text.trimmed().isEmpty())
        return states;
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok)
        return states + GValidationState::errorList(tr("Value must be a positive integer number"));
    return states + runValidators(this, value);
}

void GUIntComboBox::notifyValueChanged()
{
    GComboBox::notifyValueChanged();
    uint value = currentText().toUInt(nullptr, 10);
    if (currentText().trimmed().isEmpty() && mEmptyAllowed)
        value = mEmptyValue;
    emit valueChanged(value);
}

GIntComboBox::GIntComboBox(QWidget *parent) : GComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setPalette(mNormalPalette);
    setEmptyValue(false, 0);
    mEmptyValue = 0;
}

int GIntComboBox::value() const
{
    if (currentText().trimmed().isEmpty())
        return mEmptyValue;
    return currentText().toInt(nullptr, 10);
}

void GIntComboBox::setValue(int value)
{
    const QString text = currentText();
    if (text.isEmpty() && mEmptyAllowed && value == mEmptyValue)
        return;
    bool ok = false;
    if (!text.isEmpty() && text.toInt(&ok, 10) == value && ok)
        return;
    setEditText(value == mEmptyValue && mEmptyAllowed ? QString() : QString::number(value));
    emit valueChanged(value);
}

void GIntComboBox::setEmptyValue(bool allowEmpty, int emptyValue)
{
    setEmptyAllowed(allowEmpty);
    mEmptyValue = emptyValue;
    const int v = value();
    setValue(v);
    if (v == mEmptyValue)
        setEditText(QString());
}

GValidationStateList GIntComboBox::validateText(const QString &text)
{
    GValidationStateList states = GComboBox::validateText(text);
    if (!GValidationState::hasNoErrors(states) || text.trimmed().isEmpty())
        return states;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return states + GValidationState::errorList(tr("Value must be an integer number"));
    return states + runValidators(this, value);
}

void GIntComboBox::notifyValueChanged()
{
    GComboBox::notifyValueChanged();
    int value = currentText().toInt(nullptr, 10);
    if (currentText().trimmed().isEmpty() && mEmptyAllowed)
        value = mEmptyValue;
    emit valueChanged(value);
}

GDoubleComboBox::GDoubleComboBox(QWidget *parent) : GComboBox(parent) {}

void GDoubleComboBox::bindProperty(QObject *object, const char *propertyName, bool storeOnly)
{
    bindValue<double>(object, propertyName, this, "setValue(double)", storeOnly);
}

void GDoubleComboBox::indexChanged(int index)
{
    // A box the user cannot type into has no edit text to carry the choice: it is validated
    // and reported here, or choosing an entry would never reach the owner.
    if (!lineEdit()) {
        GComboBox::indexChanged(index);
        return;
    }
    const QVariant data = itemData(index);
    if (data.isValid())
        setEditText(QString::number(data.toDouble(), 'g', 6));
}

void GDoubleComboBox::setValue(double value)
{
    bool ok = false;
    const double shown = currentText().toDouble(&ok);
    if (ok && !std::isnan(value) && shown == value)
        return;
    const int index = findData(QVariant(value), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        if (index != currentIndex())
            setCurrentIndex(index);
        return;
    }
    setCurrentIndex(-1);
    setEditText(QString::number(value, 'g', 6));
}

GValidationStateList GDoubleComboBox::validateText(const QString &text)
{
    GValidationStateList states = GComboBox::validateText(text);
    if (!GValidationState::hasNoErrors(states) || text.trimmed().isEmpty())
        return states;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return states + GValidationState::errorList(tr("Value must be an floating point number"));
    return states + runValidators(this, value);
}

void GDoubleComboBox::notifyValueChanged()
{
    GComboBox::notifyValueChanged();
    bool ok = false;
    const double value = currentText().toDouble(&ok);
    if (!ok)
        return;
    if (mObject && isEnabled())
        mObject->setProperty(mPropertyName, QVariant(value));
    emit valueChanged(value);
}

void fillEnumComboBox(QComboBox *box, GEnumInfoBase *info)
{
    const GEnumInfoDataBase *data = info->data();
    for (const QString &name : data->mNames)
        box->insertItem(box->count(), QIcon(), data->mDisplayTexts.value(name), QVariant(name));
}

void setComboBoxCurrentData(QComboBox *box, const QString &data)
{
    const int index = box->findData(QVariant(data), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index != box->currentIndex())
        box->setCurrentIndex(index);
}

void setComboBoxItemEnabled(QComboBox *box, const QString &data, bool enabled)
{
    const int row = box->findData(QVariant(data), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    if (row < 0 || !model)
        return;
    const QModelIndex index = model->index(row, box->modelColumn(), box->rootModelIndex());
    if (QStandardItem *item = model->itemFromIndex(index))
        item->setEnabled(enabled);
}
