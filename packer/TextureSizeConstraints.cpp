#include "packer/TextureSizeConstraints.h"

#include "packer/AlgorithmParameter.h"
#include "qrv_tools/Error.h"
#include "settings/SettingsEnums.h"

#include <QObject>

#include <limits>

namespace {

int nextPowerOfTwo(int v)
{
    if (v < 2)
        return v;
    qint64 p = 1;
    while (p < v)
        p <<= 1;
    return int(qMin<qint64>(p, std::numeric_limits<int>::max()));
}

int roundUp(int v, int multiple)
{
    if (multiple <= 1 || v % multiple == 0)
        return v;
    return v + multiple - v % multiple;
}

} // namespace

void checkFixedWidth(int value, const AlgorithmParameter &parameter, const QString &message)
{
    const int fixed = parameter.fixedTextureSize().width();
    if (fixed > 0 && fixed != value)
        throw Error(message);
}

void checkFixedHeight(int value, const AlgorithmParameter &parameter, const QString &message)
{
    const int fixed = parameter.fixedTextureSize().height();
    if (fixed > 0 && fixed != value)
        throw Error(message);
}

QSize validateTextureSizeConstraints(const QSize &size, const AlgorithmParameter &parameter)
{
    const QSize fixed = parameter.fixedTextureSize();
    const QSize maximum = parameter.maxTextureSize();
    const bool widthFixed = fixed.width() > 0;
    const bool heightFixed = fixed.height() > 0;
    int w = widthFixed ? fixed.width() : size.width();
    int h = heightFixed ? fixed.height() : size.height();
    const int base = parameter.baseFactor();
    const int factor = parameter.textureSizeFactor();
    const QSize block = parameter.compressionBlockSize();

    for (;;) {
        if ((!widthFixed && w > maximum.width()) || (!heightFixed && h > maximum.height()))
            throw Error(QStringLiteral("Maximum texture size is in conflict with other size constraints"));
        const int startW = w;
        const int startH = h;
        switch (parameter.sizeConstraints()) {
        case AlgorithmSettingsEnums::POT:
            w = nextPowerOfTwo(w);
            h = nextPowerOfTwo(h);
            checkFixedWidth(w, parameter, QObject::tr("Fixed size width is in conflict with size constraint POT."));
            checkFixedHeight(h, parameter, QObject::tr("Fixed size height is in conflict with size constraint POT."));
            if ((base & (base - 1)) != 0)
                throw Error(QObject::tr("Size constraint POT is in conflict with base factor (%1)").arg(base));
            break;
        case AlgorithmSettingsEnums::MultipleOf4:
            w = (w + 3) / 4 * 4;
            h = (h + 3) / 4 * 4;
            checkFixedWidth(w, parameter,
                            QObject::tr("Fixed texture width is in conflict with size constraint \"Multiple of 4\"."));
            checkFixedHeight(h, parameter,
                             QObject::tr("Fixed texture height is in conflict with size constraint \"Multiple of 4\"."));
            break;
        case AlgorithmSettingsEnums::CompressionBlocksize:
            w = roundUp(w, block.width());
            h = roundUp(h, block.height());
            checkFixedWidth(w, parameter,
                            QObject::tr("Fixed texture width is in conflict with compression block size (%1).")
                                .arg(block.width()));
            checkFixedHeight(h, parameter,
                             QObject::tr("Fixed texture height is in conflict with compression block size (%1).")
                                 .arg(block.height()));
            break;
        case AlgorithmSettingsEnums::WordAligned:
            w = roundUp(w, 2);
            checkFixedWidth(w, parameter, QObject::tr("Fixed size width is in conflict with word aligned textures."));
            break;
        default:
            break;
        }
        if (parameter.forceSquared() && w != h) {
            w = h = qMax(w, h);
            checkFixedWidth(w, parameter, QObject::tr("Fixed size width is in conflict with force squared"));
            checkFixedHeight(h, parameter, QObject::tr("Fixed size height is in conflict with force squared"));
        }
        if (base > 1 && w % base != 0) {
            w = roundUp(w, base);
            checkFixedWidth(w, parameter, QObject::tr("Fixed width must be a multiple of the base factor (%1)").arg(base));
        }
        if (base > 1 && h % base != 0) {
            h = roundUp(h, base);
            checkFixedHeight(h, parameter,
                             QObject::tr("Fixed height must be a multiple of the base factor (%1)").arg(base));
        }
        if (factor > 1 && w % factor != 0) {
            w = roundUp(w, factor);
            checkFixedWidth(w, parameter,
                            QObject::tr("Fixed texture width: Exporter requires width to be a multiple of %1").arg(factor));
        }
        if (factor > 1 && h % factor != 0) {
            h = roundUp(h, factor);
            checkFixedHeight(
                h, parameter,
                QObject::tr("Fixed texture height: Exporter requires height to be a multiple of %1").arg(factor));
        }
        if (w == startW && h == startH)
            return QSize(w, h);
    }
}
