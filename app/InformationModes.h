#pragma once
// The console run modes that print or change something instead of packing.

#include <QSharedPointer>

class CommandLineParser;
class IConsoleOutput;
class QTextStream;
class Settings;

void printVersion(QTextStream &out);
// A short usage text; the full option reference lives in the README.
void printUsage(QTextStream &out);
// Returns the exit code of the mode, -1 for a mode this function does not handle.
int runInformationMode(IConsoleOutput &console, int runMode, const QSharedPointer<Settings> &settings,
                       const CommandLineParser &parser);
