#pragma once
// Recorded usage-tracking actions as short texts, so tests compare whole lists at once.

#include "tracking/OnboardingRecorder.h"
#include "tracking/TrackedAction.h"

#include <QStringList>

// The recorder's actions from index seen on, as "context action target {k=v,…}".
inline QStringList recordedActionsSince(qsizetype seen)
{
    QStringList out;
    const auto &all = OnboardingRecorder::instance()->actions();
    for (qsizetype i = seen; i < all.size(); ++i) {
        QStringList d;
        for (auto it = all[i].details.cbegin(); it != all[i].details.cend(); ++it)
            d << it.key() + '=' + it.value();
        out << QStringLiteral("%1 %2 %3 {%4}").arg(all[i].context, all[i].action, all[i].target, d.join(','));
    }
    return out;
}
