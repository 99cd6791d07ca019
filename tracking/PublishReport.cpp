#include "tracking/PublishReport.h"

#include "qrv_tools/GlobalSettings.h"
#include "qrv_tools/Metrics.h"
#include "settings/Settings.h"

#include <QDate>
#include <QScreen>

QVariantHash &pendingPublishReport()
{
    static QVariantHash report;
    return report;
}

void settingsSummary(QVariantHash &report, const QSharedPointer<Settings> &settings, QScreen *screen,
                     bool simpleSettingsShown)
{
    report.clear();
    report.insert(QStringLiteral("data format"), settings->dataFormat());
    report.insert(QStringLiteral("texture format"), settings->textureFormatName());
    report.insert(QStringLiteral("pixel format"), settings->outputFormatName());
    report.insert(QStringLiteral("algorithm"), settings->algorithmSettings()->algorithmName());
    report.insert(QStringLiteral("scaling variants"), int(settings->autoSDSettings()->size()));
    report.insert(QStringLiteral("simple settings"), simpleSettingsShown);
    if (screen)
        report.insert(QStringLiteral("screen"),
                      QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height()));
}

void publishStatistics(QVariantHash &report, const QString &status)
{
    if (report.isEmpty())
        return;
    GlobalSettings settings;
    const QString lastDay = settings.value(QStringLiteral("lastPublishDay")).toString();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    if (lastDay != today) {
        settings.setValue(QStringLiteral("lastPublishDay"), today);
        settings.incrementUsageStatistic(QStringLiteral("daysPublished"));
    }
    const int daysPublished = settings.usageStatistic(QStringLiteral("daysPublished"));
    const QDate first = settings.firstStartDate();
    const int sinceFirstStart = first.isValid() ? int(first.daysTo(QDate::currentDate())) : 0;
    report.insert(QStringLiteral("status"), status);
    report.insert(QStringLiteral("days since first start"), sinceFirstStart);
    report.insert(QStringLiteral("days published"), daysPublished);
    Metrics::track(QStringLiteral("mw publish"), report);
    Metrics::trackProperty(QStringLiteral("days since first start"), sinceFirstStart);
    Metrics::trackProperty(QStringLiteral("days published"), daysPublished);
    report.clear();
}
