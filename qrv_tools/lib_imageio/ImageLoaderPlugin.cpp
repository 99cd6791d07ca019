#include "qrv_tools/lib_imageio/ImageLoaderPlugin.h"

#include "qrv_tools/lib_imageio/ImageLoader.h"

namespace QtUniversalImageLoader {

ImageLoaderPlugin::ImageLoaderPlugin(ImageLoader *registry, const QStringList &suffixes,
                                     const QString &name)
    : mRegistry(registry), mSuffixes(suffixes), mName(name)
{
}

ImageLoaderPlugin::~ImageLoaderPlugin()
{
    if (mRegistry)
        mRegistry->removePlugin(this);
}

} // namespace QtUniversalImageLoader
