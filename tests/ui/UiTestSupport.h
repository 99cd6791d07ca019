#pragma once
// The ui tests run inside the real windowed application object, over settings in a temporary
// folder, without its start-up continuation (no window opens by itself).

#include "app/MosaicryApplication.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QTemporaryDir;

class TestMosaicryApplication : public MosaicryApplication
{
    Q_OBJECT
public:
    using MosaicryApplication::MosaicryApplication;

protected slots:
    void launchAsync() override {}
};

namespace uitest {

// The folder holding the settings of this test process.
QString settingsFolder();
// Closes every document window without prompts and runs deferred deletions.
void closeAllWindows();
// Answers the next message box with button; its text and informative text land in *seen.
void answerNextMessageBox(QMessageBox::StandardButton button, QStringList *seen = nullptr);
// Runs posted events and deferred deletions.
void settle();
// Writes a small valid project file and returns its path.
QString writeProject(const QString &folder, const QString &name);

} // namespace uitest
