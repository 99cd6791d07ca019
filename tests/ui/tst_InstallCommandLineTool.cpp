// The command-line tool window: the search-path line must survive any folder name when pasted
// into a POSIX shell, and the whole text must show without scrolling.
#include "UiTestSupport.h"

#include "ui/InstallCommandLineTool.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Returns the first line whose trimmed text starts with "export ", trimmed. If there is none it
// returns an empty string, so the ASSERT_EQ against pathCommand below fails with a readable diff.
QString shellLine(const QString &plainText)
{
    for (const QString &line : plainText.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("export ")))
            return line.trimmed();
    }
    return QString();
}

// Counts only visible top-level InstallCommandLineTool windows, so a window that has been closed
// no longer counts even before it is deleted.
QList<InstallCommandLineTool *> openToolWindows()
{
    QList<InstallCommandLineTool *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *tool = qobject_cast<InstallCommandLineTool *>(widget); tool && tool->isVisible())
            windows << tool;
    }
    return windows;
}

class CommandLineToolFolder : public ::testing::TestWithParam<const char *>
{
};

// The line is copied from the text the user sees and run by sh in a scratch folder: PATH must
// then start with the folder exactly, and nothing in the name may run.
TEST_P(CommandLineToolFolder, pastedLinePutsTheFolderFirstOnThePath)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // GetParam may contain a slash, so the folder can be a nested path under scratch. Nothing
    // creates it; only its name goes through the HTML, the shell and PATH.
    const QString folder = scratch.filePath(QString::fromUtf8(GetParam()));

    QTextEdit view;
    // The text goes through setHtml and then toPlainText, the same way the user copies it. A name
    // such as "a&b <i>not italic</i>" must therefore come back literally, not as markup.
    view.setHtml(InstallCommandLineTool::richText(folder));
    const QString plain = view.toPlainText();
    EXPECT_TRUE(plain.contains(folder)) << "the folder line shows the name literally";
    const QString line = shellLine(plain);
    ASSERT_EQ(line, InstallCommandLineTool::pathCommand(folder));
    // The folder sits inside single quotes and the old PATH follows in double quotes, so sh
    // expands nothing in the name but still expands $PATH.
    ASSERT_TRUE(line.startsWith(QLatin1String("export PATH='")) && line.endsWith(QLatin1String("':\"$PATH\"")));

    QFile script(scratch.filePath("pasted.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // printf '%s' prints PATH without a trailing newline, so the output can be compared exactly.
    script.write(line.toUtf8() + "\nprintf '%s' \"$PATH\"\n");
    script.close();
    QProcess sh;
    sh.setWorkingDirectory(scratch.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed PATH makes the expected output known. For "plain" it is
    // "<scratch>/plain:/usr/bin:/bin".
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    sh.setProcessEnvironment(environment);
    sh.start(QStringLiteral("/bin/sh"), {script.fileName()});
    ASSERT_TRUE(sh.waitForFinished(10000));
    EXPECT_EQ(sh.exitCode(), 0) << sh.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(sh.readAllStandardOutput()), folder + QStringLiteral(":/usr/bin:/bin"));
    // sh runs in scratch, so any $(touch ran) or `touch ran2` that did run would leave a file
    // there beside pasted.sh.
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files), QStringList{"pasted.sh"}) << "nothing in the name ran";
}

// The names cover a single quote, doubled blanks with double quotes, both command-substitution
// forms, HTML and shell metacharacters, and a plain name.
INSTANTIATE_TEST_SUITE_P(Names, CommandLineToolFolder,
                         ::testing::Values("My Tools/it's here", "two  blanks/and\"double\"", "$(touch ran)/`touch ran2`",
                                           "a&b <i>not italic</i>/x;y", "plain"));

TEST(InstallCommandLineTool, textShowsWithoutScrollingAtItsInitialSize)
{
    InstallCommandLineTool dialog;
    dialog.show();
    // processEvents lets the layout settle before the scroll ranges are read. A maximum of 0 means
    // that direction has nothing to scroll.
    QApplication::processEvents();
    QTextEdit *text = dialog.textEdit();
    EXPECT_GE(text->width(), 600);
    EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(shellLine(text->toPlainText()).contains(QCoreApplication::applicationDirPath()));
}

TEST(InstallCommandLineTool, eachUseOfTheActionOpensAnotherWindow)
{
    QAction *action = nullptr;
    for (QAction *candidate : MosaicryApplication::instance()->applicationMenuActions()) {
        if (candidate->text() == QLatin1String("Install Command Line Tool"))
            action = candidate;
    }
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    // This precondition keeps windows left by earlier tests from being counted among the two this
    // test opens.
    ASSERT_TRUE(openToolWindows().isEmpty());
    action->trigger();
    action->trigger();
    const QList<InstallCommandLineTool *> windows = openToolWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_NE(windows.at(0), windows.at(1));
    for (InstallCommandLineTool *window : windows) {
        EXPECT_EQ(window->parent(), nullptr);
        EXPECT_FALSE(window->isModal());
    }
    windows.at(0)->close();
    // settle lets the close take effect before the windows are counted again.
    uitest::settle();
    EXPECT_EQ(openToolWindows(), QList<InstallCommandLineTool *>{windows.at(1)}) << "closing one leaves the other";
    windows.at(1)->close();
    uitest::settle();
}

} // namespace
