#include "common/TestUtils.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace exporterlistmodetest {

TEST(ExporterListMode, printsEveryRegisteredFormatOncePerLineSortedByName)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const testutils::ProcessResult run =
        testutils::runProgram(testutils::binPath("Mosaicry"), {"--exporter-list"},
                              {"HOME=" + home.path(), "XDG_CONFIG_HOME=" + home.filePath("config")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    QStringList expected;
    for (const DataExporterInfo *info : DataExporterRegistry::instance()->sortedByName())
        expected.append(info->id());
    const QStringList printed = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(printed.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(printed.size(), 33);
}

} // namespace exporterlistmodetest
