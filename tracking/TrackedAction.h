#pragma once
// One recorded usage action: when (milliseconds since the recorder started), where, what, on
// which object, and named details.

#include <QMap>
#include <QMetaType>
#include <QString>

struct TrackedAction
{
    qint64 elapsedMs = 0;
    QString context;
    QString action;
    QString target;
    QMap<QString, QString> details;
};

Q_DECLARE_METATYPE(TrackedAction)

// Where the actions of a run go, chosen by MW_ONBOARDING_LOG.
enum class OnboardingMode : qint32 { Submit = 0, Stdout = 1, File = 2, Off = 3 };
