#include "ui/SettingsBoxTools.h"

#include "qrv_tools/widgets/GSideBar.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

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
// The label column of a side bar is no wider than this many digits, or its longest word: longer
// labels wrap, so that the side bar fits a small screen at a large scale.
constexpr int labelColumnDigits = 14;

int textWidth(const QLabel *label, const QString &text)
{
    const QMargins margins = label->contentsMargins();
    return label->fontMetrics().size(Qt::TextShowMnemonic, text).width() + margins.left() + margins.right()
           + 2 * label->margin() + qMax(label->indent(), 0);
}

int longestWordWidth(const QLabel *label)
{
    int widest = 0;
    // Lines break at spaces and after hyphens.
    static const QRegularExpression breaks(QStringLiteral("(?<=-)|\\s+"));
    for (const QString &word : label->text().split(breaks, Qt::SkipEmptyParts))
        widest = qMax(widest, textWidth(label, word));
    return widest;
}
} // namespace

int uniformLabelWidth(const QList<QLabel *> &labels)
{
    int widest = 0;
    int longestWord = 0;
    int limit = 0;
    for (const QLabel *label : labels) {
        // Rows hidden for this data format, and the data box's template row, take no room; the
        // box aligns its labels again when it shows other rows.
        if (label->isHidden())
            continue;
        widest = qMax(widest, textWidth(label, label->text()));
        longestWord = qMax(longestWord, longestWordWidth(label));
        limit = qMax(limit, label->fontMetrics().horizontalAdvance(QLatin1Char('0')) * labelColumnDigits);
    }
    return qMin(widest, qMax(limit, longestWord));
}

void setUniformLabelWidth(const QList<QLabel *> &labels)
{
    const int width = uniformLabelWidth(labels);
    for (QLabel *label : labels) {
        label->setWordWrap(textWidth(label, label->text()) > width);
        label->setMinimumWidth(width);
        label->setMaximumWidth(width);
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
