#include "qrv_tools/GApplication.h"

#include <QEvent>

GApplication::GApplication(int &argc, char **argv, const char *applicationName, const char *organizationName,
                           const QString &shortName, bool withoutDocuments)
    : QApplication(argc, argv),
      GApplicationAddons(true, QString::fromUtf8(applicationName), shortName),
      mWithoutDocuments(withoutDocuments)
{
    setApplicationName(QString::fromUtf8(applicationName));
    setApplicationVersion(QStringLiteral("9.0.0"));
    setApplicationDisplayName(QString::fromUtf8(applicationName));
    setOrganizationName(QString::fromUtf8(organizationName));
}

GApplication::~GApplication() = default;

void GApplication::emitSyncSettings()
{
    emit syncSettings();
}

bool GApplication::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        emit paletteChanged();
        break;
    case QEvent::ApplicationActivate:
        emit activate();
        break;
    default:
        break;
    }
    return QApplication::event(event);
}
