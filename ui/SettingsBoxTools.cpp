#include "ui/SettingsBoxTools.h"

#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/WidgetUtils.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

QFrame *createSettingsSeparator(QWidget *parent, const char *objectName)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(objectName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setMinimumHeight(10);
    line->setStyleSheet(QStringLiteral("color:palette(dark)"));
    return line;
}

void widenSpinBoxes(QObject *root)
{
    const QList<QAbstractSpinBox *> boxes = root->findChildren<QAbstractSpinBox *>();
    for (QAbstractSpinBox *box : boxes)
        if (box->maximumWidth() == 60)
            box->setMaximumWidth(80);
}

QList<QLabel *> collectFormLabels(GSideBarBox *box)
{
    QList<QLabel *> labels;
    if (!box)
        return labels;
    auto *grid = qobject_cast<QGridLayout *>(box->contentWidget()->layout());
    if (!grid)
        return labels;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem *item = grid->itemAtPosition(row, 0);
        if (!item || !item->widget())
            continue;
        if (grid->columnCount() > 1 && grid->itemAtPosition(row, 1) == item)
            continue;
        if (auto *label = qobject_cast<QLabel *>(item->widget()))
            labels.append(label);
    }
    return labels;
}

namespace {
// Characters a drop-down of a side bar asks room for at least.
constexpr int comboBoxCharacters = 3;

int labelMargins(const QLabel *label)
{
    const QMargins margins = label->contentsMargins();
    return margins.left() + margins.right() + 2 * label->margin() + qMax(label->indent(), 0);
}
} // namespace

int labelLineWidth(const QLabel *label)
{
    return label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width() + labelMargins(label);
}

int labelUnbreakableWidth(const QLabel *label)
{
    return widestUnbreakableRun(label->fontMetrics(), label->text(), Qt::TextShowMnemonic) + labelMargins(label);
}

int uniformLabelWidth(const QList<QLabel *> &labels, int room)
{
    int widest = 0;
    int unbreakable = 0;
    for (const QLabel *label : labels) {
        // Rows hidden for this data format, and the data box's template row, take no room; the
        // column fits again when other rows show.
        if (label->isHidden())
            continue;
        widest = qMax(widest, labelLineWidth(label));
        unbreakable = qMax(unbreakable, labelUnbreakableWidth(label));
    }
    return qMax(qMin(widest, room), qMin(unbreakable, widest));
}

void setUniformLabelWidth(const QList<QLabel *> &labels, int width)
{
    for (QLabel *label : labels) {
        // Each change makes the form lay itself out again: only what differs is set.
        const bool wrap = labelLineWidth(label) > width;
        const bool resized = label->minimumWidth() != width || label->maximumWidth() != width;
        if (resized) {
            label->setMinimumWidth(width);
            label->setMaximumWidth(width);
        }
        // A label keeps the size hint it worked out under its former minimum until its text or
        // wrapping is set again.
        if (resized || label->wordWrap() != wrap)
            label->setWordWrap(wrap);
        if (label->alignment() != (Qt::AlignRight | Qt::AlignVCenter))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void letFieldsGiveWay(QWidget *root)
{
    // A drop-down asks for the width of a few characters, not of its longest entry; it takes
    // the rest of the row where there is room.
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        // Number fields are as narrow as their digits already.
        if (box->isEditable() || box->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon)
            continue;
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(comboBoxCharacters);
        QSizePolicy policy = box->sizePolicy();
        if (!(policy.horizontalPolicy() & QSizePolicy::ExpandFlag) && policy.horizontalPolicy() != QSizePolicy::Fixed) {
            policy.setHorizontalPolicy(QSizePolicy::Expanding);
            box->setSizePolicy(policy);
        }
    }
}

void limitCheckBoxWidths(QWidget *root)
{
    const QList<QCheckBox *> boxes = root->findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes)
        if (box->text().isEmpty())
            box->setMaximumWidth(box->sizeHint().width());
}
