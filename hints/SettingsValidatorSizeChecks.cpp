// The checks of the numbers that decide sheet sizes: sprite scale, scaling variants against
// the power-of-two constraint, a fixed size against the size constraint, the maximum size.

#include "hints/SettingsValidator.h"

#include "settings/Settings.h"
#include "settings/TextureFormatQueries.h"

#include <QSize>

int previousPowerOfTwo(int v)
{
    if (v < 1)
        return 0;
    int p = 1;
    while (p <= v / 2)
        p *= 2;
    return p;
}

namespace {

bool sizeCheckIsPowerOfTwo(int v)
{
    return (v & (v - 1)) == 0;
}

int sizeCheckNextPowerOfTwo(int v)
{
    const int lower = previousPowerOfTwo(v);
    // Above 2^30 there is no higher power in an int.
    return lower == v || lower >= (1 << 30) ? lower : lower * 2;
}

enum class ValidatorSizeSide { Both, Width, Height };

// The sizes a fixed or maximum size may be set to, lower first. A lower value of 0 would be
// an empty sheet, so the lowest proposal is one whole step; equal proposals are offered once.
QList<int> sizeCheckProposals(int lower, int higher, int step)
{
    lower = std::max(lower, step);
    if (lower == higher)
        return {higher};
    return {lower, higher};
}

QString sizeCheckLabel(ValidatorSizeSide side, int value)
{
    switch (side) {
    case ValidatorSizeSide::Both:
        //: A button; %1 is a number of pixels
        return SettingsValidator::tr("Set size to %1").arg(value);
    case ValidatorSizeSide::Width:
        //: A button; %1 is a number of pixels
        return SettingsValidator::tr("Set width to %1").arg(value);
    case ValidatorSizeSide::Height:
        break;
    }
    //: A button; %1 is a number of pixels
    return SettingsValidator::tr("Set height to %1").arg(value);
}

QSize sizeCheckResize(const QSize &size, ValidatorSizeSide side, int value)
{
    switch (side) {
    case ValidatorSizeSide::Both:
        return QSize(value, value);
    case ValidatorSizeSide::Width:
        return QSize(value, size.height());
    case ValidatorSizeSide::Height:
        break;
    }
    return QSize(size.width(), value);
}

} // namespace

void SettingsValidator::checkScale()
{
    const double scale = mSettings->globalSpriteSettings()->scale();
    QObject *sprites = mSettings->globalSpriteSettings().data();
    // The limit is what single precision stores for 0.01, and the fix writes that same value,
    // so a scale set by the fix passes.
    if (scale < double(0.01f)) {
        addError(QStringLiteral("scale-below-minimum"), tr("Minimum scale is 0.01"),
                 //: Button in a hint: sets the scale to 0.01
                 GHelpItem::Solution(tr("Set 0.01"), sprites, QStringLiteral("scale"), QVariant(0.01f)));
    } else if (scale > 10.0) {
        addError(QStringLiteral("scale-above-maximum"), tr("Maximum scale is 10"),
                 //: Button in a hint: sets the scale to 10
                 GHelpItem::Solution(tr("Set 10"), sprites, QStringLiteral("scale"), QVariant(10.0f)));
    }
}

void SettingsValidator::checkPowerOfTwoWithVariants()
{
    if (!mSettings->forceIdenticalLayout())
        return;
    QObject *algorithm = mSettings->algorithmSettings().data();
    if (mSettings->algorithmSettings()->sizeConstraints() == AlgorithmSettings::POT) {
        const unsigned int factor = mSettings->variantBaseFactor();
        if (factor != 0 && (factor & (factor - 1)) != 0)
            addError(QStringLiteral("pot-vs-variant-base-factor"),
                     //: %1 is the common factor of the scaling variants (a number)
                     tr("Size constraint \"Power of 2\" is in conflict with base factor %1 of your scaling variants. You "
                        "can either disable POT textures, or allow fractional values in your scaling variants.")
                         .arg(factor),
                     GHelpItem::Solution(tr("Disable POT constraint"), algorithm, QStringLiteral("sizeConstraints"),
                                         int(AlgorithmSettings::AnySize)));
    }
    if (!mSettings->hasVariantAtFullScale())
        addInfo(QStringLiteral("identical-layout-constraints"),
                tr("You are using scaling variants with identical layout: Texture settings (like fixed size, size "
                   "constraints) are always applied to unscaled sprite sheet (scale 1.0)."),
                GHelpItem::Solution());
}

void SettingsValidator::checkTextureSize()
{
    const QSize fixed = mSettings->fixedTextureSize();
    const int w = fixed.width();
    const int h = fixed.height();
    QObject *algorithm = mSettings->algorithmSettings().data();
    const bool square = mSettings->algorithmSettings()->forceSquared();
    const auto disable = [algorithm](const QString &label) {
        return GHelpItem::Solution(label, algorithm, QStringLiteral("sizeConstraints"), int(AlgorithmSettings::AnySize));
    };
    const auto add = [&](const QString &id, const QString &text, ValidatorSizeSide side, const QList<int> &values,
                         const GHelpItem::Solution &disabling) {
        QList<GHelpItem::Solution> solutions;
        for (int value : values)
            solutions.append(GHelpItem::Solution(sizeCheckLabel(side, value), mSettings.data(),
                                                 QStringLiteral("fixedTextureSize"),
                                                 sizeCheckResize(fixed, side, value)));
        solutions.append(disabling);
        addError(id, text, solutions);
    };

    switch (mSettings->algorithmSettings()->sizeConstraints()) {
    case AlgorithmSettings::POT: {
        const GHelpItem::Solution off = disable(tr("Disable POT constraint"));
        if (square) {
            if (w >= 1 && !sizeCheckIsPowerOfTwo(w))
                add(QStringLiteral("fixed-size-vs-pot"),
                    tr("Fixed size conflicts with <i>power-of-two</i> size constraint"), ValidatorSizeSide::Both,
                    sizeCheckProposals(previousPowerOfTwo(w), sizeCheckNextPowerOfTwo(w), 1), off);
            break;
        }
        if (w >= 1 && !sizeCheckIsPowerOfTwo(w))
            add(QStringLiteral("fixed-width-vs-pot"),
                tr("Fixed width conflicts with <i>power-of-two</i> size constraint"), ValidatorSizeSide::Width,
                sizeCheckProposals(previousPowerOfTwo(w), sizeCheckNextPowerOfTwo(w), 1), off);
        if (h >= 1 && !sizeCheckIsPowerOfTwo(h))
            add(QStringLiteral("fixed-height-vs-pot"),
                tr("Fixed height conflicts with <i>power-of-two</i> size constraint"), ValidatorSizeSide::Height,
                sizeCheckProposals(previousPowerOfTwo(h), sizeCheckNextPowerOfTwo(h), 1), off);
        break;
    }
    case AlgorithmSettings::MultipleOf4: {
        const GHelpItem::Solution off = disable(tr("Disable 'multiple of 4' constraint"));
        const auto proposals = [](int v) { return sizeCheckProposals(v - v % 4, (v + 3) / 4 * 4, 4); };
        if (square) {
            if (w >= 1 && w % 4 != 0)
                add(QStringLiteral("fixed-size-vs-mul4"),
                    tr("Fixed texture size conflicts with <i>'multiple of 4'</i> size constraint"), ValidatorSizeSide::Both,
                    proposals(w), off);
            break;
        }
        if (w >= 1 && w % 4 != 0)
            add(QStringLiteral("fixed-width-vs-mul4"),
                tr("Fixed texture width conflicts with <i>'multiple of 4'</i> size constraint"), ValidatorSizeSide::Width,
                proposals(w), off);
        if (h >= 1 && h % 4 != 0)
            add(QStringLiteral("fixed-height-vs-mul4"),
                tr("Fixed texture height conflicts with <i>'multiple of 4'</i> size constraint"), ValidatorSizeSide::Height,
                proposals(h), off);
        break;
    }
    case AlgorithmSettings::CompressionBlocksize: {
        const QSize block = textureFormatBlockSize(mSettings->outputFormat());
        const int bw = block.width();
        const int bh = block.height();
        if (bw <= 1 && bh <= 1)
            break;
        const GHelpItem::Solution off = disable(tr("Disable compression blocksize constraint"));
        if (square) {
            if (w >= 1 && (w % bw != 0 || w % bh != 0))
                addError(QStringLiteral("fixed-size-vs-blocksize"),
                         //: %1×%2 is the size of a compression block in pixels, e.g. 4×4
                         tr("Fixed texture size conflicts with compression block size (%1\u00d7%2)").arg(bw).arg(bh),
                         off);
            break;
        }
        if (w >= 1 && w % bw != 0)
            add(QStringLiteral("fixed-width-vs-blocksize"),
                tr("Fixed texture width conflicts with compression block width (%1)").arg(bw), ValidatorSizeSide::Width,
                sizeCheckProposals(w - w % bw, w - w % bw + bw, bw), off);
        if (h >= 1 && h % bh != 0)
            add(QStringLiteral("fixed-height-vs-blocksize"),
                tr("Fixed texture height conflicts with compression block height (%1)").arg(bh), ValidatorSizeSide::Height,
                sizeCheckProposals(h - h % bh, h - h % bh + bh, bh), off);
        break;
    }
    default:
        break;
    }
}

void SettingsValidator::checkMaxTextureSize()
{
    const QSize max = mSettings->maxTextureSize();
    const QSize fixed = mSettings->fixedTextureSize();
    if (!isCocos2dFormat(mSettings->dataFormat())
        && (max.width() > 2048 || max.height() > 2048 || fixed.width() > 2048 || fixed.height() > 2048))
        addInfo(QStringLiteral("large-max-texture-size"),
                tr("The maximum texture size for mobile devices should not exceed 2048. Bigger textures might not be "
                   "displayed on some devices or might cause jittering sprites."),
                GHelpItem::Solution());

    if (mSettings->algorithmSettings()->sizeConstraints() != AlgorithmSettings::POT)
        return;
    const int w = max.width();
    const int h = max.height();
    const GHelpItem::Solution off(tr("Disable POT constraint"), mSettings->algorithmSettings().data(),
                                  QStringLiteral("sizeConstraints"), int(AlgorithmSettings::AnySize));
    const auto add = [&](const QString &id, const QString &text, ValidatorSizeSide side, int value) {
        QList<GHelpItem::Solution> solutions;
        for (int proposal : sizeCheckProposals(previousPowerOfTwo(value), sizeCheckNextPowerOfTwo(value), 1))
            solutions.append(GHelpItem::Solution(sizeCheckLabel(side, proposal), mSettings.data(),
                                                 QStringLiteral("maxTextureSize"), sizeCheckResize(max, side, proposal)));
        solutions.append(off);
        addWarning(id, text, solutions);
    };
    if (mSettings->algorithmSettings()->forceSquared()) {
        if (w >= 1 && !sizeCheckIsPowerOfTwo(w))
            add(QStringLiteral("max-vs-pot-size"),
                tr("Maximum texture size conflicts with <i>power-of-two</i> size constraint"), ValidatorSizeSide::Both, w);
        return;
    }
    if (w >= 1 && !sizeCheckIsPowerOfTwo(w))
        add(QStringLiteral("max-vs-pot-width"),
            tr("Maximum texture width conflicts with <i>power-of-two</i> size constraint"), ValidatorSizeSide::Width, w);
    if (h >= 1 && !sizeCheckIsPowerOfTwo(h))
        add(QStringLiteral("max-vs-pot-height"),
            tr("Maximum texture height conflicts with <i>power-of-two</i> size constraint"), ValidatorSizeSide::Height, h);
}
