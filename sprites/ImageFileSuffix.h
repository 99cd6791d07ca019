#pragma once
// Image-file suffixes of sprite names. A name keeps its folder parts; only a suffix that an
// image plug-in reads counts, so "hero.v2" stays whole while "hero.PNG" loses ".PNG".

#include <QString>
#include <QStringList>

// Suffixes (without dot) that the image plug-ins read, in plug-in registration order.
QStringList supportedImageSuffixes();

// The suffix as spelled in the name, without the dot; empty when none of suffixes ends it.
QString imageFileSuffix(const QString &fileName, const QStringList &suffixes);
QString imageFileSuffix(const QString &fileName);

// The name without one image suffix and its dot: walk.9.png becomes walk.9.
QString removeImageFileSuffix(const QString &fileName, const QStringList &suffixes);
QString removeImageFileSuffix(const QString &fileName);
