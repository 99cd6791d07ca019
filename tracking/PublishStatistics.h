#pragma once
// The "mw publish" usage-metrics event. When a publish starts, the project's settings are
// summarised; when the publish dialog learns how the run ended, the publish day is counted and
// the event goes to the metrics client (which drops it while statistics are off).

#include <QDate>
#include <QHash>
#include <QJsonValue>
#include <QString>

class QScreen;
class Settings;

using PublishReport = QHash<QString, QJsonValue>;

// The process-wide summary of the latest publish; empty until the first one.
PublishReport &pendingPublishReport();

// Never throws: a summary that cannot be taken is logged and left empty, and the publish goes on.
void settingsSummary(PublishReport &report, const Settings &settings, QScreen *screen, bool simpleSettingsShown);

// "error" when the run had errors, "success with warnings" with warnings only, else "success".
QString publishOutcome(int errorCount, int warningCount);

// outcome: "success", "success with warnings" or "error". Does nothing without a summary.
void publishStatistics(const PublishReport &report, const QString &outcome, const QDate &today = QDate::currentDate());
