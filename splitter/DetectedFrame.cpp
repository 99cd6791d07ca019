#include "DetectedFrame.h"

#include "sprites/ImageFileSuffix.h"

QRect DetectedFrame::uprightRect() const
{
    if (rotation == 90 || rotation == 270)
        return QRect(rect.topLeft(), rect.size().transposed());
    return rect;
}

void setFrameNamesFromTemplate(FrameList &frames, const QString &nameTemplate)
{
    for (int i = 0; i < frames.size(); ++i) {
        QString name = nameTemplate;
        name.replace(QStringLiteral("{n}"), QString::number(i));
        name.replace(QStringLiteral("{n1}"), QString::number(i + 1));
        frames[i].name = name;
    }
}

void setFrameNamesExtension(FrameList &frames, const QString &suffix)
{
    const QStringList suffixes = supportedImageSuffixes();
    for (DetectedFrame &frame : frames)
        frame.name = removeImageFileSuffix(frame.name, suffixes) + QLatin1Char('.') + suffix;
}
