#pragma once
// Diagnostic window: the usage actions of the run as they are recorded, or why none are.

#include "tracking/TrackedAction.h"

#include <QWidget>

class QTableWidget;

class OnboardingMonitorWindow : public QWidget
{
    Q_OBJECT
public:
    explicit OnboardingMonitorWindow(QWidget *parent = nullptr);

    QTableWidget *table() const { return mTable; }

public slots:
    void appendAction(TrackedAction action);
    void clearActions();

private:
    QTableWidget *mTable = nullptr;
};
