#include "common/TestUtils.h"

namespace testutils {

namespace {

QString under(const QString &root, const QString &relative)
{
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

} // namespace

QString sourcePath(const QString &relative)
{
    return under(QStringLiteral(MOSAICRY_SOURCE_ROOT), relative);
}

QString buildPath(const QString &relative)
{
    return under(QStringLiteral(MOSAICRY_BUILD_ROOT), relative);
}

} // namespace testutils
