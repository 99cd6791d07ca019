#include "FrameDetectorGrid.h"

#include <algorithm>

namespace {

struct ProfileRuns
{
    int count = 0;
    int longest = 0;
};

ProfileRuns gridProfileRuns(const QList<int> &profile)
{
    ProfileRuns runs;
    int current = 0;
    for (int value : profile) {
        if (value > 0) {
            if (current == 0)
                ++runs.count;
            runs.longest = qMax(runs.longest, ++current);
        } else {
            current = 0;
        }
    }
    return runs;
}

} // namespace

void FrameDetectorGrid::setImage(const QImage &image)
{
    FrameDetector::setImage(image);
    mColumnProfile = QList<int>(mImage.width(), 0);
    mRowProfile = QList<int>(mImage.height(), 0);
    for (int y = 0; y < mImage.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(mImage.constScanLine(y));
        for (int x = 0; x < mImage.width(); ++x)
            if (line[x] >= 0x01000000u) {
                ++mColumnProfile[x];
                ++mRowProfile[y];
            }
    }
}

void FrameDetectorGrid::setGridSettings(int spriteWidth, int spriteHeight, int shapePadding, int borderPadding)
{
    mSettings.spriteWidth = spriteWidth;
    mSettings.spriteHeight = spriteHeight;
    mSettings.shapePadding = shapePadding;
    mSettings.borderPadding = borderPadding;
}

bool FrameDetectorGrid::cellIsVisible(int x, int y, int w, int h) const
{
    for (int j = y; j < y + h; ++j) {
        const QRgb *line = reinterpret_cast<const QRgb *>(mImage.constScanLine(j));
        for (int i = x; i < x + w; ++i)
            if (line[i] >= 0x01000000u)
                return true;
    }
    return false;
}

FrameList FrameDetectorGrid::detectFrames()
{
    FrameList frames;
    const int w = mSettings.spriteWidth, h = mSettings.spriteHeight;
    const int s = mSettings.shapePadding, b = mSettings.borderPadding;
    if (w + s <= 0 || h + s <= 0 || w <= 0 || h <= 0 || b < 0)
        return frames;
    const qint64 width = mImage.width(), height = mImage.height();
    for (qint64 y = b; y <= height - h - b; y += h + s)
        for (qint64 x = b; x <= width - b - w; x += w + s)
            if (cellIsVisible(int(x), int(y), w, h))
                frames.append(DetectedFrame(QRect(int(x), int(y), w, h)));
    return frames;
}

int FrameDetectorGrid::countVisibleCells(const GridSettings &settings) const
{
    if (settings.spriteWidth == 0 || settings.spriteHeight == 0)
        return 0;
    FrameDetectorGrid probe;
    probe.mImage = mImage;
    probe.mSettings = settings;
    return int(probe.detectFrames().size());
}

bool FrameDetectorGrid::profileFits(const QList<int> &p, int b, int s, int c)
{
    const qint64 len = p.size();
    if (c + 2 * qint64(b) > len)
        return false;
    qint64 u = qint64(b) + c;
    while (u <= len - b - s - c) {
        if (s > 0) {
            for (qint64 k = u; k < u + s; ++k)
                if (k >= 0 && k < len && p[k] != 0)
                    return false;
        } else if (u >= 1 && u < len && p[u - 1] > 0 && p[u] > 0) {
            return false;
        }
        u += c + s;
        if (c + s <= 0)
            return false;
    }
    for (qint64 k = qMax<qint64>(u, 0); k < len; ++k)
        if (p[k] != 0)
            return false;
    return true;
}

QList<int> FrameDetectorGrid::thresholdProfile(const QList<int> &profile)
{
    QList<int> positive;
    for (int v : profile)
        if (v > 0)
            positive.append(v);
    if (positive.isEmpty())
        return profile;
    std::sort(positive.begin(), positive.end());
    const int t = positive[(20 * positive.size()) / 100];
    QList<int> result = profile;
    for (int &v : result)
        if (v < t)
            v = 0;
    return result;
}

bool FrameDetectorGrid::isGridValid() const
{
    const int w = mSettings.spriteWidth, h = mSettings.spriteHeight;
    const int s = mSettings.shapePadding, b = mSettings.borderPadding;
    if (w + s <= 0 || h + s <= 0)
        return false;
    const qint64 columns = (qint64(mImage.width()) + s - 2 * qint64(b)) / (w + s);
    const qint64 rows = (qint64(mImage.height()) + s - 2 * qint64(b)) / (h + s);
    if (columns * rows <= 1 || columns <= 0 || rows <= 0)
        return false;
    return profileFits(mColumnProfile, b, s, w) && profileFits(mRowProfile, b, s, h);
}

FrameDetectorGrid::SearchResult FrameDetectorGrid::searchGrid(bool exactFit, const QList<int> &c,
                                                              const QList<int> &r) const
{
    const int W = int(c.size()), H = int(r.size());
    SearchResult result;
    if (W == 0 || H == 0)
        return result;
    const int half = qMin(W, H) / 2;
    int borderLimit = half + 1;
    for (int i = 0; i <= half; ++i) {
        // Past the middle the mirrored indexes cross over; they still lie inside the profiles.
        if (i >= W || i >= H || c[i] != 0 || c[W - 1 - i] != 0 || r[i] != 0 || r[H - 1 - i] != 0) {
            borderLimit = i;
            break;
        }
    }
    const ProfileRuns columnRuns = gridProfileRuns(c), rowRuns = gridProfileRuns(r);
    const int minW = columnRuns.count ? columnRuns.longest : 1;
    const int minH = rowRuns.count ? rowRuns.longest : 1;
    int best = 0;
    for (int f = 0; f <= borderLimit; ++f) {
        for (int l = 0; l <= 64; ++l) {
            int m = -1;
            for (int candidate = minW; candidate <= W; ++candidate) {
                if (exactFit && (W + l - 2 * f) % (candidate + l) != 0)
                    continue;
                if (2 * f + candidate > W)
                    break;
                if (profileFits(c, f, l, candidate)) {
                    m = candidate;
                    break;
                }
            }
            if (m < 0)
                continue;
            const int columns = (W + l - 2 * f) / (m + l);
            for (int n = minH; n <= H; ++n) {
                if (exactFit && (H + l - 2 * f) % (n + l) != 0)
                    continue;
                if (2 * f + n > H)
                    break;
                if (!profileFits(r, f, l, n))
                    continue;
                const int rows = (H + l - 2 * f) / (n + l);
                const int cells = columns * rows;
                if (cells <= best)
                    continue;
                result.settings = GridSettings{m, n, l, f, cells};
                if (rows >= rowRuns.count && columns >= columnRuns.count) {
                    result.perfect = true;
                    return result;
                }
                best = cells;
            }
        }
    }
    return result;
}

void FrameDetectorGrid::detectGrid()
{
    QList<GridSettings> kept;
    SearchResult found = searchGrid(true, mColumnProfile, mRowProfile);
    kept.append(found.settings);
    if (!found.perfect) {
        found = searchGrid(false, mColumnProfile, mRowProfile);
        kept.append(found.settings);
        if (!found.perfect)
            kept.append(searchGrid(true, thresholdProfile(mColumnProfile), thresholdProfile(mRowProfile)).settings);
    }
    for (GridSettings &candidate : kept)
        candidate.cellCount = countVisibleCells(candidate);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const GridSettings &a, const GridSettings &b) { return a.cellCount > b.cellCount; });
    if (kept.first().cellCount <= 1)
        mSettings = GridSettings{mImage.width(), mImage.height(), 0, 0, 1};
    else
        mSettings = kept.first();
}
