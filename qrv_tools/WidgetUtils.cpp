#include "qrv_tools/WidgetUtils.h"

#include "qrv_tools/GColorSchemeSource.h"

#include <QEvent>
#include <QFileInfo>
#include <QWidget>

#include <cmath>

bool isDarkMode()
{
    const GColorSchemeSource *source = GColorSchemeSource::instance();
    return source && source->colorScheme() == GColorSchemeSource::Dark;
}

QPixmap loadHiDpiPixmap(const QString &fileName, double devicePixelRatio, int width, int height)
{
    QString hiDpiName = fileName;
    const int dot = hiDpiName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        hiDpiName.insert(dot, QStringLiteral("@2x"));
    else
        hiDpiName += QStringLiteral("@2x");
    const bool useOriginal = qFuzzyCompare(devicePixelRatio, 1.0) && QFileInfo::exists(fileName);
    QPixmap pixmap(useOriginal ? fileName : hiDpiName);
    if (pixmap.isNull())
        return pixmap;
    if (width < 1 || height < 1) {
        width = int(pixmap.width() / pixmap.devicePixelRatio());
        height = int(pixmap.height() / pixmap.devicePixelRatio());
    }
    const QSize target(int(std::lround(width * devicePixelRatio)), int(std::lround(height * devicePixelRatio)));
    if (pixmap.size() != target) {
        pixmap = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(devicePixelRatio);
    }
    return pixmap;
}

bool ToolTipIgnore::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    return QObject::eventFilter(watched, event);
}

void installToolTipIgnore(QObject *root)
{
    if (!root)
        return;
    root->installEventFilter(new ToolTipIgnore(root));
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->installEventFilter(new ToolTipIgnore(child));
}
