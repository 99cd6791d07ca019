#pragma once
// The project controller of a main window: carries out the user's edits of the project's
// inputs (files, sheets, multipack mode, data format) on the project settings, asking and
// telling the user through message boxes. The views follow the settings' change notifications.

#include "settings/ProjectController.h"

#include <QSharedPointer>
#include <QStringList>

class PresentationModel;
class QWidget;

class UiProjectController : public ProjectController
{
public:
    explicit UiProjectController(QWidget *window);
    ~UiProjectController() override;

    virtual PresentationModel *presentationModel() const;

    void addFiles(const QString &sheetName, const QStringList &paths);
    void addFilesToCurrentSheet(const QStringList &paths);
    void removeFiles(const QString &sheetName, const QStringList &paths);
    void addSheet(const QString &name);
    void renameSheet(const QString &oldName, const QString &newName);
    void removeSheet(const QString &name);
    void removeSelectedItems();
    void changeMultiPackMode(SettingsBaseEnums::MultiPackMode mode);
    void chooseDataFormat(QWidget *parent, bool preselectCurrentFormat);

    // The accepted paths in order, without duplicates and without paths inside a folder that
    // sorts right before them.
    static QStringList normalisePaths(QStringList paths);

private:
    QSharedPointer<PresentationModel> mPresentationModel;
    QWidget *mWindow;
};
