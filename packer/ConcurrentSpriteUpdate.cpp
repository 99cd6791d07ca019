#include "packer/ConcurrentSpriteUpdate.h"

#include "packer/AbortJob.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/lib_imageio/ErrorCollector.h"

#include <new>

ConcurrentSpriteUpdate::ConcurrentSpriteUpdate(const QSharedPointer<SettingsBase> &settings,
                                               const QSharedPointer<VariationParameters> &variant,
                                               bool normalMapsHaveAlpha, SpritePolygonCache *spriteCache,
                                               const IAbortCheck *abortCheck, ErrorCollector *errors,
                                               PreparedSpriteCache *preparedSprites)
    : mFunctions(settings, variant, normalMapsHaveAlpha, spriteCache)
    , mAbortCheck(abortCheck)
    , mErrors(errors)
{
    mFunctions.setPreparedSpriteCache(preparedSprites);
}

void ConcurrentSpriteUpdate::operator()(QSharedPointer<Sprite> sprite) const
{
    if (mAbortCheck && mAbortCheck->abortState() != 0)
        return;
    try {
        FaultInjection::reach("prepare");
        mFunctions.updateSprite(sprite);
    } catch (const Error &e) {
        mErrors->addError(e);
    } catch (const std::bad_alloc &) {
        mErrors->addException(std::current_exception());
    } catch (...) {
        mErrors->addError(Error(tr("Unknown exception in sprite update"), QString(), -1));
    }
}
