#pragma once
// Modal message boxes with the shell's own icons. Each returns the QMessageBox::StandardButton
// that closed the box: Ok for the first three, Yes or No for the question (Escape gives No).
// The informative text gets a trailing line feed, which keeps it clear of the buttons.

#include <QString>

class QMessageBox;

int showCriticalMessage(const QString &text, const QString &informativeText);
int showWarningMessage(const QString &text, const QString &informativeText);
int showInformationMessage(const QString &text, const QString &informativeText);
// For texts that carry names from outside (file names): shown exactly as written.
int showPlainTextWarningMessage(const QString &text, const QString &informativeText);
int showQuestionMessage(const QString &text, const QString &informativeText);
int showPlainTextCriticalMessage(const QString &text, const QString &informativeText);

// A text too long for a small screen shows its first lines, and the whole of it under the
// box's details, which scroll: a message box cannot shrink, and its buttons would lie below the
// screen. Call after the texts are set.
void shortenLongMessage(QMessageBox &box);
