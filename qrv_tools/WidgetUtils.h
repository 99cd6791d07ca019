#pragma once
// Small helpers the windows use while they build their widgets: the dark-mode test, high
// resolution pixmaps and tool-tip suppression.

#include <QObject>
#include <QPixmap>
#include <QString>

class QWidget;

// True when the colour-scheme source reports Dark; asked anew on every call.
bool isDarkMode();

// Loads fileName, or its "@2x" sibling when the ratio is not 1 or the file is missing, and
// scales it to width × height logical pixels at the ratio (below 1: the picture's own size).
// A file that cannot be read gives a null pixmap.
QPixmap loadHiDpiPixmap(const QString &fileName, double devicePixelRatio, int width, int height);

// Swallows the tool-tip events of the object it is installed on.
class ToolTipIgnore : public QObject
{
    Q_OBJECT
public:
    explicit ToolTipIgnore(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// One ToolTipIgnore on the root and on each widget below it, each owned by what it filters.
void installToolTipIgnore(QObject *root);
