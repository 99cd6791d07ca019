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

    // The program also lists the template exporters it ships; among them the built-in formats
    // keep the registry's order.
    QStringList expected;
    for (const DataExporterInfo *info : DataExporterRegistry::instance()->sortedByName())
        expected.append(info->id());
    const QStringList shipped{"godot-spritesheet", "phaser", "plain", "unity-texture2d"};
    const QStringList printed = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    QStringList builtIn;
    for (const QString &id : printed) {
        EXPECT_EQ(printed.count(id), 1) << id.toStdString();
        if (!shipped.contains(id))
            builtIn.append(id);
    }
    EXPECT_EQ(builtIn.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(builtIn.size(), 33);
    for (const QString &id : shipped)
        EXPECT_TRUE(printed.contains(id)) << id.toStdString();
}

} // namespace exporterlistmodetest
