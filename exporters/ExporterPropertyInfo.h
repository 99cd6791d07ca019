#pragma once
// One format-specific option of a data format. Values and defaults are texts whatever the
// type; the settings key stores the project's value, the option name is the command-line flag.

#include <QString>

class ExporterPropertyInfo
{
public:
    enum Type { Bool = 0, String = 1 };

    ExporterPropertyInfo(const QString &name, const QString &exporterId, int type, const QString &displayName,
                         const QString &toolTip, const QString &defaultValue, bool advanced);

    const QString &name() const { return mName; }
    const QString &exporterId() const { return mExporterId; }
    int type() const { return mType; }
    const QString &displayName() const { return mDisplayName; }
    const QString &toolTip() const { return mToolTip; }
    const QString &helpText() const { return mToolTip; }
    const QString &defaultValue() const { return mDefaultValue; }
    bool isAdvanced() const { return mAdvanced; }

    // "<exporter id>-<name>"
    QString optionName() const;
    // "<exporter id>::<name>"
    QString settingsKey() const;

private:
    QString mName;
    QString mExporterId;
    int mType;
    QString mDisplayName;
    QString mToolTip;
    QString mDefaultValue;
    bool mAdvanced;
};
