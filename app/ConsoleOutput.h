#pragma once
// The console run's one channel to the user: progress and information on standard output,
// filtered by verbosity; warnings and errors on standard error, every line prefixed.

#include <QString>
#include <QTextStream>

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
};

class ConsoleOutput : public IConsoleOutput
{
public:
    // Defaults to the process's standard output and error; tests pass their own files.
    ConsoleOutput(FILE *out = stdout, FILE *err = stderr);
    ~ConsoleOutput() override;

    QTextStream &stream() override { return mOut; }
    void error(const QString &text) override;
    void warning(const QString &text) override;
    void message(int level, const QString &text) override;
    void setVerbosity(int level) override { mVerbosity = level; }
    int verbosity() const { return mVerbosity; }

private:
    void writePrefixed(const QString &kind, const QString &text);

    QTextStream mOut;
    QTextStream mErr;
    qint32 mVerbosity = 2;
};
