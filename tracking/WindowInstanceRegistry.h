#pragma once
// Numbers the main windows of a run so that the actions of the second and later windows stay
// apart: their contexts carry "-2", "-3", … Numbers are never handed out twice in one run.

#include <QString>

class QWidget;

void registerWindowInstance(QWidget *window);
void unregisterWindowInstance(QWidget *window);
// The suffix of the registered window that holds the widget (following parent windows), or empty.
QString windowInstanceSuffix(QWidget *widget);
// Tests only: forgets every window and starts numbering at 1 again.
void resetWindowInstancesForTests();
