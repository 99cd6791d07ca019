#pragma once
// Masks folder and file names in texts that go into tracked actions, keeping the shape of each
// word (separators, dots, the extension, the length), and reports once how a file dialog that a
// tracked control opened was closed.

#include <QString>

#include <optional>

QString anonymizeFilePaths(const QString &text);

// The pending mark of a tracked file dialog; user-interface thread only.
void setFileDialogPending(bool pending);
bool isFileDialogPending();
// "selected" or "cancelled" when a tracked dialog was pending (and clears the mark); else none.
std::optional<QString> fileDialogResultText(bool accepted);
