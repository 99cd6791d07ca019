#pragma once
// Finds sprites of identical content so each is packed once: the first of a group stays a
// master, the others join its alias list and later share its frame. A variant laid out like
// the 1x variant takes over the 1x grouping by source id instead of comparing again.

#include <QList>
#include <QSharedPointer>

class ILogListener;
class SettingsBase;
class Sprite;

using SpriteList = QList<QSharedPointer<Sprite>>;

SpriteList collectAliases(const SpriteList &sprites, const QSharedPointer<SettingsBase> &settings, ILogListener *log);
SpriteList findAliases(const SpriteList &sprites, const QSharedPointer<SettingsBase> &settings);
// With a polygon grid the trim offsets must agree modulo the grid, or the alias would land
// off the grid the master was placed on.
bool aliasPositionsCompatible(const QSharedPointer<Sprite> &sprite, const QSharedPointer<Sprite> &master,
                              const QSharedPointer<SettingsBase> &settings);
SpriteList collectAliasesFrom1x(const SpriteList &masters1x, const SpriteList &scaled,
                                const QSharedPointer<SettingsBase> &settings);
// scaled must hold one sprite for every master and alias of masters1x.
SpriteList transferAliases(const SpriteList &masters1x, const SpriteList &scaled);
