#pragma once
// The console run's one channel to the user: progress and information on standard output,
// filtered by verbosity; warnings and errors on standard error, every line prefixed. A standard
// stream that carries an output of the run gets none of them.

#include <QFile>
#include <QString>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <memory>

class IConsoleOutput
{
public:
    virtual ~IConsoleOutput() = default;
    // Standard output, unfiltered (information modes, "Processing ..." lines).
    virtual QTextStream &stream() = 0;
    virtual void error(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    // Written only when level < verbosity: 0 information, 1 notices, 2 job steps, 100 timing.
    virtual void message(int level, const QString &text) = 0;
    virtual void setVerbosity(int level) = 0;
    // Standard output carries an output file of the run: from now on what would go there goes
    // to standard error, so the file's bytes stay the only ones.
    virtual void keepStandardOutputForData() {}
    // The same for standard error: its warnings and errors go to standard output. When both carry
    // outputs, progress and warnings go nowhere; errors still go to standard error, since a run
    // with an error fails (exit code 10) and its user must learn why.
    virtual void keepStandardErrorForData() {}
};

class ConsoleOutput : public IConsoleOutput
{
public:
    // Defaults to the process's standard output and error; tests pass their own files.
    ConsoleOutput(FILE *out = stdout, FILE *err = stderr);
    ~ConsoleOutput() override;

    QTextStream &stream() override { return mOut; }
    // Never throw and allocate nothing: the last thing a run that ran out of memory does is
    // write its error line, and a line that cannot be written is lost, not a second failure.
    void error(const QString &text) override;
    void warning(const QString &text) override;
    void message(int level, const QString &text) override;
    void setVerbosity(int level) override;
    void keepStandardOutputForData() override;
    void keepStandardErrorForData() override;
    int verbosity() const { return mVerbosity; }

    // From now on what Qt and libpng report on their own (an image plug-in's complaints, once
    // for every sprite that fails to load while memory runs out) reaches standard error only
    // when the verbosity is above the default or every log level is on (--tracing): without
    // them a failed run shows one line, its own. While standard error carries an output, none
    // reaches it. Undone when this object goes.
    void filterForeignMessages();

private:
    void writePrefixed(const char *kind, const QString &text, bool isError) noexcept;

    // Before mOut, which may write into it until it goes.
    QFile mErrDevice;
    std::unique_ptr<QIODevice> mNullDevice;
    QTextStream mOut;
    FILE *mOutFile;
    FILE *mErr;
    bool mOutCarriesData = false;
    bool mErrCarriesData = false;
    qint32 mVerbosity = 2;
    bool mFiltersForeignMessages = false;
    // Where an error line is put together; long texts go out in several writes.
    std::array<char, 1024> mLine{};
};
