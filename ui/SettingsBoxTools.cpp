#include "ui/SettingsBoxTools.h"

#include "qrv_tools/widgets/GSideBar.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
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

void setUniformLabelWidth(const QList<QLabel *> &labels)
{
    int width = 0;
    for (QLabel *label : labels)
        width = qMax(width, label->minimumSizeHint().width());
    for (QLabel *label : labels) {
        label->setMinimumWidth(width);
        label->setMaximumWidth(width);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void limitCheckBoxWidths(QWidget *root)
{
    const QList<QCheckBox *> boxes = root->findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes)
        if (box->text().isEmpty())
            box->setMaximumWidth(box->sizeHint().width());
}
