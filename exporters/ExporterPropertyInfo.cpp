// Plain record of one exporter-specific option.

#include "exporters/ExporterPropertyInfo.h"

ExporterPropertyInfo::ExporterPropertyInfo(const QString &name, const QString &exporterId, int type,
                                           const QString &displayName, const QString &toolTip,
                                           const QString &defaultValue, bool advanced)
    : mName(name), mExporterId(exporterId), mType(type), mDisplayName(displayName), mToolTip(toolTip),
      mDefaultValue(defaultValue), mAdvanced(advanced)
{
}

// Both texts at once: a "%2" inside the id must not be expanded by the name.
QString ExporterPropertyInfo::optionName() const
{
    return QStringLiteral("%1-%2").arg(mExporterId, mName);
}

QString ExporterPropertyInfo::settingsKey() const
{
    return QStringLiteral("%1::%2").arg(mExporterId, mName);
}
