#pragma once
// Cuts a sheet into equal cells and keeps those holding a visible pixel; guesses the grid of a
// new sheet from how its visible pixels spread over columns and rows.

#include "splitter/FrameDetector.h"

#include <QList>

struct GridSettings
{
    int spriteWidth = 64;
    int spriteHeight = 64;
    int shapePadding = 0;
    int borderPadding = 0;
    // Visible cells of the grid; filled in by detection.
    int cellCount = 0;

    bool operator==(const GridSettings &other) const = default;
};

class FrameDetectorGrid : public FrameDetector
{
public:
    void setImage(const QImage &image) override;
    // Visible cells, row by row from the top, each row left to right.
    FrameList detectFrames() override;

    // Stored as given; cellCount stays.
    void setGridSettings(int spriteWidth, int spriteHeight, int shapePadding, int borderPadding);
    GridSettings gridSettings() const { return mSettings; }
    // Replaces the settings with the grid guessed from the current image.
    void detectGrid();
    // At least two cells, and every gap, partial cell and border is empty.
    bool isGridValid() const;

    // Exposed for tests: whether a profile splits into cells of size cell with the given gaps.
    static bool profileFits(const QList<int> &profile, int border, int padding, int cell);
    // Entries below the value at the 20 % rank of the non-zero entries become 0.
    static QList<int> thresholdProfile(const QList<int> &profile);

private:
    struct SearchResult
    {
        GridSettings settings{0, 0, 0, 0, 0};
        bool perfect = false;
    };
    SearchResult searchGrid(bool exactFit, const QList<int> &columns, const QList<int> &rows) const;
    int countVisibleCells(const GridSettings &settings) const;
    bool cellIsVisible(int x, int y, int w, int h) const;

    GridSettings mSettings;
    QList<int> mColumnProfile;
    QList<int> mRowProfile;
};
