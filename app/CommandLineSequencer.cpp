#include "app/CommandLineSequencer.h"

#include "app/CommandLineParser.h"
#include "app/ConsoleOutput.h"
#include "app/InformationModes.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/FileTypeInfo.h"
#include "packer/JobSettings.h"
#include "packer/PackerCore.h"
#include "packer/PackerJob.h"
#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/core/GLogServer.h"
#include "qrv_tools/core/GSettingsBase.h"
#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/core/ProcessEnd.h"
#include "qrv_tools/core/WorkerPool.h"
#include "qrv_tools/shell/GCoreApplication.h"
#include "settings/AlgorithmSettings.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "settings/TextureFormatQueries.h"
#include "sprites/SpriteFileTreeModel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <new>
#include <utility>

#include <unistd.h>

namespace {
// Remembered across jobs of one process, as the texture conversion reports it.
QString gSheetSizeText;

// The settings store replaces its file whole, with a temporary and a lock file beside it: a
// device or pipe would become a plain file, and nothing is made among the devices.
void checkSettingsFile(const QString &path)
{
    const QString resolved = DurableFile::resolveLinks(path);
    const QString reason = DurableFile::isSpecialNode(resolved)
                               //: Why a settings file cannot be used: it names /dev/null, a named pipe or the like
                               ? QCoreApplication::translate("CommandLineSequencer", "it is a device or a pipe, not a file")
                               : DurableFile::refusalToMakeIn(QFileInfo(resolved).absolutePath());
    if (!reason.isEmpty())
        //: %1 is the file given with --ini-file, %2 the reason
        throw Error(QCoreApplication::translate("CommandLineSequencer", "Cannot use %1 as the settings file: %2")
                        .arg(path, reason));
}

// No sequencer, so no translated text either. What ran out may have been a constructor of Qt's
// (the sequencer's children are Qt objects), after which Qt cannot clean up.
[[noreturn]] void endOutOfMemoryAtStart(IConsoleOutput *console)
{
    console->error(QStringLiteral("Out of memory while starting."));
    ProcessEnd::withoutQtTeardown(10);
}

// The option that names an output, for a message about it.
QString outputOption(const PlannedOutput &output)
{
    switch (output.source) {
    case PlannedOutput::Sheet:
        return QStringLiteral("--sheet");
    case PlannedOutput::NormalMapSheet:
        return QStringLiteral("--normalmap-sheet");
    case PlannedOutput::DataFile:
        break;
    }
    return output.mainDataFile ? QStringLiteral("--data") : QStringLiteral("--%1-file").arg(output.fileType);
}
} // namespace

CommandLineSequencer::CommandLineSequencer(IConsoleOutput *console)
    : mArguments(QCoreApplication::arguments()),
      mSettings(mController.settings()),
      mConsole(console),
      mPackerCore(new PackerCore(this)),
      mOutOfMemoryOptionsText(tr("Out of memory while reading the options and project files.")),
      mOutOfMemoryLoadingText(QCoreApplication::translate("PackerJob", "Out of memory while loading the sprites.")),
      mOutOfMemoryPackingText(QCoreApplication::translate("PackerJob", "Out of memory while packing the sprites."))
{
}

CommandLineSequencer::~CommandLineSequencer()
{
    delete mJob;
}

QStringList CommandLineSequencer::collectProjectFiles(QStringList &arguments)
{
    QStringList projects;
    QStringList remaining;
    bool afterSave = false;
    for (const QString &arg : std::as_const(arguments)) {
        if (arg == QLatin1String("--save")) {
            remaining << arg;
            afterSave = true;
        } else if (!afterSave && arg.endsWith(QLatin1String(".mws"), Qt::CaseInsensitive)) {
            projects << arg;
        } else {
            remaining << arg;
            afterSave = false;
        }
    }
    arguments = remaining;
    return projects;
}

void CommandLineSequencer::init()
{
    try {
        FaultInjection::reach("options");
        CommandLineParser setup(mArguments);
        setup.addOptionDefinitions(addSetupOptions());
        const QString folder = CommandLineParser::readCustomExportersDirectory(setup);

        DataExporterRegistry *registry = DataExporterRegistry::instance();
        if (!registry->loadExporters(folder)) {
            for (const QString &text : OutOfMemorySafe::frozenList(registry->loadErrors()))
                mConsole->error(text);
            throw Error(QStringLiteral("Failed to load exporters."));
        }

        mProjectFiles = collectProjectFiles(mArguments);
        if (mProjectFiles.isEmpty())
            mSettings->setDataFormat(QStringLiteral("cocos2d"));

        CommandLineParser parser(mArguments, mConsole, &mController);
        parser.setHelpPrinter([this] { printHelp(mConsole->stream()); });
        mRunMode = parser.process(int(mProjectFiles.size()));

        if (!mProjectFiles.isEmpty()) {
            QTimer::singleShot(0, this, &CommandLineSequencer::processNextMws);
        } else {
            startRunMode(parser);
        }
    } catch (const Error &e) {
        onError(e.fullMessage());
        cleanupAndExit();
    }
}

void CommandLineSequencer::processNextMws()
{
    if (mProjectFiles.isEmpty()) {
        cleanupAndExit();
        return;
    }
    try {
        const QString file = mProjectFiles.takeFirst();
        CommandLineParser parser(mArguments, mConsole, &mController);
        parser.setHelpPrinter([this] { printHelp(mConsole->stream()); });
        const auto announce = [&] { mConsole->stream() << "Processing " << file << "..." << Qt::endl; };

        // Loaded before the line is written, which must not land in a data file that is standard
        // output; the line still comes before anything about the project.
        QString warnings;
        try {
            SettingsReaderWriter::staticLoad(mSettings, file, warnings);
        } catch (...) {
            announce();
            throw;
        }
        keepStandardStreamsForData(*mSettings);
        announce();
        if (!warnings.isEmpty())
            mConsole->warning(warnings);

        mRunMode = parser.process(1);
        validateOutputs();
        startRunMode(parser);
    } catch (const Error &e) {
        onError(e.fullMessage());
        QTimer::singleShot(0, this, &CommandLineSequencer::processNextMws);
    }
}

// Packs, or carries out an information mode and ends the run.
void CommandLineSequencer::startRunMode(const CommandLineParser &parser)
{
    if (mRunMode < CommandLineParser::Help) {
        runPackerJob(mSettings);
    } else {
        keepStandardStreamsForData(*mSettings);
        mExitCode = runInformationMode(*mConsole, mRunMode, mSettings, parser);
        cleanupAndExit();
    }
}

void CommandLineSequencer::validateOutputs()
{
    const DataExporterInfo *info = DataExporterRegistry::instance()->find(mSettings->dataFormat());
    if (!info)
        //: %1 is the id of a data format
        throw Error(tr("Unknown exporter: %1").arg(mSettings->dataFormat()));
    for (const FileTypeInfo *type : OutOfMemorySafe::frozenList(info->fileTypes())) {
        if (mSettings->dataFileNameOfType(type->name()).isEmpty() && !type->isOptional())
            //: %1 is the kind of output file, e.g. "Header file"
            throw Error(tr("File name for %1 file must be set").arg(type->plainDisplayName()));
    }
}

void CommandLineSequencer::keepStandardStreamsForData(const Settings &settings)
{
    const QStringList names = mArguments + JobSettings::outputFileNameTemplates(settings);
    // A terminal shows the lines beside the output's bytes and keeps neither.
    const bool errIsTerminal = ::isatty(STDERR_FILENO) == 1;
    bool out = false;
    bool err = false;
    for (const QString &name : names) {
        out = out || DurableFile::isStandardOutput(name);
        err = err || (!errIsTerminal && DurableFile::isStandardError(name));
    }
    if (out)
        mConsole->keepStandardOutputForData();
    if (err)
        mConsole->keepStandardErrorForData();
    reportLogFileProblem();
}

void CommandLineSequencer::reportLogFileProblem()
{
    if (GLogServer *log = GLogServer::instance()) {
        if (const QString problem = log->takeLogFileProblem(); !problem.isEmpty())
            mConsole->warning(problem);
    }
}

void CommandLineSequencer::runPackerJob(const QSharedPointer<Settings> &settings)
{
    keepStandardStreamsForData(*settings);
    const int mode = mRunMode == CommandLineParser::ForcedPack ? PackerJob::ForcePublish : PackerJob::SmartPublish;
    mJob = new PackerJob(&mAbortJob, 0, mode, settings, true);
    mJob->setOutputNamer(outputOption);
    // The log's lines would land in an output that it shares a file with.
    if (const GLogServer *log = GLogServer::instance(); log && !log->logFilePath().isEmpty())
        mJob->setSideFiles(
            OutOfMemorySafe::listOf({OutputClashCheck::SideFile{log->logFilePath(), QStringLiteral("QRV_LOG_FILE")}}));
    connect(mJob, &PackerJob::activity, this, &CommandLineSequencer::onActivity);
    connect(mJob, &PackerJob::info, this, &CommandLineSequencer::onInfo);
    connect(mJob, &PackerJob::warning, this, &CommandLineSequencer::onWarning);
    connect(mJob, &PackerJob::error, this, &CommandLineSequencer::onError);
    connect(mJob, &PackerJob::modelUpdated, this, &CommandLineSequencer::onModelUpdated, Qt::QueuedConnection);
    connect(mJob, &PackerJob::done, this, &CommandLineSequencer::onDone, Qt::QueuedConnection);
    mJob->start(mPackerCore);
}

void CommandLineSequencer::onActivity(int level, const QString &text)
{
    if (mRunMode != CommandLineParser::ConvertTexture) {
        mConsole->message(level, text);
        return;
    }
    static const QString sizePrefix = QStringLiteral("Resulting sprite sheet is ");
    static const QString writePrefix = QStringLiteral("Writing sprite sheet to ");
    if (text.startsWith(sizePrefix)) {
        gSheetSizeText = text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1);
        return;
    }
    if (text.startsWith(writePrefix)) {
        const QString file = text.mid(writePrefix.size());
        //: %1 is an output file, %2 its pixel format (e.g. RGBA8888), %3 the sheet size (e.g. 512x256)
        mConsole->message(level, tr("Writing %1 (%2, %3)").arg(file, mSettings->outputFormatName(), gSheetSizeText));
        const QSize block = textureFormatBlockSize(mSettings->outputFormat());
        const QStringList sides = gSheetSizeText.split(QLatin1Char('x'));
        if (mSettings->algorithmSettings()->sizeConstraints() == AlgorithmSettings::AnySize && block != QSize(1, 1)
            && sides.size() == 2 && block.width() > 0 && block.height() > 0
            && (sides[0].toInt() % block.width() != 0 || sides[1].toInt() % block.height() != 0))
            //: %1 is a size such as 500x300, %2x%3 the compression block in pixels; keep the option and its value
            mConsole->message(1, tr("Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use "
                                    "--size-constraints CompressionBlocksize for improved compatibility.")
                                     .arg(gSheetSizeText)
                                     .arg(block.width())
                                     .arg(block.height()));
        return;
    }
    mConsole->message(level, text);
}

void CommandLineSequencer::onInfo(const QString &text)
{
    mConsole->message(0, text);
}

void CommandLineSequencer::onWarning(const QString &text)
{
    mConsole->warning(text);
}

void CommandLineSequencer::onError(const QString &text)
{
    // First: a build script must see the failure even when the line below cannot be written.
    mExitCode = 10;
    // An aborted job's own report after the run's one line.
    if (mEnding)
        return;
    try {
        // A run that fails before it knew where its lines go still tells of its log file.
        reportLogFileProblem();
        QString message = text;
        message.replace(QLatin1String("<br/>"), QLatin1String("\n"));
        mConsole->error(message);
    } catch (...) {
        try {
            mConsole->error(text);
        } catch (...) {
        }
    }
}

void CommandLineSequencer::onDone()
{
    if (PackerJob *job = std::exchange(mJob, nullptr)) {
        // The job's end came queued, so none of its code is running: without the memory to
        // queue its deletion it goes now. Its run has ended, successful or not, and stays so.
        try {
            job->deleteLater();
        } catch (const std::bad_alloc &) {
            delete job;
        }
    }
    if (mEnding) {
        cleanupAndExit();
        return;
    }
    processNextMws();
}

void CommandLineSequencer::onModelUpdated(SpriteFileTreeModel *model, int variantCount)
{
    Q_UNUSED(variantCount)
    try {
        if (model)
            model->updateIndividualSpriteSettings(*mSettings);
    } catch (const ThreadStartError &e) {
        failWaitingJob(e.message());
        return;
    } catch (const OutOfMemoryError &) {
        failWaitingJob(mOutOfMemoryLoadingText);
        return;
    } catch (const Error &e) {
        failWaitingJob(e.fullMessage());
        return;
    } catch (const std::bad_alloc &) {
        failWaitingJob(mOutOfMemoryLoadingText);
        return;
    }
    if (mJob)
        mJob->continueAfterLoading();
}

void CommandLineSequencer::failWaitingJob(const QString &failure)
{
    onError(failure);
    // Loading stopped the job's queue, so nothing of it is left to run.
    onDone();
}

void CommandLineSequencer::onEscapedException(std::exception_ptr exception) noexcept
{
    mExitCode = 10;
    if (!mEnding) {
        const QString &outOfMemory = mJob ? mOutOfMemoryPackingText : mOutOfMemoryOptionsText;
        try {
            QString text;
            try {
                std::rethrow_exception(exception);
            } catch (const OutOfMemoryError &) {
                text = outOfMemory;
            } catch (const ThreadStartError &e) {
                text = e.message();
            } catch (const Error &e) {
                text = e.fullMessage();
            } catch (const std::bad_alloc &) {
                text = outOfMemory;
            } catch (...) {
                text = QCoreApplication::translate("PackerJob", "Caught unknown exception - please report to ")
                       + PackerJob::supportContact();
            }
            onError(text);
        } catch (...) {
            onError(outOfMemory);
        }
        mEnding = true;
    }
    try {
        const int state = mJob ? mJob->state() : PackerJob::StateStopped;
        if (state != PackerJob::StateStopped && state != PackerJob::StateIdle) {
            // Its next step sees the abort and ends it, the last publish untouched; its done
            // ends the run.
            mAbortJob.abort();
            return;
        }
        cleanupAndExit();
    } catch (...) {
    }
}

void CommandLineSequencer::cleanupAndExit()
{
    QCoreApplication::quit();
}

int runCommandLine(IConsoleOutput *console)
{
    try {
        const QStringList args = QCoreApplication::arguments();
        const qsizetype ini = args.indexOf(QStringLiteral("--ini-file"));
        if (ini >= 0 && ini + 1 < args.size()) {
            checkSettingsFile(args.at(ini + 1));
            GSettingsBase::setIniFilePath(args.at(ini + 1));
        }

        FaultInjection::reach("commandline");
        auto *sequencer = new CommandLineSequencer(console);
        auto *app = qobject_cast<GCoreApplication *>(QCoreApplication::instance());
        if (app)
            app->setEscapedExceptionHandler(
                [sequencer](std::exception_ptr exception) { sequencer->onEscapedException(exception); });
        QTimer::singleShot(0, sequencer, &CommandLineSequencer::init);
        QCoreApplication::exec();
        QCoreApplication::processEvents();
        if (app)
            app->setEscapedExceptionHandler({});
        const int code = sequencer->exitCode();
        delete sequencer;
        return code;
    } catch (const OutOfMemoryError &) {
        endOutOfMemoryAtStart(console);
    } catch (const Error &e) {
        console->error(e.fullMessage());
        return 10;
    } catch (const std::bad_alloc &) {
        endOutOfMemoryAtStart(console);
    }
}
