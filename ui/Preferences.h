#pragma once
// Application-wide preferences. Check boxes and the language are stored as soon as they change,
// so they survive a cancelled dialog; the colours and the exporter folder only on "Ok".

#include <QDialog>
#include <QString>

class GColorButton;
class GDirectoryEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

class Preferences : public QDialog
{
    Q_OBJECT
public:
    explicit Preferences(QWidget *parent);
    ~Preferences() override;

    // The consent text shown beside the opt-in box, with the user's identifier (escaped).
    static QString dataCollectionText(const QString &statisticsUuid);

private slots:
    void on_autoUpdatesCheckBox_clicked(bool checked);
    void on_includeBetaUpdatesCheckBox_clicked(bool checked);
    void on_sendStatisticsCheckBox_clicked(bool checked);
    void on_publishAutoClose_clicked(bool checked);
    void on_languageComboBox_activated(int index);
    void on_okButton_clicked();
    void on_resetIgnoredWarnings_clicked();
    void on_resetSavedDefaultValues_clicked();
    void on_resetAllSettings_clicked();

private:
    struct Form;
    void buildForm();
    void fillLanguages(const QString &storedLanguage);
    Form *mForm;
};
