#include "ui/UiProjectController.h"

#include "qrv_tools/online/Metrics.h"
#include "tracking/OnboardingTracker.h"

#include "qrv_tools/core/ChangeBatch.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "settings/FilenameList.h"
#include "settings/SpriteSheet.h"
#include "settings/SpriteSheetMap.h"
#include "sprites/ImageFileSuffix.h"
#include "ui/MosaicryFrameworkSelector.h"
#include "ui/PresentationModel.h"
#include "ui/TreeModel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QDialog>
#include <QMessageBox>
#include <QSet>

namespace {
QString projectControllerText(const char *text, int n = -1)
{
    return QCoreApplication::translate("ProjectController", text, nullptr, n);
}

QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

UiProjectController::UiProjectController(QWidget *window)
    : mPresentationModel(new PresentationModel(settings())), mWindow(window)
{
}

UiProjectController::~UiProjectController() = default;

PresentationModel *UiProjectController::presentationModel() const
{
    return mPresentationModel.data();
}

QStringList UiProjectController::normalisePaths(QStringList paths)
{
    std::sort(paths.begin(), paths.end());
    qsizetype i = 0;
    while (i + 1 < paths.size()) {
        const QString first = withTrailingSlash(paths.at(i));
        const QString second = withTrailingSlash(paths.at(i + 1));
        if (first.contains(second))
            paths.removeAt(i);
        else if (second.contains(first))
            paths.removeAt(i + 1);
        else
            ++i;
    }
    return paths;
}

void UiProjectController::addFiles(const QString &sheetName, const QStringList &paths)
{
    const QStringList suffixes = supportedImageSuffixes();
    QStringList accepted;
    QStringList rejectedSuffixes;
    for (const QString &path : paths) {
        if (path.endsWith(QLatin1String(".mws"))) {
            if (auto *app = qobject_cast<GApplication *>(QCoreApplication::instance()))
                app->openFile(path);
            continue;
        }
        const QFileInfo info(path);
        if (info.isDir() || !imageFileSuffix(path, suffixes).isEmpty()) {
            accepted.append(path);
            continue;
        }
        const QString name = info.fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        rejectedSuffixes.append(dot < 0 ? QString() : name.mid(dot + 1).toLower());
    }

    if (!accepted.isEmpty() || !rejectedSuffixes.isEmpty())
        OnboardingTracker::recordFilesAdded(mWindow, int(accepted.size()), rejectedSuffixes);
    if (accepted.isEmpty() && !rejectedSuffixes.isEmpty()) {
        QStringList distinct;
        for (const QString &suffix : std::as_const(rejectedSuffixes)) {
            if (!suffix.isEmpty() && !distinct.contains(suffix))
                distinct.append(suffix);
        }
        std::sort(distinct.begin(), distinct.end());
        const QString informative = distinct.isEmpty()
            ? projectControllerText(QT_TRANSLATE_NOOP("ProjectController", "Unsupported file types."))
            : //: %1 is a list of file extensions
              projectControllerText(QT_TRANSLATE_NOOP("ProjectController", "Unsupported file types: %1"))
                  .arg(distinct.join(", "));
        showWarningMessage(projectControllerText(QT_TRANSLATE_N_NOOP("ProjectController", "%n files skipped!"),
                                                 int(rejectedSuffixes.size())),
                           informative);
        return;
    }
    if (accepted.isEmpty())
        return;

    accepted = normalisePaths(accepted);
    settings()->addFiles(sheetName, accepted);
    Metrics::track(QStringLiteral("added sprites"));
    QStringList imageFiles;
    for (const QString &path : std::as_const(accepted)) {
        if (QFileInfo(path).isFile() && !imageFileSuffix(path, suffixes).isEmpty())
            imageFiles.append(path);
    }
    OnboardingTracker::recordLargeSpritesAdded(mWindow, imageFiles);
    GlobalSettings().setLastSpritesFolder(QFileInfo(accepted.first()).absolutePath());
}

void UiProjectController::addFilesToCurrentSheet(const QStringList &paths)
{
    const QString sheet = mPresentationModel->treeModel()->currentSheetName(mPresentationModel->selectionModel());
    if (!sheet.isEmpty())
        addFiles(sheet, paths);
}

void UiProjectController::removeFiles(const QString &sheetName, const QStringList &paths)
{
    try {
        settings()->removeFiles(sheetName, paths);
    } catch (const Error &error) {
        showCriticalMessage(QStringLiteral("Failed to remove sprites"), error.fullMessage());
    }
}

void UiProjectController::removeSelectedItems()
{
    TreeModel *model = mPresentationModel->treeModel().data();
    QMetaObject::Connection removeFilesConnection =
        QObject::connect(model, &TreeModel::removeFiles, this,
                         [this](const QString &sheet, const QStringList &files) { removeFiles(sheet, files); });
    QMetaObject::Connection removeSheetConnection = QObject::connect(
        model, &TreeModel::removeSheet, this, [this](const QString &sheet) { removeSheet(sheet); });
    int count = 0;
    const QStringList locked = model->removeSelected(mPresentationModel->selectionModel(), &count);
    QObject::disconnect(removeFilesConnection);
    QObject::disconnect(removeSheetConnection);
    if (count > 0 || !locked.isEmpty())
        OnboardingTracker::recordSpritesRemoved(mWindow, count, int(locked.size()));
    if (locked.isEmpty())
        return;
    QStringList names = locked;
    if (names.size() > 10) {
        names = names.mid(0, 10);
        names.append(QStringLiteral("..."));
    }
    // Names come from the file system: shown as written, never as markup.
    showPlainTextWarningMessage(
        projectControllerText(QT_TRANSLATE_NOOP("ProjectController", "Can't remove items")),
        projectControllerText(
            QT_TRANSLATE_NOOP("ProjectController",
                              "The following item(s) are inside a smart folder and can't be removed.\nIf you want to "
                              "remove them you can move them on the file system or remove the smart folder from the "
                              "sheet.\n\n%1"))
            .arg(names.join(QLatin1Char('\n'))));
}

void UiProjectController::addSheet(const QString &name)
{
    if (name.isEmpty())
        return;
    const SpriteSheetMapPtr &sheets = settings()->fileLists();
    if (sheets->contains(name)) {
        showCriticalMessage(QStringLiteral("Failed to add sheet"), QStringLiteral("'%1' already exists").arg(name));
        return;
    }
    sheets->insert(name, SpriteSheetPtr::create(nullptr));
}

void UiProjectController::renameSheet(const QString &oldName, const QString &newName)
{
    if (newName.isEmpty() || newName == oldName)
        return;
    const SpriteSheetMapPtr &sheets = settings()->fileLists();
    if (sheets->contains(newName)) {
        showCriticalMessage(QStringLiteral("Failed to rename sheet"),
                            QStringLiteral("'%1' already exists").arg(newName));
        return;
    }
    if (!sheets->contains(oldName)) {
        showCriticalMessage(QStringLiteral("Failed to rename sheet"), QStringLiteral("'%1' not found").arg(oldName));
        return;
    }
    ChangeBatchScope bulk(QStringLiteral("bulk: MainWindowController::renameSheet"));
    const SpriteSheetPtr sheet = sheets->take(oldName);
    sheets->insert(newName, sheet);
}

void UiProjectController::removeSheet(const QString &name)
{
    const SpriteSheetMapPtr &sheets = settings()->fileLists();
    try {
        sheets->value(name);
    } catch (const Error &error) {
        // Reached from signals: an exception must not leave the slot.
        showCriticalMessage(QStringLiteral("Failed to remove sheet"), error.fullMessage());
        return;
    }
    if (showQuestionMessage(QStringLiteral("Remove sheet '%1'?").arg(name),
                            QStringLiteral("Sprite sheet including all its sprite references will be removed from "
                                           "project.")) != QMessageBox::Yes)
        return;
    sheets->remove(name);
}

void UiProjectController::changeMultiPackMode(SettingsBaseEnums::MultiPackMode mode)
{
    const QSharedPointer<Settings> project = settings();
    if (mode == project->multiPackMode())
        return;
    if (project->multiPackMode() != SettingsBaseEnums::MultiPackManual) {
        project->setMultiPackMode(mode);
        return;
    }
    const SpriteSheetMapPtr &sheets = project->fileLists();
    if (sheets->keys().size() >= 2
        && showQuestionMessage(QStringLiteral("Disable manual multipack mode?"),
                               QStringLiteral("All sprites will be moved to one list.\nManually created sheets will "
                                              "be lost")) != QMessageBox::Yes) {
        // The mode controls show the unchanged mode again; the project itself did not change.
        emit project->propertyChanged(QStringLiteral("MainWindowController::changeMultiPackMode"));
        return;
    }
    ChangeBatchScope bulk(QStringLiteral("bulk: MainWindowController::changeMultiPackMode"));
    const SpriteSheetPtr merged = SpriteSheetPtr::create(nullptr);
    for (const QString &name : sheets->keys()) {
        const SpriteSheetPtr sheet = sheets->take(name);
        for (const GFileName &file : *sheet->files())
            merged->files()->append(file);
    }
    sheets->insert(QStringLiteral("default"), merged);
    project->setMultiPackMode(mode);
}

void UiProjectController::chooseDataFormat(QWidget *parent, bool preselectCurrentFormat)
{
    MosaicryFrameworkSelector selector;
    const QString current = preselectCurrentFormat ? settings()->dataFormat() : QString();
    if (selector.exec(parent, current) != QDialog::Accepted)
        return;
    const QString id = selector.selectedFormat();
    if (id.isEmpty())
        return;
    OnboardingTracker::recordFrameworkSelected(parent, id);
    try {
        setDataFormat(id, selector.applyRecommendedSettings());
    } catch (const Error &error) {
        showCriticalMessage(QStringLiteral("Failed to set data format"), error.fullMessage());
    }
}
