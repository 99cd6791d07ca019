#pragma once
// What a layout depends on of one sprite or alias: its prepared size, its shapes and the node
// id that ties the cached layout back to a sprite of a later job.

#include "polygon/PolygonWithHoles.h"

#include <QDebug>
#include <QList>
#include <QSize>

struct SpriteDataFields
{
    QSize size;
    bool isAlias = false;
    int id = -1;
    // Shared with the sprite, not copied.
    QList<PolygonWithHoles> shapes;

    bool operator==(const SpriteDataFields &other) const;
    bool operator!=(const SpriteDataFields &other) const { return !(*this == other); }
};

// Stored areas are not compared: they follow from the points.
bool sameShapes(const QList<PolygonWithHoles> &a, const QList<PolygonWithHoles> &b);

size_t qHash(const SpriteDataFields &fields, size_t seed = 0);
QDebug operator<<(QDebug debug, const SpriteDataFields &fields);
