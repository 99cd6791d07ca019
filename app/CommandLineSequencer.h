#pragma once
// Drives one console run inside the event loop: reads the setup options, loads the exporters,
// separates the project files, interprets the options and then packs once, packs every
// project file in turn, or runs one information mode. Errors of one project file are
// reported and the next one is still processed; any error makes the exit code 10. An exception
// that escapes a slot ends the run: one error line, exit code 10.

#include "packer/AbortJob.h"
#include "settings/ProjectController.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

#include <exception>

class CommandLineParser;
class IConsoleOutput;
class PackerCore;
class PackerJob;
class Settings;
class SpriteFileTreeModel;

class CommandLineSequencer : public QObject
{
    Q_OBJECT
public:
    explicit CommandLineSequencer(IConsoleOutput *console);
    ~CommandLineSequencer() override;

    int exitCode() const { return mExitCode; }

    // Takes the project files (arguments ending in ".mws", ignoring case, except the one right
    // after "--save") out of arguments, in order.
    static QStringList collectProjectFiles(QStringList &arguments);

public Q_SLOTS:
    void init();
    void processNextMws();
    void cleanupAndExit();

    void onActivity(int level, const QString &text);
    void onInfo(const QString &text);
    void onWarning(const QString &text);
    void onError(const QString &text);
    void onDone();
    void onModelUpdated(SpriteFileTreeModel *model, int variantCount);

public:
    // An exception that left one of the run's event handlers: written as the run's one error
    // line (out of memory without allocating), then the run ends with exit code 10, a running
    // job first aborted without touching the outputs.
    void onEscapedException(std::exception_ptr exception) noexcept;

private:
    void startRunMode(const CommandLineParser &parser);
    void runPackerJob(const QSharedPointer<Settings> &settings);
    void validateOutputs();
    // Keeps standard output and standard error for the outputs when an argument or an output of
    // settings names them (the console's lines go elsewhere), then warns of a log file that
    // could not be opened.
    void keepStandardStreamsForData(const Settings &settings);
    // A warning, once, when the log file of QRV_LOG_FILE could not be opened.
    void reportLogFileProblem();
    // The job waits for its model update to continue: ends it with failure instead.
    void failWaitingJob(const QString &failure);

    QStringList mProjectFiles;
    QStringList mArguments;
    ProjectController mController;
    QSharedPointer<Settings> mSettings;
    int mExitCode = 0;
    int mRunMode = 0;
    IConsoleOutput *mConsole;
    PackerJob *mJob = nullptr;
    PackerCore *mPackerCore;
    AbortJob mAbortJob;
    // Set once an escaped exception has ended the run: its line was the run's last.
    bool mEnding = false;
    // Translated up front: reporting that memory ran out must not need any.
    QString mOutOfMemoryOptionsText;
    QString mOutOfMemoryLoadingText;
    QString mOutOfMemoryPackingText;
};

// Runs the console program's command line; returns the process exit code.
int runCommandLine(IConsoleOutput *console);
