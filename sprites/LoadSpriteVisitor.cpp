// Image loading walk.

#include "sprites/LoadSpriteVisitor.h"

#include "packer/AbortJob.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/WorkerPool.h"
#include "sprites/SpriteFileNode.h"

#include <atomic>

void LoadSpriteVisitor::visitFile(SpriteFileNode *node)
{
    mNodes.append(node);
}

void LoadSpriteVisitor::load()
{
    std::atomic<bool> cancelled{false};
    orderedBlockingMap(WorkerPool::global(), mNodes, [&](SpriteFileNode *node) {
        if (cancelled.load(std::memory_order_relaxed))
            return;
        if (mAbortCheck && mAbortCheck->abortState() == 2) {
            cancelled.store(true, std::memory_order_relaxed);
            return;
        }
        node->load();
        if (mDigestImages)
            node->pixelDigest();
    });
    mNodes.clear();
    if (cancelled.load())
        throw AbortException();
}
