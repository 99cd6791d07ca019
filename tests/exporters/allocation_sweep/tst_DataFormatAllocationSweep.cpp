// Every allocation site of a publish, failed one at a time, for every data format: each built-in
// writer, a shipped template exporter and one whose template runs every tag and filter of the
// template engine over the lists the context holds write a three-sprite pack over its last good
// publish. Sites are told apart by where they allocate, not by size: three sprites reach every
// list copy a template makes as 500 would.
// The run either ends as it does without the failure (the same files) or reports one plain
// out-of-memory line and leaves the last publish whole. Qt 6.4 grows its hash tables inside
// functions declared noexcept, so a failed allocation in a writer's QHash or QSet ended the
// program through std::terminate, and it copies a list into a block it never checked (below):
// such a site shows here as a dead child process.
//
// The sweep of one format runs in a child process of this program: it publishes once unfailed to
// record the allocation sites from the start of the publishing step to the end of the job, then
// once per site, and prints each site before its run. When the child dies, the parent reports
// the site and starts a new child after it, up to a few deaths per format. The sheet image is
// written by a small stand-in here: the real encoder's sites are the same for every format and
// are swept by the packer's sweep. MOSAICRY_ALLOCATION_SWEEP_ONLY=<site> runs one site alone.

#include "common/TestUtils.h"
#include "common/allocation_sweep/FailingAllocator.h"
#include "common/allocation_sweep/SweepSupport.h"
#include "packer/JobTestSupport.h"

#include "exporters/DataExporter.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/FileTypeInfo.h"
#include "exporters/template_engine/TemplateNodes.h"
#include "qrv_tools/core/PublishTransaction.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/DataFile.h"
#include "settings/Settings.h"
#include "settings/SpriteSheet.h"
#include "settings/SpriteSheetMap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

using namespace jobtest;
using namespace sweep;

namespace {

// On code with a crashing site, every run of the loop dies there; a few deaths make the point.
constexpr int MaxDeaths = 8;

// The built-in formats in the registry's order, and the shipped template exporter.
const char *const BuiltInFormats[] = {
    "cocos2d", "cocos2d-x", "cocos2d-v2", "cocos-creator", "sparrow", "libgdx", "spine", "flame",
    "json", "unity", "json-array", "vplay", "spriter", "unreal-paper2d", "phaser-json-array",
    "phaser-json-hash", "pixijs4", "melonjs", "spark", "babylonjs-array", "babylonjs-hash",
    "monogame-extended", "css-simple", "gideros", "cegui", "agk", "slick2d", "moai", "bhive", "xml",
    "spritekit", "spritekit-swift", "spritesheet-only"};
const char *const TemplateFormats[] = {"phaser", "every-tag"};

// Allocations inside Qt that no caller can mend, as the packer's sweep leaves them alone:
// adopting a thread or connecting two objects, which leave half-made objects behind, and a list
// block that Qt's own code writes into unchecked. Qt 6.4 checks a list block only when the list
// grows: a copy of a shared list made to change it (a loop over a list a function returned), a
// list made from a brace list or a part of another, or a sized one, is written into a null
// block. Only Qt's own uses are spared: the library's fail, also where they run the copy of a
// list function that QtCore or this program holds, so each such list in the writers shows here.
void spareWhatNoCallerCanMend()
{
    FailingAllocator::spareNothing();
    spared(FailingAllocator::spareFunctionUnlessCalledFromLibrary("_ZN10QArrayData8allocateEPPS_xxxNS_16AllocationOptionE"),
           "QArrayData::allocate");
    spareQtObjectMachinery();
}

// The sheet as a few fixed bytes, staged as the real writer stages it: what the data files say
// of the sheet does not depend on its contents.
void writeStandInSheet(const QString &fileName, const ExportSettingsPtr &, const PackedTexture &, ILogListener *,
                       const IAbortCheck *)
{
    const QByteArray bytes("sheet\n");
    if (PublishTransaction *transaction = PublishTransaction::forPath(fileName)) {
        transaction->stage(fileName, bytes);
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error(QStringLiteral("Failed to write sheet %1").arg(fileName));
}

// The template that runs every tag and filter, in its exporter folder.
const QString EveryTagFolder = testutils::sourcePath(QStringLiteral("tests/exporters/allocation_sweep/exporters/every-tag"));

void loadTemplateExporters()
{
    DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
    DataExporterRegistry::instance()->scanFolder(testutils::sourcePath(QStringLiteral("resources/exporters")));
    DataExporterRegistry::instance()->scanFolder(QFileInfo(EveryTagFolder).absolutePath());
}

// The project's scaling variants: the writers' work per variant and once for all.
constexpr int VariantCount = 2;

struct RunOutcome
{
    ArmedRun job;
    Files outputs;
};

// One project of three sprites (two frames of an animation and one more) in a temporary folder,
// published with the format by a fresh packer core on each run.
class Child
{
public:
    explicit Child(const QString &format)
    {
        mIn = mDir.filePath(QStringLiteral("in"));
        mOut = mDir.filePath(QStringLiteral("out"));
        QDir().mkpath(mIn);
        framedSprite(10, 10, 0xffff0000).save(mIn + QStringLiteral("/walk_01.png"));
        framedSprite(10, 10, 0xff00ff00).save(mIn + QStringLiteral("/walk_02.png"));
        framedSprite(7, 13, 0xff0000ff).save(mIn + QStringLiteral("/hero.png"));
        mSettings = QSharedPointer<Settings>::create();
        mSettings->setDataFormat(format);
        mSettings->setAutodetectAnimations(true);
        const DataExporterInfo *info = DataExporterRegistry::instance()->find(format);
        if (mSettings->autoSDSettings()->isEmpty())
            mSettings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
        auto half = QSharedPointer<AutoSDSettings>::create();
        half->setScale(0.5);
        half->setExtension(QStringLiteral("-half"));
        mSettings->autoSDSettings()->append(half);
        mSettings->dataFileNames()->clear();
        for (const FileTypeInfo *kind : info->fileTypes()) {
            auto dataFile = QSharedPointer<DataFile>::create();
            dataFile->setName(mOut + QLatin1Char('/') + kind->name() + QStringLiteral("{v}.")
                              + kind->fileExtensions().first());
            mSettings->dataFileNames()->insert(kind->name(), dataFile);
        }
        mSettings->setTextureFileName(mOut + QStringLiteral("/sheet{v}.png"));
        auto sheet = QSharedPointer<SpriteSheet>::create();
        sheet->files()->append(GFileName(mIn));
        mSettings->fileLists()->insert(QStringLiteral("default"), sheet);
    }

    // Publishes over previous (the files of the last good publish); arm is called when the
    // publishing step starts.
    RunOutcome run(const Files &previous, const std::function<void()> &arm)
    {
        writeFiles(mOut, previous);
        RunOutcome outcome;
        {
            PackerCore core;
            // The report of the last variant's layout comes right before the publishing step.
            int layoutsLeft = VariantCount;
            JobWindow window;
            window.armsAt = [&layoutsLeft](const QString &m) {
                return m.startsWith(QLatin1String("Resulting sprite sheet")) && --layoutsLeft == 0;
            };
            outcome.job = runArmedJob(core, 0, PackerJob::ForcePublish, mSettings, window, arm);
        }
        outcome.outputs = filesIn(mOut);
        return outcome;
    }

private:
    QTemporaryDir mDir;
    QString mIn;
    QString mOut;
    QSharedPointer<SettingsBase> mSettings;
};

QString problemOf(const RunOutcome &o, const RunOutcome &reference)
{
    const QString ending = jobEndProblem(o.job, isJobOutOfMemoryLine);
    if (!ending.isEmpty())
        return ending;
    if (o.job.errors.isEmpty()) {
        if (o.outputs != reference.outputs)
            return QStringLiteral("the run reported no error but wrote other outputs: ") + namesOf(o.outputs);
        return QString();
    }
    // The previous publish wrote the same files: each of them is there, whole, and nothing
    // beside them (a journal, a staged file).
    for (const auto &[name, bytes] : reference.outputs) {
        const auto it = o.outputs.find(name);
        if (it == o.outputs.end())
            return QStringLiteral("the failed run lost %1").arg(name);
        if (it->second != bytes)
            return QStringLiteral("the failed run left %1 torn").arg(name);
    }
    if (o.outputs.size() != reference.outputs.size())
        return QStringLiteral("the failed run left more than the previous set: ") + namesOf(o.outputs);
    return QString();
}

// The child's side of one format: "outputs <names>" of the publish, then the sweep's lines
// (SweepSupport.h).
void runChild(const QString &format, std::uint64_t after)
{
    loadTemplateExporters();
    DataExporter::setSheetImageWriter(writeStandInSheet);
    spareWhatNoCallerCanMend();
    Child child(format);
    // The first run loads what a process loads once (plug-ins, translations, registries) and
    // makes the previous publish every later run writes over.
    const RunOutcome first = child.run({}, [] {});
    const RunOutcome reference = child.run(first.outputs, [] { FailingAllocator::record(); });
    const std::vector<FailingAllocator::Site> sites = FailingAllocator::recordedSites();
    if (!first.job.errors.isEmpty() || !problemOf(reference, first).isEmpty() || first.outputs.empty()) {
        writeRaw("bad the run without a failure went wrong: " + problemOf(reference, first).toStdString()
                 + first.job.errors.join(QLatin1String(" | ")).toStdString() + " " + namesOf(first.outputs).toStdString()
                 + "\nend\n");
        return;
    }
    writeRaw("outputs " + namesOf(reference.outputs).toStdString() + "\n");
    sweepSites(sites, after, [&](const FailingAllocator::Site &site) -> std::optional<QString> {
        const RunOutcome o = child.run(reference.outputs, [&site] { FailingAllocator::failAt(site); });
        // A site on a path that this run took otherwise fails nothing.
        if (!o.job.tally.failed)
            return std::nullopt;
        return problemOf(o, reference);
    });
}

class DataFormatAllocationSweep : public ::testing::TestWithParam<const char *>
{
};

TEST_P(DataFormatAllocationSweep, everyFailedAllocationEndsThePublishPlainly)
{
    const QString format = QString::fromLatin1(GetParam());
    const QByteArray resume = qgetenv(ResumeVariable);
    if (!resume.isEmpty()) {
        runChild(format, resume.toULongLong());
        return;
    }
    runSweepInChildren(MaxDeaths);
}

std::string caseName(const ::testing::TestParamInfo<const char *> &info)
{
    std::string name;
    for (const char *c = info.param; *c; ++c)
        name += (std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, DataFormatAllocationSweep, ::testing::ValuesIn(BuiltInFormats), caseName);
INSTANTIATE_TEST_SUITE_P(Template, DataFormatAllocationSweep, ::testing::ValuesIn(TemplateFormats), caseName);

// The sweep covers every format: one added to the registry must be added above.
TEST(DataFormatAllocationSweepCases, nameEveryBuiltInFormat)
{
    QStringList builtIn;
    for (const QString &id : DataExporterRegistry::instance()->ids()) {
        if (!dynamic_cast<const DataExporterInfoGeneric *>(DataExporterRegistry::instance()->find(id)))
            builtIn.append(id);
    }
    QStringList swept;
    for (const char *format : BuiltInFormats)
        swept.append(QString::fromLatin1(format));
    EXPECT_EQ(swept.join(QLatin1Char(' ')).toStdString(), builtIn.join(QLatin1Char(' ')).toStdString());
    loadTemplateExporters();
    for (const char *format : TemplateFormats) {
        const DataExporterInfo *info = DataExporterRegistry::instance()->find(QString::fromLatin1(format));
        EXPECT_TRUE(dynamic_cast<const DataExporterInfoGeneric *>(info)) << format;
    }
}

// The every-tag template names every tag and filter of the engine: one added to the engine
// must be added there, or the sweep would not fail its lists.
TEST(DataFormatAllocationSweepCases, theEveryTagTemplateRunsEveryTagAndFilter)
{
    QSet<QString> tagsUsed;
    QSet<QString> filtersUsed;
    static const QRegularExpression tag(QStringLiteral("\\{%\\s*(\\w+)"));
    static const QRegularExpression filter(QStringLiteral("\\|\\s*(\\w+)"));
    for (const QFileInfo &file : QDir(EveryTagFolder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile in(file.absoluteFilePath());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(in.readAll());
        for (const QRegularExpressionMatch &m : tag.globalMatch(text))
            tagsUsed.insert(m.captured(1));
        for (const QRegularExpressionMatch &m : filter.globalMatch(text))
            filtersUsed.insert(m.captured(1));
    }
    QStringList missing;
    for (const tmpl::TagTable *table : {&tmpl::builtinTags(), &tmpl::i18nTags()}) {
        for (const auto &entry : *table) {
            if (!tagsUsed.contains(entry.first))
                missing.append(QStringLiteral("tag ") + entry.first);
        }
    }
    for (const auto &entry : tmpl::builtinFilters()) {
        if (!filtersUsed.contains(entry.first))
            missing.append(QStringLiteral("filter ") + entry.first);
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1String(", ")).toStdString();
}

} // namespace
