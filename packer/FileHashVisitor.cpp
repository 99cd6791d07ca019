#include "packer/FileHashVisitor.h"

#include "qrv_tools/core/OrderedBlockingMap.h"
#include "qrv_tools/core/WorkerPool.h"
#include "sprites/SpriteFileNode.h"

#include <QCryptographicHash>

#include <algorithm>

void FileHashVisitor::visitFile(SpriteFileNode *node)
{
    const QByteArray known = node->knownPixelDigest();
    mEntries.append({node->name(), node->path(), known.isNull() ? node->image() : QImage(), known});
}

QByteArray FileHashVisitor::imageDigest(const QImage &image)
{
    return SpriteImageNode::pixelDigestOf(image);
}

QByteArray FileHashVisitor::combinedDigest()
{
    // Images loaded without their digest: thousands of them would hold up the publish if
    // digested one after the other.
    orderedBlockingMap(WorkerPool::global(), mEntries, [](Entry &e) {
        if (e.digest.isNull()) {
            e.digest = imageDigest(e.image);
            e.image = QImage();
        }
    });
    QList<const Entry *> order;
    order.reserve(mEntries.size());
    for (const Entry &e : mEntries)
        order.append(&e);
    std::stable_sort(order.begin(), order.end(), [](const Entry *a, const Entry *b) {
        if (a->name != b->name)
            return a->name < b->name;
        return a->path < b->path;
    });
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const Entry *e : std::as_const(order))
        hash.addData(e->digest);
    return hash.result();
}
