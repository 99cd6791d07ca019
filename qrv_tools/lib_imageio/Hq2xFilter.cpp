#include "qrv_tools/lib_imageio/Hq2xFilter.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

// A blend of the centre, the corner neighbour and the two edge neighbours of one quarter;
// the weights add up to 1 << shift.
struct Blend
{
    quint8 centre, corner, vertical, horizontal, shift;
};

constexpr Blend kCentre{1, 0, 0, 0, 0};
constexpr Blend kTowardsCorner{3, 1, 0, 0, 2};
constexpr Blend kTowardsHorizontal{3, 0, 0, 1, 2};
constexpr Blend kTowardsVertical{3, 0, 1, 0, 2};
constexpr Blend kBothEdges{2, 0, 1, 1, 2};
constexpr Blend kCornerAndVertical{2, 1, 1, 0, 2};
constexpr Blend kCornerAndHorizontal{2, 1, 0, 1, 2};
constexpr Blend kShallowVertical{5, 0, 2, 1, 3};
constexpr Blend kShallowHorizontal{5, 0, 1, 2, 3};
constexpr Blend kSlightEdges{6, 0, 1, 1, 3};
constexpr Blend kDiagonalCut{2, 0, 3, 3, 3};
constexpr Blend kFaintEdges{14, 0, 1, 1, 4};

// The rule of one quarter for one neighbourhood pattern: which blend to use when the two edge
// neighbours differ from each other, and which when they are alike.
struct QuarterRule
{
    Blend edgesDiffer;
    Blend edgesAlike;
    bool checkEdges; // whether the two rules differ, so the edge comparison is needed at all
};

// Neighbour numbering 1..9 row by row, 5 the centre; pattern bit of neighbour n (n != 5).
constexpr int bitOf(int n)
{
    return n < 5 ? 1 << (n - 1) : 1 << (n - 2);
}

// Neighbours seen from one quarter: corner, vertical and horizontal edge, and the far pixels
// beyond each edge (the other corner in the edge's row or column).
struct QuarterView
{
    int corner, vertical, horizontal, farVertical, farHorizontal;
};

constexpr std::array<QuarterView, 4> kQuarters{{
    {1, 2, 4, 3, 7}, // top left
    {3, 2, 6, 1, 9}, // top right
    {7, 8, 4, 9, 1}, // bottom left
    {9, 8, 6, 7, 3}, // bottom right
}};

QuarterRule ruleFor(int pattern, const QuarterView &q)
{
    const bool corner = pattern & bitOf(q.corner);
    const bool vertical = pattern & bitOf(q.vertical);
    const bool horizontal = pattern & bitOf(q.horizontal);
    const bool farVertical = pattern & bitOf(q.farVertical);
    const bool farHorizontal = pattern & bitOf(q.farHorizontal);
    if (!vertical && !horizontal)
        return {kBothEdges, kBothEdges, false};
    if (vertical && !horizontal) {
        const Blend b = corner ? kTowardsHorizontal : kCornerAndHorizontal;
        return {b, b, false};
    }
    if (!vertical && horizontal) {
        const Blend b = corner ? kTowardsVertical : kCornerAndVertical;
        return {b, b, false};
    }
    // Both edge neighbours differ from the centre. When they are alike, an edge runs across
    // this quarter: a staircase (far pixels like the centre) is cut hard, a protruding corner
    // is rounded gently, and a thin line or a dither pattern of the centre colour is kept.
    Blend alike;
    if (corner) {
        if (farVertical == farHorizontal)
            alike = farVertical ? kBothEdges : kDiagonalCut;
        else
            alike = farVertical ? kShallowVertical : kShallowHorizontal;
    } else {
        alike = (farVertical || farHorizontal) ? kSlightEdges : kFaintEdges;
    }
    return {corner ? kCentre : kTowardsCorner, alike, true};
}

using RuleTable = std::array<std::array<QuarterRule, 4>, 256>;

const RuleTable &rules()
{
    // Function-local static: initialised exactly once, even when many workers start together.
    static const RuleTable table = [] {
        RuleTable t{};
        for (int pattern = 0; pattern < 256; ++pattern)
            for (int q = 0; q < 4; ++q)
                t[pattern][q] = ruleFor(pattern, kQuarters[q]);
        return t;
    }();
    return table;
}

struct Yuv
{
    int y, u, v;
};

inline Yuv toYuv(quint32 p)
{
    const int r = (p >> 16) & 0xFF;
    const int g = (p >> 8) & 0xFF;
    const int b = p & 0xFF;
    return {(299 * r + 587 * g + 114 * b) / 1000, (-169 * r - 331 * g + 500 * b) / 1000 + 128,
            (500 * r - 419 * g - 81 * b) / 1000 + 128};
}

inline bool differs(quint32 a, const Yuv &ya, quint32 b, const Yuv &yb)
{
    if (a == b)
        return false;
    return std::abs(ya.y - yb.y) > 48 || std::abs(ya.u - yb.u) > 7 || std::abs(ya.v - yb.v) > 6;
}

constexpr quint64 kLaneMask = 0x00FF00FF00FF00FFull;

inline quint64 spread(quint32 p)
{
    const quint64 v = p & 0x00FFFFFFu;
    return (v | (v << 24)) & kLaneMask;
}

inline quint32 apply(const Blend &b, quint32 centre, quint32 corner, quint32 vertical, quint32 horizontal)
{
    if (b.shift == 0)
        return centre & 0x00FFFFFFu;
    const quint64 sum = spread(centre) * b.centre + spread(corner) * b.corner
        + spread(vertical) * b.vertical + spread(horizontal) * b.horizontal;
    const quint64 t = (sum >> b.shift) & kLaneMask;
    return quint32(t | (t >> 24)) & 0x00FFFFFFu;
}

} // namespace

void hq2xScale(const quint32 *source, quint32 *target, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const RuleTable &table = rules();
    const qsizetype w = width;
    std::vector<Yuv> yuv(size_t(w) * size_t(height));
    for (qsizetype i = 0; i < w * height; ++i)
        yuv[i] = toYuv(source[i]);

    const qsizetype targetStride = 2 * w;
    for (int y = 0; y < height; ++y) {
        const qsizetype rows[3] = {std::max(y - 1, 0) * w, y * w, std::min(y + 1, height - 1) * w};
        quint32 *out0 = target + 2 * y * targetStride;
        quint32 *out1 = out0 + targetStride;
        for (int x = 0; x < width; ++x) {
            const int cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, width - 1)};
            quint32 p[10];
            const Yuv *c[10];
            for (int r = 0; r < 3; ++r) {
                for (int k = 0; k < 3; ++k) {
                    const qsizetype i = rows[r] + cols[k];
                    p[1 + 3 * r + k] = source[i] & 0x00FFFFFFu;
                    c[1 + 3 * r + k] = &yuv[i];
                }
            }
            int pattern = 0;
            for (int n = 1; n <= 9; ++n)
                if (n != 5 && differs(p[n], *c[n], p[5], *c[5]))
                    pattern |= bitOf(n);
            quint32 *outs[4] = {out0 + 2 * x, out0 + 2 * x + 1, out1 + 2 * x, out1 + 2 * x + 1};
            for (int q = 0; q < 4; ++q) {
                const QuarterRule &rule = table[pattern][q];
                const QuarterView &v = kQuarters[q];
                const bool edgesDiffer = rule.checkEdges
                    && differs(p[v.vertical], *c[v.vertical], p[v.horizontal], *c[v.horizontal]);
                const Blend &b = edgesDiffer || !rule.checkEdges ? rule.edgesDiffer : rule.edgesAlike;
                *outs[q] = apply(b, p[5], p[v.corner], p[v.vertical], p[v.horizontal]);
            }
        }
    }
}
