// Image loading walk.

#include "sprites/LoadSpriteVisitor.h"

#include "packer/AbortJob.h"
#include "qrv_tools/Error.h"
#include "sprites/SpriteFileNode.h"

void LoadSpriteVisitor::visitFile(SpriteFileNode *node)
{
    if (mAbortCheck && mAbortCheck->abortState() == 2)
        throw AbortException();
    node->load();
}
