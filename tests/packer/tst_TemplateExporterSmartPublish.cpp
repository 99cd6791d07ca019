// A smart publish through a template exporter: an untouched exporter folder lets the second
// run skip, and one changed byte of a template makes the next run write the data file again.

#include "JobTestSupport.h"
#include "common/TestUtils.h"

#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "packer/PackerCore.h"
#include "qrv_tools/core/PublishTransaction.h"
#include "settings/DataFile.h"
#include "settings/SpriteSheet.h"
#include "settings/SpriteSheetMap.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

namespace {

using jobtest::framedSprite;
using jobtest::JobRun;

const char *const kSmartExporterXml = R"(<exporter version="1.0">
    <name>smart-template</name><displayName>Smart</displayName><description>D</description><version>1</version>
    <files><file><name>data</name><displayName>Data</displayName><fileExtension>txt</fileExtension>
        <template>list.txt</template></file></files>
    <supportsRotation>false</supportsRotation><supportsTrimming>true</supportsTrimming><supportsNPOT>true</supportsNPOT>
</exporter>)";

class TemplateExporterSmartPublish : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PackerJobWriter::setFactory({});
        DataExporterRegistry::destroyInstance();
        DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
        QDir(mDir.path()).mkpath("exporters/smart");
        testutils::writeFile(mDir.filePath("exporters/smart/exporter.xml"), kSmartExporterXml);
        testutils::writeFile(mDir.filePath("exporters/smart/list.txt"),
                             "v1 {{ smartUpdateKey }}\n{% for s in allSprites %}{{ s.name }}\n{% endfor %}");
        DataExporterRegistry::instance()->scanFolder(mDir.filePath("exporters"));
        ASSERT_TRUE(DataExporterRegistry::instance()->loadErrors().isEmpty());
    }
    void TearDown() override
    {
        DataExporterRegistry::setTemplateExporterFactory({});
        DataExporterRegistry::destroyInstance();
    }

    JobRun run(const QSharedPointer<SettingsBase> &settings, IAbortCheck *abortCheck = nullptr,
               int mode = PackerJob::SmartPublish)
    {
        JobRun r;
        PackerJob job(abortCheck ? abortCheck : &mAbort, 0, mode, settings, true);
        QEventLoop loop;
        QObject::connect(&job, &PackerJob::activity, [&](int, const QString &m) { r.activities.append(m); });
        QObject::connect(&job, &PackerJob::error, [&](const QString &m) { r.errors.append(m); });
        QObject::connect(&job, &PackerJob::modelUpdated, [&](SpriteFileTreeModel *, int) { job.continueAfterLoading(); });
        QObject::connect(&job, &PackerJob::done, [&]() { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        job.start(&mCore);
        loop.exec();
        return r;
    }

    // Three sprites in "in", older than anything the runs write, published as out/sheet.png and
    // out/sheet.txt.
    QSharedPointer<SettingsBase> projectWithThreeSprites()
    {
        const QString in = mDir.filePath("in");
        QDir().mkpath(in);
        for (int i = 0; i < 3; ++i) {
            if (!framedSprite(8 + i, 6, qRgba(50 * i, 90, 200, 255)).save(in + QStringLiteral("/s%1.png").arg(i)))
                return {};
        }
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        QStringList inputs;
        for (const QFileInfo &info : QDir(in).entryInfoList(QDir::Files)) {
            QFile f(info.absoluteFilePath());
            if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(old, QFileDevice::FileModificationTime))
                return {};
            inputs << info.absoluteFilePath();
        }
        // The outputs must be measurably newer than the inputs' status change.
        if (!testutils::waitUntilNewFilesAreNewerThan(inputs, mDir.path()))
            return {};

        auto settings = QSharedPointer<SettingsBase>::create();
        settings->setDataFormat(QStringLiteral("smart-template"));
        auto dataFile = QSharedPointer<DataFile>::create();
        dataFile->setName(mDir.filePath(QStringLiteral("out/sheet.txt")));
        settings->dataFileNames()->insert(QStringLiteral("data"), dataFile);
        settings->setTextureFileName(mDir.filePath(QStringLiteral("out/sheet.png")));
        settings->autoSDSettings()->append(QSharedPointer<AutoSDSettings>::create());
        auto sheet = QSharedPointer<SpriteSheet>::create();
        sheet->files()->append(GFileName(in));
        settings->fileLists()->insert(QStringLiteral("default"), sheet);
        return settings;
    }

    QTemporaryDir mDir;
    PackerCore mCore;
    AbortJob mAbort;
};

TEST_F(TemplateExporterSmartPublish, editedTemplateIsRewrittenUntouchedIsSkipped)
{
    const QSharedPointer<SettingsBase> settings = projectWithThreeSprites();
    ASSERT_TRUE(settings);

    const QString data = mDir.filePath("out/sheet.txt");
    const JobRun first = run(settings);
    ASSERT_TRUE(first.errors.isEmpty()) << first.errors.join('\n').toStdString();
    const QByteArray written = testutils::readFile(data);
    EXPECT_TRUE(written.startsWith("v1 $Mosaicry:SmartUpdate:")) << written.toStdString();
    EXPECT_TRUE(written.contains("s2.png"));

    const JobRun second = run(settings);
    EXPECT_TRUE(second.errors.isEmpty());
    EXPECT_TRUE(second.activities.contains(QStringLiteral("Output files are newer than the input files, nothing to do")))
        << second.activities.join('\n').toStdString();

    testutils::writeFile(mDir.filePath("exporters/smart/list.txt"),
                         "v2 {{ smartUpdateKey }}\n{% for s in allSprites %}{{ s.name }}\n{% endfor %}");
    const JobRun third = run(settings);
    EXPECT_TRUE(third.errors.isEmpty()) << third.errors.join('\n').toStdString();
    EXPECT_FALSE(third.activities.contains(QStringLiteral("Output files are newer than the input files, nothing to do")));
    const QByteArray rewritten = testutils::readFile(data);
    EXPECT_TRUE(rewritten.startsWith("v2 $Mosaicry:SmartUpdate:")) << rewritten.toStdString();
    EXPECT_NE(rewritten.mid(3, 100), written.mid(3, 100)) << "the marker carries the new exporter version";
}

// The publish's abort, asked as the data file renders: set once the sheet is staged, which the
// sheet writer does beside the rendering.
class AbortOnceTheSheetIsStaged : public IAbortCheck
{
public:
    explicit AbortOnceTheSheetIsStaged(const QString &sheet) : mSheet(sheet) {}
    int abortState() const override
    {
        if (!mAborted.load()) {
            const PublishTransaction *publish = PublishTransaction::forPath(mSheet);
            if (publish && publish->stagedPaths().contains(mSheet))
                mAborted.store(true);
        }
        return mAborted.load() ? 1 : 0;
    }

private:
    QString mSheet;
    mutable std::atomic<bool> mAborted{false};
};

TEST_F(TemplateExporterSmartPublish, aTemplateThatRunsOnStopsWhenThePublishIsAborted)
{
    const QSharedPointer<SettingsBase> settings = projectWithThreeSprites();
    ASSERT_TRUE(settings);
    const JobRun first = run(settings);
    ASSERT_TRUE(first.errors.isEmpty()) << first.errors.join('\n').toStdString();
    const QByteArray data = testutils::readFile(mDir.filePath("out/sheet.txt"));
    const QByteArray sheet = testutils::readFile(mDir.filePath("out/sheet.png"));

    // 10^15 lines: without the abort it would render for days.
    QString nested;
    for (int i = 0; i < 5; ++i)
        nested += QStringLiteral("{% range 1000 as r%1 %}").arg(i);
    nested += QStringLiteral("{{ r4 }}\n");
    for (int i = 0; i < 5; ++i)
        nested += QStringLiteral("{% endrange %}");
    testutils::writeFile(mDir.filePath("exporters/smart/list.txt"), nested.toUtf8());

    AbortOnceTheSheetIsStaged abort(QDir::cleanPath(mDir.filePath("out/sheet.png")));
    const testutils::Watchdog guard(60, "an aborted publish kept rendering its template");
    const JobRun aborted = run(settings, &abort, PackerJob::ForcePublish);
    EXPECT_EQ(aborted.errors, QStringList{QStringLiteral("Aborting")});
    EXPECT_EQ(testutils::readFile(mDir.filePath("out/sheet.txt")), data);
    EXPECT_EQ(testutils::readFile(mDir.filePath("out/sheet.png")), sheet);
}

} // namespace
