#pragma once
// Application object of the windowed program: a QApplication with the shared add-ons. Windows
// and providers reach it by casting QCoreApplication::instance(); code that also runs under
// another application object must allow the cast to fail.

#include "qrv_tools/GApplicationAddons.h"

#include <QApplication>

class GApplication : public QApplication, public GApplicationAddons
{
    Q_OBJECT
public:
    GApplication(int &argc, char **argv, const char *applicationName, const char *organizationName,
                 const QString &shortName, bool withoutDocuments);
    ~GApplication() override;

signals:
    // The application became the active one.
    void activate();
    void fileOpenRequest();
    // Application-wide settings changed; listeners re-read what they keep.
    void syncSettings();
    void paletteChanged();
    void criticalError(const QString &error);

public slots:
    void emitSyncSettings();

protected:
    bool event(QEvent *event) override;

private:
    bool mWithoutDocuments = false;
};
