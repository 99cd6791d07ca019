// Every allocation site of a small pack, failed one at a time: the run either ends as it does
// without the failure (the same layout, the same sheet and data file) or reports one plain
// out-of-memory line and publishes nothing it should not. Qt's hash containers allocate inside
// functions declared noexcept, so a failed allocation there ended the whole program through
// std::terminate instead of the run; and Qt's list code, inlined into the library, writes
// through a null block when a list made with a size or from braces, or the copy of a shared one,
// cannot be allocated. Such a site shows here as a dead child process, and the test names it by
// its frames. The cases cover every step a packing job runs: reading the folders, loading,
// preparing (trimming, tracing, scaling, extruding), the layout searches, writing.
//
// The sweep runs in a child process of this program: it packs once unfailed to record the
// allocation sites, then once per site, and prints each site before its run. When the child
// dies, the parent reports that site and starts a new child after it, up to a few deaths per
// case. MOSAICRY_ALLOCATION_SWEEP_ONLY=<site> runs one site alone.

#include "common/allocation_sweep/FailingAllocator.h"
#include "common/allocation_sweep/SweepSupport.h"
#include "JobTestSupport.h"

#include "packer/PackerCore.h"
#include "polygon/PolygonWithHoles.h"
#include "polygon/SpritePolygons.h"
#include "polygon/TracerError.h"
#include "qrv_tools/core/CheckedReplace.h"
#include "qrv_tools/core/DirectoryScanner.h"
#include "qrv_tools/core/XmlDataReader.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "settings/AlgorithmMaxRectsSettings.h"
#include "settings/AlgorithmSettings.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/DataFile.h"
#include "settings/Settings.h"
#include "settings/SpriteSettings.h"
#include "settings/SpriteSheet.h"
#include "settings/SpriteSheetMap.h"
#include "splitter/SheetSplitting.h"
#include "sprites/SpriteFileTreeModel.h"
#include "sprites/SpriteImageNode.h"
#include "tracking/PathAnonymizer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace jobtest;
using namespace sweep;

namespace {

// A child that dies this often for one case stops the case: on code with such a site on its
// path, every run of the loop dies there, and a handful of them make the point.
constexpr int MaxDeaths = 5;

// Allocations that are not failed, and why.
void spareWhatNoCallerCanMend()
{
    FailingAllocator::spareNothing();
    // Qt 6.4 keeps list and string storage in blocks from QArrayData::allocate and checks a
    // block only when a list grows: a copy of a shared list made to change it (a detach), a
    // sized list, a fill, a reserve or a list made from a range write into a null block. Where
    // Qt's own code does so the crash is Qt's; where the library's inlined list code does, it
    // is the library's, and the sweep fails those blocks.
    spared(FailingAllocator::spareFunctionUnlessCalledFromLibrary("_ZN10QArrayData8allocateEPPS_xxxNS_16AllocationOptionE"),
           "QArrayData::allocate");
    // Qt's image plug-ins decode into blocks of their own and report any failure as an image
    // they could not read: a decoder that ran out of memory reads as a broken file. A pick of
    // the decoder that ran out of memory makes every later read of the process report out of
    // memory (the reader sweep of qrv_tools covers it), which would end every later run here
    // alike. And a folder Qt could not list for want of memory reads as empty.
    spared(FailingAllocator::spareInside("_ZNK12QImageReader7canReadEv"), "QImageReader::canRead");
    spared(FailingAllocator::spareInside("_ZN12QImageReader4readEv"), "QImageReader::read");
    spared(FailingAllocator::spareInside("_ZNK4QDir13entryInfoListE6QFlagsINS_6FilterEES0_INS_8SortFlagEE"),
           "QDir::entryInfoList");
    // Qt adopts a thread it did not start (a worker pool's, the sheet writer's) when the first
    // object is made on it or it asks for its QThread; and QObject::connect links the two
    // objects. Neither survives its own allocation failing: a half-made thread object or
    // connection list crashes, or a lock stays held and the run hangs.
    spareQtObjectMachinery();
    // The clipping library catches every exception inside its Boolean operations and offsets
    // and leaves their results empty: a failed allocation there reads as a shape it cannot clip.
    // The tracer then keeps the sprite's rectangle (PolygonClipping below), a different layout.
    spared(FailingAllocator::spareLibrary("libpolyclipping"), "libpolyclipping");
}

struct SweepCase
{
    const char *name;
    int mode;
    // The allocations swept: from the job's report that starts with armAt to the one that
    // starts with disarmAt, or to the job's end.
    const char *armAt;
    const char *disarmAt = nullptr;
    std::function<void(const QString &inDir)> writeSprites;
    std::function<void(SettingsBase &)> configure;
    // The scaling variant the job packs.
    int variant = 0;
    // Every run on the packer core of the runs before, as the editor packs again: the prepared
    // sprites, shapes and layouts come from its caches.
    bool warmCore = false;
};

void PrintTo(const SweepCase &c, std::ostream *os)
{
    *os << c.name;
}

// Everything a layout decides, as text to compare.
QString layoutText(const PackedResult &result)
{
    QString text;
    for (const PackedTexture &texture : result.textures()) {
        text += QStringLiteral("sheet %1x%2\n").arg(texture.size().width()).arg(texture.size().height());
        for (const PackedSprite &sprite : texture.allSprites()) {
            text += QStringLiteral("  %1 %2,%3 %4").arg(sprite.fullName()).arg(sprite.x()).arg(sprite.y()).arg(sprite.rotation());
            for (const QPoint &p : sprite.vertices())
                text += QStringLiteral(" %1,%2").arg(p.x()).arg(p.y());
            text += QLatin1Char('\n');
        }
    }
    for (const PackedSprite &sprite : result.nonFittingSprites())
        text += QStringLiteral("not fitting %1\n").arg(sprite.fullName());
    return text;
}

struct RunOutcome
{
    ArmedRun job;
    QString layout;
    // By name: a set-up may name its outputs by placeholders.
    Files outputs;
    // Every run publishes into an output folder that did not exist.
    bool outputFolderLeft = false;
};

// One project in a temporary folder, packed by a fresh packer core on each run, so that every
// run traces, prepares and packs as the first job of a program does.
class Child
{
public:
    explicit Child(const SweepCase &c)
        : mCase(c)
    {
        mIn = mDir.filePath(QStringLiteral("in"));
        mOut = mDir.filePath(QStringLiteral("out"));
        QDir().mkpath(mIn);
        c.writeSprites(mIn);
        // A project with its one scaling variant, as the programs hand every job one.
        mSettings = QSharedPointer<Settings>::create();
        mSettings->setDataFormat(QStringLiteral("json"));
        auto dataFile = QSharedPointer<DataFile>::create();
        dataFile->setName(mOut + QStringLiteral("/sheet.json"));
        mSettings->dataFileNames()->insert(QStringLiteral("data"), dataFile);
        mSettings->setTextureFileName(mOut + QStringLiteral("/sheet.png"));
        auto sheet = QSharedPointer<SpriteSheet>::create();
        sheet->files()->append(GFileName(mIn));
        mSettings->fileLists()->insert(QStringLiteral("default"), sheet);
        c.configure(*mSettings);
    }

    // arm: called when the job reports the case's armAt.
    RunOutcome run(const std::function<void()> &arm)
    {
        QDir(mOut).removeRecursively();
        RunOutcome outcome;
        {
            PackerCore freshCore;
            if (mCase.warmCore && !mWarmCore)
                mWarmCore = std::make_unique<PackerCore>();
            JobWindow window;
            window.armsAt = [this](const QString &m) { return m.startsWith(QLatin1String(mCase.armAt)); };
            if (mCase.disarmAt)
                window.disarmsAt = [this](const QString &m) { return m.startsWith(QLatin1String(mCase.disarmAt)); };
            outcome.job = runArmedJob(mCase.warmCore ? *mWarmCore : freshCore, mCase.variant, mCase.mode, mSettings,
                                      window, arm,
                                      [&outcome](const PackedResult &result) { outcome.layout += layoutText(result); });
        }
        outcome.outputFolderLeft = QFileInfo::exists(mOut);
        outcome.outputs = filesIn(mOut);
        return outcome;
    }

private:

    const SweepCase &mCase;
    QTemporaryDir mDir;
    QString mIn;
    QString mOut;
    QSharedPointer<SettingsBase> mSettings;
    std::unique_ptr<PackerCore> mWarmCore;
};

// The plain lines a run that ran out of memory ends with: the job's and the polygon packer's own.
bool isOutOfMemoryLine(const QString &line)
{
    return isJobOutOfMemoryLine(line)
           || line == QLatin1String("Packing ran out of memory. Reduce the maximum texture size or the shape padding.");
}

QString problemOf(const RunOutcome &o, const RunOutcome &reference)
{
    const QString ending = jobEndProblem(o.job, isOutOfMemoryLine);
    if (!ending.isEmpty())
        return ending;
    if (o.job.errors.isEmpty()) {
        if (o.layout != reference.layout)
            return QStringLiteral("the run reported no error but laid out the sprites otherwise: ")
                   + QString(o.layout).replace(QLatin1Char('\n'), QLatin1String(" | "));
        if (o.outputs != reference.outputs)
            return QStringLiteral("the run reported no error but wrote other outputs: ") + namesOf(o.outputs);
        return QString();
    }
    // A publish that fails has not decided on the new set: the previous one (here none) stays,
    // with nothing beside it, not even the folder it made for the new one.
    if (!o.outputs.empty())
        return QStringLiteral("the failed run left ") + namesOf(o.outputs);
    if (o.outputFolderLeft)
        return QStringLiteral("the failed run left the output folder it made");
    return QString();
}

// The child's side of one case (SweepSupport.h says what it prints).
void runChild(const SweepCase &c, std::uint64_t after)
{
    spareWhatNoCallerCanMend();
    Child child(c);
    // The first run loads what a process loads once (plug-ins, translations, registries).
    const RunOutcome warm = child.run([] {});
    const RunOutcome reference = child.run([] { FailingAllocator::record(); });
    const std::vector<FailingAllocator::Site> sites = FailingAllocator::recordedSites();
    if (!warm.job.errors.isEmpty() || !problemOf(reference, warm).isEmpty() || reference.layout.isEmpty()) {
        writeRaw("bad the run without a failure went wrong: " + problemOf(reference, warm).toStdString()
                 + warm.job.errors.join(QLatin1String(" | ")).toStdString() + "\nend\n");
        return;
    }
    sweepSites(sites, after, [&](const FailingAllocator::Site &site) -> std::optional<QString> {
        const RunOutcome o = child.run([&site] { FailingAllocator::failAt(site); });
        // A site on a path that this run took otherwise (another thread was first) fails
        // nothing.
        if (!o.job.tally.failed)
            return std::nullopt;
        return problemOf(o, reference);
    });
}

class AllocationFailureSweep : public ::testing::TestWithParam<SweepCase>
{
};

TEST_P(AllocationFailureSweep, everyFailedAllocationEndsTheRunPlainly)
{
    const SweepCase &c = GetParam();
    const QByteArray resume = qgetenv(ResumeVariable);
    if (!resume.isEmpty()) {
        runChild(c, resume.toULongLong());
        return;
    }
    runSweepInChildren(MaxDeaths);
}

QImage shapedSprite(int w, int h, QRgb colour, bool ellipse)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colour));
    if (ellipse)
        painter.drawEllipse(1, 1, w - 2, h - 2);
    else
        painter.drawPolygon(QPolygon({QPoint(1, h - 2), QPoint(w / 2, 1), QPoint(w - 2, h - 2)}));
    return image;
}

void writeFramedSprites(const QString &in)
{
    framedSprite(10, 10, 0xffff0000).save(in + QStringLiteral("/a.png"));
    framedSprite(20, 5, 0xff00ff00).save(in + QStringLiteral("/b.png"));
    framedSprite(7, 13, 0xff0000ff).save(in + QStringLiteral("/c.png"));
}

// The same three and a copy of the first, which becomes its alias.
void writeFramedSpritesWithAlias(const QString &in)
{
    writeFramedSprites(in);
    framedSprite(10, 10, 0xffff0000).save(in + QStringLiteral("/d.png"));
}

// Sprites that need converting once loaded: a palette image and a nine-patch frame.
void writeConvertedSprites(const QString &in)
{
    writeFramedSprites(in);
    QImage palette(9, 6, QImage::Format_Indexed8);
    palette.setColorTable({qRgba(0, 0, 0, 0), qRgba(200, 40, 40, 255)});
    palette.fill(1);
    palette.save(in + QStringLiteral("/p.png"));
    QImage patch(8, 8, QImage::Format_ARGB32);
    patch.fill(0xff3060c0);
    for (int i = 0; i < 8; ++i) {
        const QRgb mark = i >= 3 && i <= 4 ? 0xff000000 : 0;
        for (const QPoint &p : {QPoint(i, 0), QPoint(i, 7), QPoint(0, i), QPoint(7, i)})
            patch.setPixel(p, mark);
    }
    patch.save(in + QStringLiteral("/n.9.png"));
}

// Frames of two animations beside a sprite of their own.
void writeNumberedSprites(const QString &in)
{
    framedSprite(10, 10, 0xffff0000).save(in + QStringLiteral("/walk_01.png"));
    framedSprite(10, 10, 0xffff8000).save(in + QStringLiteral("/walk_02.png"));
    framedSprite(20, 5, 0xff00ff00).save(in + QStringLiteral("/jump-0.png"));
    framedSprite(20, 5, 0xff00ff80).save(in + QStringLiteral("/jump-1.png"));
    framedSprite(7, 13, 0xff0000ff).save(in + QStringLiteral("/hero.png"));
}

// A smart folder of five with one the project ignores and two it renames.
void writeSpritesToSkipAndRename(const QString &in)
{
    writeFramedSprites(in);
    framedSprite(12, 6, 0xffffff00).save(in + QStringLiteral("/d.png"));
    framedSprite(6, 12, 0xff00ffff).save(in + QStringLiteral("/skip.png"));
}

void skipAndRenameSettings(SettingsBase &s)
{
    s.ignoreFileList()->append(QStringLiteral("*skip*"));
    s.replaceList()->append(QStringLiteral("([bc])\\.png=x\\1.png"));
}

// Textures with their normal maps: one pair in the same folder, one across two folders.
void writeSpritesWithNormalMaps(const QString &in)
{
    for (const char *folder : {"/x", "/y"})
        QDir().mkpath(in + QLatin1String(folder));
    framedSprite(10, 10, 0xffff0000).save(in + QStringLiteral("/x/a.png"));
    framedSprite(10, 10, 0xff8080ff).save(in + QStringLiteral("/x/a_n.png"));
    framedSprite(20, 5, 0xff00ff00).save(in + QStringLiteral("/x/b.png"));
    framedSprite(20, 5, 0xff8080fe).save(in + QStringLiteral("/y/b_n.png"));
}

void writeShapedSprites(const QString &in)
{
    shapedSprite(24, 20, 0xffff0000, true).save(in + QStringLiteral("/a.png"));
    shapedSprite(30, 18, 0xff00ff00, false).save(in + QStringLiteral("/b.png"));
    shapedSprite(16, 26, 0xff0000ff, true).save(in + QStringLiteral("/c.png"));
}

// A format that lists the animations it finds in the sprite names.
void animationSettings(SettingsBase &s)
{
    s.setDataFormat(QStringLiteral("pixijs4"));
    s.setAutodetectAnimations(true);
}

// A format that names its sheet from the data file's name and a placeholder of the scaling
// variant in front of the extension: "sheet-texture{v}.png", not "sheet{v}-texture.png".
void placeholderNameSettings(SettingsBase &s)
{
    s.setDataFormat(QStringLiteral("monogame-extended"));
    const DataFilePtr data = static_cast<Settings &>(s).mainDataFile();
    data->setName(QString(data->name().path()).replace(QLatin1String("sheet.json"), QLatin1String("sheet{v}.json")));
    s.setTextureFileName(QString());
    if (s.autoSDSettings()->isEmpty())
        s.autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
    s.autoSDSettings()->at(0)->setExtension(QStringLiteral("-full"));
}

void multipackSettings(SettingsBase &s)
{
    // Two sheets, each searched on the core's sheet pool.
    s.setMaxTextureSize(QSize(32, 16));
    s.setMultiPack(true);
    s.setMultiPackMode(SettingsBaseEnums::MultiPackAuto);
}

void anySizeSettings(SettingsBase &s)
{
    // The free-space trials and the sheet-shape search with its skyline packs, of rotated,
    // extruded and scaled sprites. One heuristic: the other cases run every one.
    s.algorithmSettings()->setSizeConstraints(AlgorithmSettingsEnums::AnySize);
    s.algorithmSettings()->setFreeSizeMode(AlgorithmSettingsEnums::Good);
    s.algorithmSettings()->maxRects()->setHeuristic(AlgorithmMaxRectsSettingsEnums::ShortSideFit);
    s.setAllowRotation(true);
    s.globalSpriteSettings()->setExtrude(1);
    s.globalSpriteSettings()->setScale(0.5);
}

void pixelScalingSettings(SettingsBase &s)
{
    s.globalSpriteSettings()->setScaleMode(Scale2x);
    s.globalSpriteSettings()->setScale(2.0);
}

void normalMapSettings(SettingsBase &s)
{
    s.setPackNormalMaps(true);
    s.setAutodetectNormalMaps(false);
    s.setNormalMapSuffix(QStringLiteral("_n"));
}

void basicSettings(SettingsBase &s)
{
    s.algorithmSettings()->setAlgorithm(AlgorithmSettingsEnums::Basic);
}

void gridSettings(SettingsBase &s)
{
    s.algorithmSettings()->setAlgorithm(AlgorithmSettingsEnums::Grid);
    s.algorithmSettings()->setSizeConstraints(AlgorithmSettingsEnums::AnySize);
}

void identicalLayoutSettings(SettingsBase &s)
{
    // The layout packed at 1x, then scaled to the half-size variant.
    s.setForceIdenticalLayout(true);
    auto half = QSharedPointer<AutoSDSettings>::create();
    half->setScale(0.5);
    half->setExtension(QStringLiteral("@half"));
    s.autoSDSettings()->append(half);
}

void polygonSettings(SettingsBase &s)
{
    s.globalSpriteSettings()->setTrimMode(SpriteSettingsEnums::Polygon);
    s.algorithmSettings()->setAlgorithm(AlgorithmSettingsEnums::Polygon);
    // One sheet width: a handful of trials, not a hundred.
    s.setFixedTextureSize(QSize(64, 0));
}

// Reading the sprite folders, the smart-update check, loading and digesting the images on the
// worker threads, pairing normal maps and finding animations.
const char *const FromReading = "Checking for modified files";
// Preparing the sprites on the worker threads (trimming or tracing, scaling, extruding,
// hashing), collecting aliases, and the layout with every trial of the size search, the
// free-space and sheet-shape searches (MaxRects) or the polygon packer's trials.
const char *const FromPreparing = "Synchronizing sprite data";
// The layout alone, of sprites the other cases prepare.
const char *const FromLayout = "Calculating layout";
// Rendering and encoding the sheet, writing the data file and publishing both.
const char *const FromWriting = "Resulting sprite sheet";
const auto defaults = [](SettingsBase &) {};

INSTANTIATE_TEST_SUITE_P(
    SmallPacks, AllocationFailureSweep,
    ::testing::Values(
        SweepCase{.name = "reading",
                  .mode = PackerJob::SmartPublish,
                  .armAt = FromReading,
                  .disarmAt = FromPreparing,
                  .writeSprites = writeFramedSpritesWithAlias,
                  .configure = defaults},
        // The folder scan's include patterns, the ignore patterns and the renaming rules: each
        // decides which sprites a run packs and under which names.
        SweepCase{.name = "ignoredAndRenamed",
                  .mode = PackerJob::SmartPublish,
                  .armAt = FromReading,
                  .disarmAt = FromPreparing,
                  .writeSprites = writeSpritesToSkipAndRename,
                  .configure = skipAndRenameSettings},
        // Finding the animations in the sprite names.
        SweepCase{.name = "animations",
                  .mode = PackerJob::SmartPublish,
                  .armAt = FromReading,
                  .disarmAt = FromPreparing,
                  .writeSprites = writeNumberedSprites,
                  .configure = animationSettings},
        // Loading, converting and preparing the palette sprite, the nine-patch and sprites
        // scaled by a pixel-art filter.
        SweepCase{.name = "converted",
                  .mode = PackerJob::Preview,
                  .armAt = FromReading,
                  .writeSprites = writeConvertedSprites,
                  .configure = pixelScalingSettings},
        SweepCase{.name = "normalMaps",
                  .mode = PackerJob::Preview,
                  .armAt = FromReading,
                  .disarmAt = FromPreparing,
                  .writeSprites = writeSpritesWithNormalMaps,
                  .configure = normalMapSettings},
        SweepCase{.name = "maxRects", .mode = PackerJob::Preview, .armAt = FromPreparing, .writeSprites = writeFramedSprites,
                  .configure = defaults},
        SweepCase{.name = "maxRectsAnySize",
                  .mode = PackerJob::Preview,
                  .armAt = FromPreparing,
                  .writeSprites = writeFramedSpritesWithAlias,
                  .configure = anySizeSettings},
        SweepCase{.name = "maxRectsMultipack",
                  .mode = PackerJob::Preview,
                  .armAt = FromPreparing,
                  .writeSprites = writeFramedSprites,
                  .configure = multipackSettings},
        SweepCase{.name = "basic", .mode = PackerJob::Preview, .armAt = FromLayout, .writeSprites = writeFramedSprites,
                  .configure = basicSettings},
        SweepCase{.name = "grid", .mode = PackerJob::Preview, .armAt = FromLayout, .writeSprites = writeFramedSprites,
                  .configure = gridSettings},
        SweepCase{.name = "identicalLayout",
                  .mode = PackerJob::Preview,
                  .armAt = FromPreparing,
                  .writeSprites = writeFramedSpritesWithAlias,
                  .configure = identicalLayoutSettings,
                  .variant = 1},
        SweepCase{.name = "packedAgain",
                  .mode = PackerJob::Preview,
                  .armAt = FromPreparing,
                  .writeSprites = writeShapedSprites,
                  .configure = polygonSettings,
                  .warmCore = true},
        SweepCase{.name = "polygon", .mode = PackerJob::Preview, .armAt = FromPreparing, .writeSprites = writeShapedSprites,
                  .configure = polygonSettings},
        SweepCase{.name = "writing",
                  .mode = PackerJob::ForcePublish,
                  .armAt = FromWriting,
                  .writeSprites = writeFramedSprites,
                  .configure = defaults},
        // Naming the sheet from the data file's name around its placeholder.
        SweepCase{.name = "placeholderNames",
                  .mode = PackerJob::ForcePublish,
                  .armAt = FromWriting,
                  .writeSprites = writeFramedSprites,
                  .configure = placeholderNameSettings}),
    [](const ::testing::TestParamInfo<SweepCase> &info) { return std::string(info.param.name); });

// The clipping library gives up on an operation whose allocation failed and returns nothing;
// the traced sprite became an empty block. Now the shape counts as one that cannot be traced
// (the sprite keeps its rectangle) or the allocation failure passes on.
TEST(PolygonClipping, anOperationTheLibraryGivesUpOnIsATracerErrorNotAnEmptyShape)
{
    const QPolygon ring({QPoint(0, 0), QPoint(12, 0), QPoint(12, 4), QPoint(4, 4), QPoint(4, 12), QPoint(0, 12)});
    const QList<PolygonWithHoles> shape{PolygonWithHoles(ring, {}, QSize(16, 16))};
    FailingAllocator::spareNothing();
    FailingAllocator::spareFunction("_ZN10QArrayData8allocateEPPS_xxxNS_16AllocationOptionE");
    SpritePolygons reference(shape);
    FailingAllocator::record();
    reference.normalize();
    const std::vector<FailingAllocator::Site> sites = FailingAllocator::recordedSites();
    ASSERT_FALSE(reference.polygons().isEmpty());
    int insideTheLibrary = 0;
    for (const FailingAllocator::Site &site : sites) {
        if (FailingAllocator::callerLibrary(site).rfind("libpolyclipping", 0) != 0)
            continue;
        ++insideTheLibrary;
        SpritePolygons polygons(shape);
        FailingAllocator::failAt(site);
        try {
            polygons.normalize();
            const FailingAllocator::Tally tally = FailingAllocator::disarm();
            EXPECT_TRUE(!tally.failed || polygons.polygons() == reference.polygons())
                << "an empty or other shape after failing the allocation at\n"
                << FailingAllocator::describe(site);
        } catch (const TracerError &) {
            FailingAllocator::disarm();
        } catch (const std::bad_alloc &) {
            FailingAllocator::disarm();
        }
    }
    FailingAllocator::spareNothing();
    EXPECT_GT(insideTheLibrary, 0);
}

// The list helpers of the packing workers with their first list block failed, each in turn:
// each throws std::bad_alloc or builds the whole list, and leaves its argument as it was, where
// Qt's sized constructor, mid() and the copy before a change write through the null block.
TEST(OutOfMemorySafe, aFailedListBlockThrowsOrTheListIsWhole)
{
    const QList<int> source{1, 2, 3, 4, 5};
    struct Step
    {
        const char *name;
        std::function<QList<int>()> run;
        QList<int> expected;
    };
    const std::vector<Step> steps{
        {"sizedList", [] { return OutOfMemorySafe::sizedList(4, 7); }, {7, 7, 7, 7}},
        {"listOf", [] { return OutOfMemorySafe::listOf({1, 2, 3}); }, {1, 2, 3}},
        {"subList", [&source] { return OutOfMemorySafe::subList(source, 1, 3); }, {2, 3, 4}},
        {"detachList",
         [&source] {
             QList<int> copy = source;
             OutOfMemorySafe::detachList(copy);
             copy[0] = 9;
             return copy;
         },
         {9, 2, 3, 4, 5}},
    };
    for (const Step &step : steps) {
        FailingAllocator::spareNothing();
        FailingAllocator::record();
        const QList<int> unfailed = step.run();
        const std::vector<FailingAllocator::Site> sites = FailingAllocator::recordedSites();
        ASSERT_EQ(unfailed, step.expected) << step.name;
        bool anyFailed = false;
        for (const FailingAllocator::Site &site : sites) {
            FailingAllocator::failAt(site);
            try {
                const QList<int> result = step.run();
                anyFailed = FailingAllocator::disarm().failed || anyFailed;
                EXPECT_EQ(result, step.expected) << step.name << " failing\n" << FailingAllocator::describe(site);
            } catch (const std::bad_alloc &) {
                anyFailed = FailingAllocator::disarm().failed || anyFailed;
            }
            EXPECT_EQ(source, QList<int>({1, 2, 3, 4, 5})) << step.name;
        }
        EXPECT_TRUE(anyFailed) << step.name << " allocated nothing that could fail";
    }
}

// Every allocation of the regular-expression library, each n-th of a site in turn, under the
// matches on names that decide what a run writes: which files a smart folder holds and which it
// ignores, what a sprite is renamed to, which version a project file is, where a split frame
// goes, what a tracked text shows. Each throws std::bad_alloc or gives the answer it gives
// unfailed. The library answered "no match" when it could not allocate: a folder lost a sprite,
// an ignored one was packed, "a/../../x.png" passed as a name inside the output folder.
TEST(NameMatching, aFailedAllocationInTheExpressionLibraryThrowsOrGivesTheAnswer)
{
    QTemporaryDir dir;
    for (const char *name : {"a.png", "B.PNG", "c.txt", "skip.png", "d.png", "e.png"})
        framedSprite(4, 4, 0xffff0000).save(dir.filePath(QString::fromLatin1(name)), "PNG");
    struct Step
    {
        const char *name;
        std::function<QString()> run;
    };
    const std::vector<Step> steps{
        {"smartFolder",
         [&dir] {
             DirectoryScanner scanner({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, {});
             scanner.setExcludePatterns({QStringLiteral("*skip*")});
             QStringList names;
             for (const QFileInfo &info : scanner.matchingFiles(QDir(dir.path())))
                 names.append(info.fileName());
             return names.join(QLatin1Char(' '));
         }},
        {"renamed",
         [] {
             const QRegularExpression rule(QStringLiteral("([bc])\\.png"));
             return compilesOrThrow(rule) ? replacedOrThrow(QStringLiteral("in/b.png"), rule, QStringLiteral("x\\1.png"))
                                          : QStringLiteral("invalid");
         }},
        {"projectVersion", [] { return QString::number(compareVersions(QStringLiteral("6.10.2"), QStringLiteral("6.9"))); }},
        {"splitFrameName",
         [&dir] { return unsafeFrameNameReason(dir.path(), QStringLiteral("a/../../x.png")); }},
        {"trackedText",
         [] {
             const QString text = anonymizeFilePaths(QStringLiteral("opened /home/someone/secret.png and other.json"));
             return text.contains(QLatin1String("someone")) || text.contains(QLatin1String("secret"))
                        || text.contains(QLatin1String("other"))
                        ? text
                        : QStringLiteral("masked");
         }},
    };
    for (const Step &step : steps) {
        spareWhatNoCallerCanMend();
        const QString unfailed = step.run();
        FailingAllocator::record();
        ASSERT_EQ(step.run(), unfailed) << step.name;
        const std::vector<FailingAllocator::Site> sites = FailingAllocator::recordedSites();
        for (const FailingAllocator::Site &recorded : sites) {
            if (FailingAllocator::callerLibrary(recorded).rfind("libpcre2", 0) != 0)
                continue;
            for (const std::uint64_t nth : allocationsToFail(recorded.allocations)) {
                FailingAllocator::Site site = recorded;
                site.nth = nth;
                FailingAllocator::failAt(site);
                try {
                    const QString answer = step.run();
                    FailingAllocator::disarm();
                    EXPECT_EQ(answer, unfailed) << step.name << ", allocation " << nth << " at\n"
                                                << FailingAllocator::describe(site);
                } catch (const std::bad_alloc &) {
                    FailingAllocator::disarm();
                }
            }
        }
    }
    FailingAllocator::spareNothing();
}

// The project's ignore patterns and renaming rules are taken over whole or not at all. They
// counted as applied before they were compiled: after a run that ran out of memory there, the
// editor's next run on the same sprite tree packed a sprite the project ignores.
TEST(ScanOptions, optionsThatRanOutOfMemoryAreAppliedWholeByTheNextRun)
{
    QTemporaryDir dir;
    for (const char *name : {"a.png", "skip.png", "b.png"})
        framedSprite(4, 4, 0xffff0000).save(dir.filePath(QString::fromLatin1(name)), "PNG");
    const QStringList ignore{QStringLiteral("*.tmp"), QStringLiteral("*/backup/*"), QStringLiteral("*skip*")};
    const QStringList replace{QStringLiteral("a\\.png=c.png"), QStringLiteral("b=d")};
    const QString sheet = QStringLiteral("default");
    const auto spriteNames = [&](SpriteFileTreeModel &model) {
        model.setSheetNames({sheet});
        model.update(nullptr, nullptr, false, {dir.path()}, sheet);
        QStringList names;
        for (const SpriteImageNode *sprite : model.sprites(sheet))
            names.append(sprite->name());
        names.sort();
        return names.join(QLatin1Char(' '));
    };
    SpriteFileTreeModel reference;
    reference.setScanOptions(ignore, replace, false);
    const QString expected = spriteNames(reference);
    ASSERT_FALSE(expected.contains(QLatin1String("skip"))) << expected.toStdString();

    spareWhatNoCallerCanMend();
    {
        SpriteFileTreeModel model;
        FailingAllocator::record();
        model.setScanOptions(ignore, replace, false);
    }
    const std::vector<FailingAllocator::Site> sites = FailingAllocator::recordedSites();
    int failed = 0;
    for (const FailingAllocator::Site &recorded : sites) {
        for (const std::uint64_t nth : allocationsToFail(recorded.allocations)) {
            FailingAllocator::Site site = recorded;
            site.nth = nth;
            SpriteFileTreeModel model;
            FailingAllocator::failAt(site);
            try {
                model.setScanOptions(ignore, replace, false);
            } catch (const std::bad_alloc &) {
            }
            if (!FailingAllocator::disarm().failed)
                continue;
            ++failed;
            model.setScanOptions(ignore, replace, false);
            EXPECT_EQ(spriteNames(model).toStdString(), expected.toStdString())
                << "after failing allocation " << nth << " at\n" << FailingAllocator::describe(site);
        }
    }
    FailingAllocator::spareNothing();
    EXPECT_GT(failed, 0);
}

} // namespace
