#pragma once
// Builds packing results by hand for the writer tests: sprites with a chosen name, size,
// trim rectangle, place and rotation on sheets of a chosen size, plus project settings.

#include "exporters/ExportSettings.h"
#include "sprites/PackedResult.h"

#include <QImage>
#include <QTemporaryDir>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

#include <gtest/gtest.h>

class SpriteImageNode;

namespace exporttest {

struct SpriteSpec
{
    SpriteSpec(const QString &name, const QSize &untrimmed = QSize(10, 10), const QRect &trim = QRect(),
               const QPoint &position = QPoint())
        : name(name), untrimmed(untrimmed), trim(trim), position(position)
    {
    }

    QString name;                 // full name, e.g. "walk/01.png"
    QSize untrimmed;
    QRect trim;                   // kept pixels inside the untrimmed image; null: all
    QPoint position;              // top-left of the prepared image on the sheet
    int rotation = 0;
    int trimMode = 1;             // SpriteSettings::Trim
    QPointF pivot{0.5, 0.5};
    QStringList aliases;          // names of identical sprites sharing this frame
    int extrude = 0;
    bool scale9 = false;
    QRect scale9Borders;
    QRect scale9Paddings{-1, -1, -1, -1}; // unset
    bool scale9FromFile = false;          // a ".9" file whose frame was cut off
    QString variantMatch = QString("");  // text by which the name matched its variant's sprite filter
};

struct SheetSpec
{
    QString name;
    QSize size{64, 64};
    QList<SpriteSpec> sprites;
};

class ResultBuilder
{
public:
    ResultBuilder();
    ~ResultBuilder();
    // One scaling variant: its sheets, at the given scale.
    PackedResult build(const QList<SheetSpec> &sheets, bool trimSpriteNames = false, double scale = 1.0,
                       int variantIndex = 0);

private:
    std::vector<std::unique_ptr<SpriteImageNode>> mNodes;
};

// Settings for a data format with the main data file (kind "data") named as given; one scaling
// variant without extension.
ExportSettingsPtr makeSettings(const QString &dataFormat, const QString &dataFileName,
                               const QString &textureFileName = QString());
void addVariant(const ExportSettingsPtr &settings, const QString &extension);

// Runs python3 with a script on stdin and arguments; skips the test when python3 is missing.
struct PythonResult
{
    bool available = false;
    int exitCode = -1;
    QString out;
    QString err;
};
PythonResult runPython(const QString &script, const QStringList &args);

// A fresh folder per test, and sheet images replaced by a few bytes so that only the data
// files are under test.
class WriterTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    QTemporaryDir mDir;
};

// Copies the files of the npm consumer in tests/exporters/<name> (its pinned lock file among
// them) into the build tree and installs its packages with `npm ci` unless `installedMarker`
// (a path below node_modules) is there. Empty when node or npm is missing or the install fails.
QString installNpmConsumer(const QString &name, const QStringList &files, const QString &installedMarker);

} // namespace exporttest
