// The run sequencer's failure paths inside the test process: whatever a failure report itself
// runs into, the run ends with exit code 10 and one line.

#include "app/CommandLineSequencer.h"
#include "app/ConsoleOutput.h"
#include "qrv_tools/core/Error.h"

#include <QTextStream>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

class SequencerConsole : public IConsoleOutput
{
public:
    QTextStream &stream() override { return mStream; }
    void error(const QString &text) override
    {
        if (failWrites)
            throw std::bad_alloc();
        errors << text;
    }
    void warning(const QString &text) override { errors << text; }
    void message(int, const QString &) override {}
    void setVerbosity(int) override {}

    bool failWrites = false;
    QStringList errors;

private:
    QString mOutput;
    QTextStream mStream{&mOutput};
};

// A build script reads the exit code: a failure whose line could not be written (the console's
// buffer needed memory there was none of) once ended the run with 0.
TEST(CommandLineSequencer, aFailureCountsEvenWhenItsLineCannotBeWritten)
{
    SequencerConsole console;
    console.failWrites = true;
    CommandLineSequencer sequencer(&console);
    EXPECT_NO_THROW(sequencer.onError(QStringLiteral("Out of memory while loading the sprites.")));
    EXPECT_EQ(sequencer.exitCode(), 10);
}

struct SlotEscapeCase
{
    const char *name;
    std::exception_ptr exception;
    const char *line;
};

void PrintTo(const SlotEscapeCase &c, std::ostream *os)
{
    *os << c.name;
}

class SequencerEscape : public ::testing::TestWithParam<SlotEscapeCase>
{
};

// What leaves a slot is the run's last report: one line, naming the cause where it can, and
// exit code 10; an aborted job's report that follows is not printed.
TEST_P(SequencerEscape, endsTheRunWithOneLineAndTen)
{
    SequencerConsole console;
    CommandLineSequencer sequencer(&console);
    sequencer.onEscapedException(GetParam().exception);
    sequencer.onError(QStringLiteral("Aborting"));
    EXPECT_EQ(sequencer.exitCode(), 10);
    EXPECT_EQ(console.errors, QStringList{QString::fromUtf8(GetParam().line)});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SequencerEscape,
    ::testing::Values(
        SlotEscapeCase{"outOfMemory", std::make_exception_ptr(std::bad_alloc()),
                    "Out of memory while reading the options and project files."},
        SlotEscapeCase{"outOfMemoryError", std::make_exception_ptr(OutOfMemoryError()),
                    "Out of memory while reading the options and project files."},
        SlotEscapeCase{"errorWithItsFile",
                    std::make_exception_ptr(Error(QStringLiteral("Broken"), QStringLiteral("a.mws"), 3)),
                    "a.mws:3: Broken"},
        SlotEscapeCase{"unknown", std::make_exception_ptr(std::runtime_error("x")),
                    "Caught unknown exception - please report to support@mosaicry.app"}),
    [](const ::testing::TestParamInfo<SlotEscapeCase> &info) { return std::string(info.param.name); });

} // namespace
