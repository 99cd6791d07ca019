#include "hints/UsageHints.h"

#include "exporters/DataExporterInfo.h"
#include "qrv_tools/widgets/GGlobalIgnoreList.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "settings/Settings.h"

namespace {
const QString kUsageHintsCategory = QStringLiteral("usage hints");
const QString kPngQuantHintId = QStringLiteral("usage-hint-pngquant");
const QString kJsonRefinementHintId = QStringLiteral("usage-hint-json-framework-refinement");
const QString kCocosRefinementHintId = QStringLiteral("usage-hint-cocos-framework-refinement");
} // namespace

void ignoreFrameworkRefinementHints()
{
    GGlobalIgnoreList::instance()->add(kJsonRefinementHintId);
    GGlobalIgnoreList::instance()->add(kCocosRefinementHintId);
}

UsageHints::UsageHints(const QSharedPointer<Settings> &settings)
    : mSettings(settings)
{
    connect(&mEstimator, &ImageSizeEstimator::estimatedSize, this, &UsageHints::newImageSizeAvailable);
}

UsageHints::~UsageHints() = default;

void UsageHints::addItem(const GHelpItem &item)
{
    for (GHelpItem &existing : mItems) {
        if (existing.id() == item.id()) {
            existing = item;
            return;
        }
    }
    mItems.append(item);
}

void UsageHints::removeItem(const QString &id)
{
    mItems.removeIf([&id](const GHelpItem &item) { return item.id() == id; });
}

void UsageHints::publish()
{
    emit updateHelpItems(kUsageHintsCategory, mItems);
}

void UsageHints::update(const PackedResult &requested)
{
    // A handle of our own: the argument may be mHeldResult, which is reset below.
    const PackedResult result = requested;
    mItems.clear();
    // Rendering and encoding the sheet twice is expensive: only for users who publish on
    // several days, write plain PNG, are not on Unity and have not dismissed the hint.
    const bool estimate = !GGlobalIgnoreList::instance()->contains(kPngQuantHintId)
        && mSettings->textureFormat() == Settings::png && mSettings->dataFormat() != QLatin1String("unity-texture2d")
        && GlobalSettings().publishCount() > 1;
    if (estimate) {
        if (mPendingEstimates != 0) {
            mHeldResult = result;
            mRerunPending = true;
        } else {
            // This result supersedes any held one.
            mHeldResult = PackedResult();
            mRerunPending = false;
            mPendingEstimates = 2;
            mPng8Size = 0;
            mPngSize = 0;
            mEstimator.estimate(result, mSettings, ImageSizeEstimator::Png);
            mEstimator.estimate(result, mSettings, ImageSizeEstimator::Png8);
        }
    }

    const QString format = mSettings->dataFormat();
    if (format == QLatin1String("json-array") || format == QLatin1String("json")) {
        addItem(GHelpItem(
            GHelpItem::Info, kJsonRefinementHintId,
            tr("Are you using Phaser or PixiJS? Select the corresponding exporter for best compatibility!"),
            {GHelpItem::Solution(tr("Use PixiJS"), mSettings.data(), QStringLiteral("dataFormat"),
                                 QStringLiteral("pixijs4")),
             GHelpItem::Solution(tr("Use Phaser 2"), mSettings.data(), QStringLiteral("dataFormat"),
                                 QStringLiteral("phaser-json-array")),
             GHelpItem::Solution(tr("Use Phaser >=3"), mSettings.data(), QStringLiteral("dataFormat"),
                                 QStringLiteral("phaser"))},
            GHelpItem::IgnoreGlobally));
    } else if (format == QLatin1String("cocos2d-x")) {
        const QSharedPointer<Settings> settings = mSettings;
        addItem(GHelpItem(
            GHelpItem::Info, kCocosRefinementHintId,
            tr("Are you using CocosCreator? Select the corresponding exporter for best compatibility!"),
            {GHelpItem::Solution(tr("Use CocosCreator"), mSettings.data(), QStringLiteral("dataFormat"),
                                 QStringLiteral("cocos-creator")),
             GHelpItem::Solution(tr("Keep Cocos2D-x"),
                                 [settings] {
                                     if (!settings->ignoredWarnings()->contains(kCocosRefinementHintId))
                                         settings->ignoredWarnings()->append(kCocosRefinementHintId);
                                 })},
            GHelpItem::IgnoreGloballyOrInProject));
    }

    const ImageLoadErrors loadErrors = result.loadErrors();
    if (!loadErrors.isEmpty())
        addItem(GHelpItem(GHelpItem::Error, QStringLiteral("images-not-loaded"), loadErrorText(loadErrors), {},
                          GHelpItem::IgnoreGloballyOrInProject));
    if (!result.nonFittingSprites().isEmpty())
        addSpritesTooBigHint(result);
    publish();
}

QString UsageHints::loadErrorText(const ImageLoadErrors &errors)
{
    const ImageLoadError &first = errors.first();
    const int count = int(errors.size());
    // The reader's message is a sentence of its own; around a plain one the count says it all.
    if (first.plain)
        //: %n is the number of images, %1 the file name of the first of them
        return tr("%n images could not be loaded: %1", nullptr, count).arg(first.file.toHtmlEscaped());
    //: %1 is a number of images. The reader's message for the first of them follows on a line of its
    //: own: a whole sentence that names the file and says what is wrong, so do not say here that
    //: the images could not be loaded.
    return tr("Unreadable images: %1").arg(count) + QStringLiteral("<br>") + first.message.toHtmlEscaped();
}

void UsageHints::addSpritesTooBigHint(const PackedResult &result)
{
    const QSize max = mSettings->maxTextureSize();
    const SpriteSettingsPtr sprites = mSettings->globalSpriteSettings();
    const int e = int(sprites->extrude());
    const DataExporterInfo *info = mSettings->dataExporterInfo();
    bool fitsOnlyWithoutExtrusion = false;
    bool tooBig = false;
    for (const PackedSprite &sprite : result.nonFittingSprites()) {
        QSize frame = sprite.frameRectWithoutRotation().size();
        if (sprite.rotation() != 0)
            frame.transpose();
        const QSize need(frame.width() + 2 * e, frame.height() + 2 * e);
        if (need.width() <= max.width() && need.height() <= max.height())
            continue;
        if (need.width() - 2 * e <= max.width()) {
            fitsOnlyWithoutExtrusion = true;
            if (need.height() - 2 * e <= max.height())
                continue;
        }
        tooBig = true;
        break;
    }
    if (!tooBig && fitsOnlyWithoutExtrusion && e == 0)
        tooBig = true;

    if (tooBig) {
        const bool trimAdvice = sprites->trimMode() == SpriteSettings::None && info && info->supportsTrimming();
        addItem(GHelpItem(GHelpItem::Warning, QStringLiteral("sprites-too-big"),
                          trimAdvice ? tr("Some sprites are too big for the sprite sheet. Increase maximum texture size "
                                          "or scale the sprites. You can also try to enable trim to remove transparency "
                                          "around sprites.")
                                     : tr("Some sprites are too big for the sprite sheet. Increase maximum texture size "
                                          "or scale the sprites."),
                          {}, GHelpItem::IgnoreGloballyOrInProject));
        return;
    }
    if (fitsOnlyWithoutExtrusion) {
        addItem(GHelpItem(GHelpItem::Warning, QStringLiteral("extrude-0"),
                          tr("Some sprites are too big for the sprite sheet. They can fit if you set extrude to 0, but "
                             "you might get artifacts at the sprite borders in your game."),
                          {GHelpItem::Solution(tr("Set extrude=0"), sprites.data(), QStringLiteral("extrude"), 0)},
                          GHelpItem::IgnoreGloballyOrInProject));
        return;
    }
    if (info && mSettings->multiPackMode() == Settings::MultiPackOff) {
        const int mode = info->supportsMultiPack() ? int(Settings::MultiPackAuto) : int(Settings::MultiPackManual);
        addItem(GHelpItem(GHelpItem::Warning, QStringLiteral("enable-multipack"),
                          tr("Not all sprites fit on the sprite sheet. You can enable multipack to create multiple "
                             "sprite sheets at once."),
                          {GHelpItem::Solution(tr("Enable multipack"), mSettings.data(),
                                               QStringLiteral("multiPackMode"), mode)},
                          GHelpItem::IgnoreGloballyOrInProject));
    }
}

void UsageHints::addPngQuantHint()
{
    if (mPngSize != 0 && mPng8Size != 0 && double(mPngSize) * 0.9 > double(mPng8Size)) {
        const qint64 percent = (mPngSize - mPng8Size) * 100 / mPngSize;
        //: %1 is a number; the percent sign follows it
        const QString text = tr("Use texture format PNG-8 to reduce the sprite sheet file size by %1%").arg(percent)
            + QStringLiteral(" (%2&nbsp;kB&nbsp;\u2192&nbsp;%1&nbsp;kB)!").arg(mPng8Size / 1024).arg(mPngSize / 1024);
        addItem(GHelpItem(GHelpItem::Info, kPngQuantHintId, text,
                          {GHelpItem::Solution(tr("Use PNG-8 format"), mSettings.data(),
                                               QStringLiteral("textureFormat"), int(Settings::png8))},
                          GHelpItem::IgnoreGlobally));
    } else {
        removeItem(kPngQuantHintId);
    }
}

void UsageHints::newImageSizeAvailable(int format, qint64 bytes)
{
    --mPendingEstimates;
    if (format == ImageSizeEstimator::Png)
        mPngSize = bytes;
    else if (format == ImageSizeEstimator::Png8)
        mPng8Size = bytes;
    if (mPngSize != 0 && mPng8Size != 0) {
        if (mRerunPending) {
            mRerunPending = false;
            update(mHeldResult);
            return;
        }
        addPngQuantHint();
        publish();
        return;
    }
    // A pair that ends without two sizes (nothing to estimate, a failed encode) still owes
    // the held result its turn; otherwise a later pair would replay that stale result.
    if (mPendingEstimates == 0 && mRerunPending) {
        mRerunPending = false;
        update(mHeldResult);
    }
}
