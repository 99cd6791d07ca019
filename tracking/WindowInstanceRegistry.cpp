#include "tracking/WindowInstanceRegistry.h"

#include <QHash>
#include <QWidget>

namespace {
struct WindowInstanceTable
{
    QHash<const QWidget *, int> numbers;
    int next = 1;
};

WindowInstanceTable &windowInstanceTable()
{
    static WindowInstanceTable table;
    return table;
}
} // namespace

void registerWindowInstance(QWidget *window)
{
    if (!window)
        return;
    WindowInstanceTable &table = windowInstanceTable();
    if (table.numbers.contains(window))
        return;
    table.numbers.insert(window, table.next++);
}

void resetWindowInstancesForTests()
{
    windowInstanceTable() = WindowInstanceTable();
}

void unregisterWindowInstance(QWidget *window)
{
    windowInstanceTable().numbers.remove(window);
}

QString windowInstanceSuffix(QWidget *widget)
{
    if (!widget)
        return QString();
    const WindowInstanceTable &table = windowInstanceTable();
    QWidget *window = widget->window();
    while (window) {
        const auto it = table.numbers.constFind(window);
        if (it != table.numbers.constEnd())
            return it.value() <= 1 ? QString() : QStringLiteral("-%1").arg(it.value());
        QWidget *parent = window->parentWidget();
        if (!parent || parent == window)
            break;
        window = parent->window();
    }
    return QString();
}
