#pragma once
// The ui tests run inside the real windowed application object, over settings in a temporary
// folder, without its start-up continuation (no window opens by itself).

#include "app/MosaicryApplication.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;
class QTranslator;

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

// The languages the program offers, English first.
inline const char *const programLanguages[] = {"en", "de", "es", "fr", "it", "ja",
                                               "ko", "nl", "pl", "pt_BR", "zh_CN", "zh_TW"};

// The program's texts in language while it lives; English needs no catalogue.
class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QString &language);
    ~ProgramLanguage();
    bool loaded() const { return mLoaded; }

private:
    std::unique_ptr<QTranslator> mTranslator;
    bool mLoaded = true;
};

} // namespace uitest
