#pragma once
// The orders of sprite and name lists: by a Basic sort key for the lists a result hands out,
// by sheet then name for the sprites a job packs, and natural name order for plain names.
// Names compare with digit runs read as numbers, so "sprite2" comes before "sprite10".

#include <QList>
#include <QSharedPointer>
#include <QSize>
#include <QStringList>

class PackedSprite;
class Sprite;

// sortBy: an AlgorithmBasicSettings::SortBy value (an unknown one leaves the list as it is);
// order: Descending (1) or else ascending. Stable: equal keys keep their order.
void sortSprites(QList<PackedSprite> &sprites, int sortBy, int order);
// The key of a size for Width, Height, Area or Circumference (any other value): 32-bit like
// the settings it mirrors, wrapping rather than trapping.
int sizeSortKey(const QSize &size, int sortBy);

bool lessBySheetThenName(const QSharedPointer<Sprite> &a, const QSharedPointer<Sprite> &b);
bool lessBySheetThenName(const PackedSprite &a, const PackedSprite &b);
void sortBySheetThenName(QList<QSharedPointer<Sprite>> &sprites);
void sortBySheetThenName(QList<PackedSprite> &sprites);

void sortNaturally(QStringList &names);
