#include "tracking/OnboardingMonitorWindow.h"

#include "tracking/OnboardingRecorder.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kMonitorColumnWidths[5] = {100, 150, 150, 250, 250};

QColor monitorRowBackground(const TrackedAction &a)
{
    if (a.action == QLatin1String("Error"))
        return QColor(255, 214, 214);
    if (a.action == QLatin1String("Warning"))
        return QColor(255, 242, 178);
    if (a.action == QLatin1String("Info"))
        return QColor(204, 236, 247);
    if (a.context.startsWith(QLatin1String("Packer")))
        return QColor(214, 245, 214);
    if (a.context.startsWith(QLatin1String("CenterView")))
        return QColor(245, 169, 220);
    if (a.context.startsWith(QLatin1String("SimpleSettings")) || a.context.startsWith(QLatin1String("AdvancedSettings")))
        return QColor(226, 226, 226);
    return QColor();
}
} // namespace

OnboardingMonitorWindow::OnboardingMonitorWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Onboarding Monitor"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(1100, 800);
    auto *layout = new QVBoxLayout(this);
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    if (!OnboardingRecorder::isActive()) {
        const QString reason = recorder ? recorder->disabledReason() : QStringLiteral("no recorder");
        auto *label = new QLabel(QStringLiteral("Onboarding tracking is disabled this session.\n\nReason: ") + reason, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
        return;
    }
    mTable = new QTableWidget(0, 5, this);
    mTable->setHorizontalHeaderLabels({QStringLiteral("ms"), QStringLiteral("context"), QStringLiteral("action"),
                                       QStringLiteral("target"), QStringLiteral("details")});
    mTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < 5; ++c)
        mTable->setColumnWidth(c, kMonitorColumnWidths[c]);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->verticalHeader()->hide();
    auto *clear = new QPushButton(QStringLiteral("Clear"), this);
    connect(clear, &QPushButton::clicked, this, &OnboardingMonitorWindow::clearActions);
    layout->addWidget(mTable);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    layout->addLayout(buttons);
    for (const TrackedAction &action : recorder->actions())
        appendAction(action);
    connect(recorder, &OnboardingRecorder::actionRecorded, this, &OnboardingMonitorWindow::appendAction);
}

void OnboardingMonitorWindow::appendAction(TrackedAction action)
{
    if (!mTable)
        return;
    const int row = mTable->rowCount();
    mTable->insertRow(row);
    QStringList details;
    for (auto it = action.details.cbegin(); it != action.details.cend(); ++it)
        details << it.key() + QLatin1Char('=') + it.value();
    const QStringList cells{QString::number(action.elapsedMs), action.context, action.action, action.target,
                            details.join(QStringLiteral(", "))};
    const QColor background = monitorRowBackground(action);
    const bool grey = action.context.startsWith(QLatin1String("Metrics"));
    for (int c = 0; c < 5; ++c) {
        auto *item = new QTableWidgetItem(cells.at(c));
        if (background.isValid())
            item->setBackground(background);
        if (grey)
            item->setForeground(QColor(136, 136, 136));
        mTable->setItem(row, c, item);
    }
    for (int c = 0; c < 5; ++c) {
        mTable->resizeColumnToContents(c);
        if (mTable->columnWidth(c) < kMonitorColumnWidths[c])
            mTable->setColumnWidth(c, kMonitorColumnWidths[c]);
    }
    mTable->scrollToBottom();
}

void OnboardingMonitorWindow::clearActions()
{
    if (mTable)
        mTable->setRowCount(0);
}
