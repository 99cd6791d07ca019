#pragma once
// The console run modes that print or change something instead of packing, and the texts
// they print: version, the full help page, the texture-conversion usage.

#include <QList>
#include <QSharedPointer>

class Algorithm;
class CommandLineParser;
class GEnumInfoBase;
class IConsoleOutput;
class QDir;
class QTextStream;
class Settings;

void printVersion(QTextStream &out);
void printHelp(QTextStream &out);
void printConvertTextureHelp(QTextStream &out);
// One line per value of the enumeration: name column (at least 15 wide), then its text.
QTextStream &writeEnumerationTable(QTextStream &out, const GEnumInfoBase &info);
void writeAlgorithmTable(QTextStream &out, const QList<Algorithm *> &algorithms);
void printExporterProperties(QTextStream &out);

// Command-line file names are relative to the working folder, a project's to its own folder:
// makes every relative output and input name absolute against base, so that a project saved
// elsewhere still names the files the run would have used.
void anchorFileNames(Settings &settings, const QDir &base);

// Returns the exit code of the mode, -1 for a mode this function does not handle.
int runInformationMode(IConsoleOutput &console, int runMode, const QSharedPointer<Settings> &settings,
                       const CommandLineParser &parser);
