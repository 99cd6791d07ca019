#pragma once
// Owns the settings of the project being worked on and offers the setters whose change drags
// other settings along (texture and pixel format, scale mode, square sheets, algorithm, trim
// mode, data format). Whoever changes one of these for a user goes through here.

#include "settings/Settings.h"

#include <QObject>
#include <QSharedPointer>

class ProjectController : public QObject
{
    Q_OBJECT
public:
    ProjectController();
    ~ProjectController() override;

    QSharedPointer<Settings> settings() const { return mSettings; }
    void setLastSheetCount(int count) { mLastSheetCount = count; }

    virtual void setTextureFormat(SettingsBase::TextureFormat format);
    virtual void setOutputFormat(SettingsBase::OutputFormat format);
    virtual void setScaleMode(ScaleMode mode);
    virtual void setForceSquared(bool on);
    virtual void setAlgorithm(AlgorithmSettings::AlgorithmId algorithm);
    virtual void setTrimMode(SpriteSettings::TrimMode mode);
    // Throws Error for an unknown id; nothing is changed or remembered then.
    virtual void setDataFormat(const QString &id, bool applyDefaults);

signals:
    void exporterChanged();

private:
    QSharedPointer<Settings> mSettings;
    int mSavedTrimMode = SpriteSettings::Trim;
    int mLastSheetCount = 0;
};
