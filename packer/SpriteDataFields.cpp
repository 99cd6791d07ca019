#include "packer/SpriteDataFields.h"

#include "polygon/PolygonHash.h"

namespace {

bool sameShape(const PolygonWithHoles &a, const PolygonWithHoles &b)
{
    return a.outline() == b.outline() && a.holes() == b.holes() && a.size() == b.size();
}

} // namespace

bool sameShapes(const QList<PolygonWithHoles> &a, const QList<PolygonWithHoles> &b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameShape(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool SpriteDataFields::operator==(const SpriteDataFields &other) const
{
    return size == other.size && isAlias == other.isAlias && id == other.id && sameShapes(shapes, other.shapes);
}

size_t qHash(const SpriteDataFields &fields, size_t seed)
{
    const qint64 packed = qint64(qint32(quint32(fields.size.height()) << 16)) | qint64(fields.size.width());
    const quint32 x = quint32(integerHash(packed) ^ quint64(qint64(fields.id)) ^ quint64(fields.isAlias))
                      ^ hashSpritePolygons(fields.shapes);
    return size_t(x) ^ seed;
}

QDebug operator<<(QDebug debug, const SpriteDataFields &fields)
{
    debug.nospace() << "SpriteDataFields{size=" << fields.size << ", id=" << fields.id << "}";
    return debug.space();
}
