#pragma once
// The size a sprite occupies in a layout: its prepared image size plus a padding to the right
// and below, or one fixed size for every sprite (the cells of a grid).

#include <QSharedPointer>
#include <QSize>

class Sprite;

class SpriteSizeWithPadding
{
public:
    explicit SpriteSizeWithPadding(int padding)
        : mPadding(padding, padding)
    {
    }
    explicit SpriteSizeWithPadding(const QSize &fixedSize)
        : mFixedSize(fixedSize)
    {
    }

    // A negative padding is not valid and yields the (then invalid) fixed size.
    QSize operator()(const QSharedPointer<Sprite> &sprite) const;

private:
    QSize mFixedSize = QSize(-1, -1);
    QSize mPadding = QSize(-1, -1);
};
