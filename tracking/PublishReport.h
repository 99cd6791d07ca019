#pragma once
// The usage report of the publish in progress: filled with a summary of the settings when a
// publish starts, completed with its outcome when it ends and sent as one metrics event.

#include <QSharedPointer>
#include <QString>
#include <QVariantHash>

class QScreen;
class Settings;

QVariantHash &pendingPublishReport();
void settingsSummary(QVariantHash &report, const QSharedPointer<Settings> &settings, QScreen *screen,
                     bool simpleSettingsShown);
// Nothing happens while no report is pending; afterwards none is.
void publishStatistics(QVariantHash &report, const QString &status);
