#pragma once
// Three scaling variants with identical layout: every row of the scaling-variants dialog shows.

#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/Settings.h"

#include <utility>

namespace testutils {

inline void setThreeScalingVariants(Settings &settings)
{
    AutoSDSettingsList &variants = *settings.autoSDSettings();
    variants.clear();
    for (const auto &[name, scale] : {std::pair{"@2x", 1.0}, std::pair{"", 0.5}, std::pair{"@sd", 0.25}}) {
        auto variant = AutoSDSettingsPtr::create(nullptr);
        variant->setExtension(QString::fromLatin1(name));
        variant->setScale(scale);
        variants.append(variant);
    }
    settings.setForceIdenticalLayout(true);
}

} // namespace testutils
