#include "ScreenGrab.h"

#include "qrv_tools/FileTools.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <exception>

QImage saveScreenGrab(const QString &path)
{
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (shot.isNull() || !shot.save(&buffer, "PNG")) {
        std::fprintf(stderr, "no screenshot\n");
        return {};
    }
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        FileTools::writeFileAtomically(path, png);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return {};
    }
    return shot.toImage();
}
