// The README against the program: every option it shows for the console program must be one the
// program documents, and every program or script it names must be one the project has. Options of
// other tools (cmake, ctest, xvfb-run) on the same page are not ours and are left alone.

#include "common/TestUtils.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace readmecheck {

const QRegularExpression &optionPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(?<![\\w-])--[a-z0-9][a-z0-9-]*"));
    return pattern;
}

QStringList optionsIn(const QString &text)
{
    QStringList options;
    for (auto it = optionPattern().globalMatch(text); it.hasNext();)
        options << it.next().captured();
    return options;
}

// The code of one README line: a line of a fenced block whole, else its inline code spans.
QStringList codeOf(const QString &line, bool inFence)
{
    if (inFence)
        return {line};
    QStringList spans;
    static const QRegularExpression span(QStringLiteral("`([^`]+)`"));
    for (auto it = span.globalMatch(line); it.hasNext();)
        spans << it.next().captured(1);
    return spans;
}

// What follows a call of the console program in a piece of code, up to the end of that command.
QStringList consoleCommandsIn(const QString &code)
{
    static const QRegularExpression call(QStringLiteral("(?:^|[\\s/])Mosaicry(?=\\s|$)"));
    static const QRegularExpression commandEnd(QStringLiteral("&&|\\|\\||;|\\||#"));
    QStringList commands;
    for (auto it = call.globalMatch(code); it.hasNext();) {
        const auto match = it.next();
        QString rest = code.mid(match.capturedEnd());
        const auto end = commandEnd.match(rest);
        if (end.hasMatch())
            rest.truncate(end.capturedStart());
        commands << rest;
    }
    return commands;
}

struct NamedOption
{
    QString option;
    int line = 0;
};

// The options the README gives our console program: those on a line that calls it, and every
// option in code within the console program's own section.
QList<NamedOption> consoleOptionsNamed(const QString &readme)
{
    QList<NamedOption> named;
    const QStringList lines = readme.split('\n');
    bool inFence = false;
    bool inConsoleSection = false;
    QString continued; // a fenced command continued with a trailing backslash
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.startsWith(QLatin1String("```"))) {
            inFence = !inFence;
            continued.clear();
            continue;
        }
        if (!inFence && line.startsWith(QLatin1String("## ")))
            inConsoleSection = line.contains(QLatin1String("console program"), Qt::CaseInsensitive);
        for (const QString &code : codeOf(line, inFence)) {
            QStringList options;
            if (inConsoleSection) {
                options = optionsIn(code);
            } else {
                for (const QString &command : consoleCommandsIn(continued + code))
                    options << optionsIn(command);
                if (inFence && code.trimmed().endsWith('\\')) {
                    continued += code.trimmed().chopped(1) + ' ';
                    continue;
                }
            }
            continued.clear();
            for (const QString &option : options)
                named.append({option, i + 1});
        }
    }
    return named;
}

// Faults of the README's options against the options the program documents, one per line.
QStringList optionFaults(const QString &readme, const QSet<QString> &documented)
{
    QStringList faults;
    for (const NamedOption &named : consoleOptionsNamed(readme)) {
        if (!documented.contains(named.option))
            faults << QStringLiteral("line %1: %2 is not an option of Mosaicry").arg(named.line).arg(named.option);
    }
    return faults;
}

// Faults of the programs and scripts the README names: a program in build/bin, build/tests or
// build/bench that the build does not make, a script under scripts/ or bench/ that is missing.
QStringList fileFaults(const QString &readme, const QStringList &builtPrograms, const QString &sourceDir)
{
    QStringList faults;
    static const QRegularExpression program(QStringLiteral("(?<![\\w/.-])build/(bin|tests|bench)/([\\w.*-]+)"));
    for (auto it = program.globalMatch(readme); it.hasNext();) {
        const auto match = it.next();
        const QString path = match.captured(1) + '/' + match.captured(2);
        const QRegularExpression name(QRegularExpression::anchoredPattern(
            QRegularExpression::wildcardToRegularExpression(path, QRegularExpression::UnanchoredWildcardConversion)));
        const bool built = std::any_of(builtPrograms.begin(), builtPrograms.end(),
                                       [&](const QString &p) { return name.match(p).hasMatch(); });
        if (!built)
            faults << QStringLiteral("build/%1 is not a program of the build").arg(path);
    }
    static const QRegularExpression script(QStringLiteral("(?<![\\w/.-])((?:scripts|bench)/[\\w.-]+\\.(?:sh|py))"));
    for (auto it = script.globalMatch(readme); it.hasNext();) {
        const QString path = it.next().captured(1);
        if (!QFileInfo::exists(sourceDir + '/' + path))
            faults << QStringLiteral("%1 does not exist").arg(path);
    }
    faults.removeDuplicates();
    return faults;
}

// The build's programs as "bin/Mosaicry", "tests/windowed_run", "bench/bench_publish".
QStringList builtPrograms(const QString &listFile, const QString &buildDir)
{
    QStringList programs;
    const QDir build(buildDir);
    for (const QString &line : QString::fromUtf8(testutils::readFile(listFile)).split('\n', Qt::SkipEmptyParts))
        programs << build.relativeFilePath(line.trimmed());
    return programs;
}

QSet<QString> documentedOptions()
{
    // The help page, and the usage pages of the two modes that have their own options.
    QSet<QString> options;
    const QList<QStringList> pages = {{QStringLiteral("--help")},
                                      {QStringLiteral("--convert-texture")},
                                      {QStringLiteral("--image-fuzzy-compare")}};
    for (const QStringList &args : pages) {
        const auto result = testutils::runProgram(testutils::binPath(QStringLiteral("Mosaicry")), args);
        for (const QString &option : optionsIn(QString::fromUtf8(result.out + result.err)))
            options.insert(option);
    }
    return options;
}

TEST(ReadmeCheck, everyConsoleOptionItShowsIsOneTheProgramDocuments)
{
    const QSet<QString> documented = documentedOptions();
    ASSERT_TRUE(documented.contains(QStringLiteral("--sheet"))) << "the help page did not come";
    const QString readme = QString::fromUtf8(testutils::readFile(testutils::sourcePath(QStringLiteral("README.md"))));
    ASSERT_FALSE(consoleOptionsNamed(readme).isEmpty());
    EXPECT_EQ(optionFaults(readme, documented).join('\n').toStdString(), "");
}

TEST(ReadmeCheck, everyProgramAndScriptItNamesExists)
{
    const QString readme = QString::fromUtf8(testutils::readFile(testutils::sourcePath(QStringLiteral("README.md"))));
    const QString buildDir = testutils::buildPath();
    const QStringList programs = builtPrograms(testutils::buildPath(QStringLiteral("tests/programs.txt")), buildDir);
    ASSERT_TRUE(programs.contains(QStringLiteral("bin/Mosaicry"))) << programs.join(' ').toStdString();
    EXPECT_EQ(fileFaults(readme, programs, testutils::sourcePath()).join('\n').toStdString(), "");
}

TEST(ReadmeCheck, aMissingConsoleOptionIsFoundAndOtherToolsOptionsAreNot)
{
    const QString readme = QStringLiteral(
        "```sh\n"
        "bash scripts/setup.sh && build/bin/Mosaicry sprites --sheet a.png && cmake --build build\n"
        "Mosaicry sprites --data a.json \\\n"
        "         --no-such-option 2   # --comment-only\n"
        "ctest -L packer --output-on-failure\n"
        "```\n"
        "Run `xvfb-run -a build/tests/x` or `Mosaicry --gone`; `-DCMAKE_UNITY_BUILD=OFF` and `--tracing` are not ours.\n"
        "## Using the console program\n"
        "`--verbose` shows every step, `--missing-too` does not exist.\n"
        "## Building\n"
        "`cmake --install build --prefix ~/.local`\n");
    const QSet<QString> documented = {QStringLiteral("--sheet"), QStringLiteral("--data"), QStringLiteral("--verbose")};
    const QStringList faults = optionFaults(readme, documented);
    EXPECT_EQ(faults.join('\n').toStdString(),
              "line 4: --no-such-option is not an option of Mosaicry\n"
              "line 7: --gone is not an option of Mosaicry\n"
              "line 9: --missing-too is not an option of Mosaicry");
}

TEST(ReadmeCheck, aMissingProgramOrScriptIsFound)
{
    const QString readme = QStringLiteral(
        "`build/bin/Mosaicry`, `build/tests/windowed_run`, `build/tests/gone_run`, `build/bench/bench_*`,\n"
        "`build/bench/nothing_*`, `bash scripts/setup.sh`, `scripts/gone.sh`, `bench/make-sprite-sets.sh`,\n"
        "`cmake --install build` and `my-build/bin/Other` are not checked.\n");
    const QStringList programs = {QStringLiteral("bin/Mosaicry"), QStringLiteral("tests/windowed_run"),
                                  QStringLiteral("bench/bench_publish")};
    const QStringList faults = fileFaults(readme, programs, testutils::sourcePath());
    EXPECT_EQ(faults.join('\n').toStdString(),
              "build/tests/gone_run is not a program of the build\n"
              "build/bench/nothing_* is not a program of the build\n"
              "scripts/gone.sh does not exist");
}

} // namespace readmecheck
