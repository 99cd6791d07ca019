#include "app/InformationModes.h"

#include "app/CommandLineParser.h"
#include "app/ConsoleOutput.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/GSettings.h"
#include "qrv_tools/GlobalSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"

#include <QCoreApplication>
#include <QTextStream>

void printVersion(QTextStream &out)
{
    out << "Mosaicry " << QCoreApplication::applicationVersion() << " (" << int(sizeof(void *) * 8) << " bit)\n"
        << "Copyright (c) the Mosaicry developers\n";
    out.flush();
}

void printUsage(QTextStream &out)
{
    out << "Mosaicry - " << QCoreApplication::applicationVersion() << "\n"
        << "Copyright (c) the Mosaicry developers\n\n"
        << "Usage: Mosaicry [options] <project.mws ...>\n"
        << "       Mosaicry [options] <image files and folders ...>\n\n"
        << "Options:\n"
        << "  --help                          Show this text\n"
        << "  --version                       Show the version\n"
        << "  --exporter-list                 List the data formats\n"
        << "  --format <exporter>             Data format (default: cocos2d)\n"
        << "  --sheet <filename>              Sheet image file\n"
        << "  --data <filename>               Data file\n"
        << "  --save <filename>               Save the settings as a project file\n";
    out.flush();
}

int runInformationMode(IConsoleOutput &console, int runMode, const QSharedPointer<Settings> &settings,
                       const CommandLineParser &parser)
{
    QTextStream &out = console.stream();
    switch (runMode) {
    case CommandLineParser::Help:
        printUsage(out);
        return 0;
    case CommandLineParser::Version:
        printVersion(out);
        return 0;
    case CommandLineParser::ExporterList:
        for (const DataExporterInfo *info : DataExporterRegistry::instance()->sortedByName())
            out << info->id() << "\n";
        out.flush();
        return 0;
    case CommandLineParser::ScreenshotModeOn:
        out << "Screenshot mode enabled\n";
        out.flush();
        GlobalSettings().setScreenShotMode(true);
        return 0;
    case CommandLineParser::ScreenshotModeOff:
        out << "Screenshot mode disabled\n";
        out.flush();
        GlobalSettings().setScreenShotMode(false);
        return 0;
    case CommandLineParser::FlushSettings:
        out << "Flushing all settings\n";
        out.flush();
        GSettings().removeAllExcept(GlobalSettings::keysKeptOnReset());
        return 0;
    case CommandLineParser::SaveProject:
        SettingsReaderWriter::save(parser.savePath(), settings);
        return 0;
    case CommandLineParser::ConvertTextureUsage:
    case CommandLineParser::ConvertTexture:
    case CommandLineParser::ImageCompare:
        console.error(QCoreApplication::translate("CommandLineSequencer",
                                                  "This run mode is not available in this version."));
        return 10;
    default:
        return -1;
    }
}
