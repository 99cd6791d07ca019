#pragma once
// The settings of one project: the stored record plus where the project file lies, and the
// operations that need several values or the exporter registry (sheets and their input
// files, data file names, the data format and its options, scaling-variant maths, the rules
// that keep texture format, pixel format and dithering consistent, default output names).
// Packer jobs work on a copy from cloneSettings(); the object itself stays on its thread.

#include "settings/SettingsBase.h"

#include <QDir>
#include <QEnableSharedFromThis>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class DataExporterInfo;

class Settings : public SettingsBase, public QEnableSharedFromThis<Settings>
{
    Q_OBJECT
public:
    Settings();
    ~Settings() override;

    static QSharedPointer<GSerializable> create();
    QSharedPointer<GSerializable> clone() const override;
    QSharedPointer<Settings> cloneSettings() const;

    QDir projectDir() const { return mProjectDir; }
    void setProjectDir(const QDir &dir) { mProjectDir = dir; }
    QString projectFileName() const { return mProjectFileName; }
    void setProjectFileName(const QString &fileName) { mProjectFileName = fileName; }
    bool loadedWithLegacyPacker() const { return mLoadedWithLegacyPacker; }
    void setLoadedWithLegacyPacker(bool legacy) { mLoadedWithLegacyPacker = legacy; }

    // Sprite input files per sheet. Paths are stored absolute; a relative and an absolute
    // spelling of one file are the same file.
    void addFiles(const QString &sheetName, const QStringList &paths);
    // Throws Error when there is no such sheet.
    void removeFiles(const QString &sheetName, const QStringList &paths);
    QStringList inputFiles() const;
    QMap<QString, QStringList> sheetFileLists() const;
    bool hasInputFiles() const;

    QString dataFileNameOfType(const QString &kind) const;
    void setDataFileNameOfType(const QString &kind, const QString &fileName);
    // Throws Error when there is no entry for the main kind.
    DataFilePtr mainDataFile() const;
    bool hasMainDataFile() const;

    // Throws Error for an id the registry does not know; force re-applies the format's
    // restrictions to an unchanged id.
    void setDataFormat(const QString &id, bool force);
    void setDataFormat(const QString &id) override;
    void applyExporterDefaults(bool withProject);
    DataExporterInfo *dataExporterInfo() const;
    // Throw ErrorDoesNotExist unless the format declares the property and the project holds it.
    ExporterPropertyPtr exporterProperty(const QString &name) const;
    QString exporterPropertyValue(const QString &name) const;
    void setExporterPropertyValue(const QString &name, const QString &value);
    bool pivotPointsEnabled() const;

    double clampedScale() const;
    bool hasScalingVariants() const;
    bool hasVariantAtFullScale() const;
    double maxVariantScale() const;
    double minVariantScale() const;
    // Smallest factor up to 64 that gives every whole-pixel variant whole sizes; 0 if none.
    unsigned int variantBaseFactor() const;
    QString variantExtension(int variantIndex) const;
    IndividualSpriteSettingsPtr newIndividualSpriteSettings() const;

    void setMaxTextureWidth(int width);
    void setMaxTextureHeight(int height);
    void setFixedTextureWidth(int width);
    void setFixedTextureHeight(int height);
    void setPadding(unsigned int padding);

    // Default output names, derived from the main data file name; empty without one.
    QString defaultTextureFileName() const;
    QString defaultNormalMapFileName() const;

    void setTextureFormat(SettingsBaseEnums::TextureFormat format) override;
    void setOutputFormat(SettingsBaseEnums::OutputFormat format) override;
    QList<SettingsBaseEnums::OutputFormat> availableOutputFormats() const;
    QList<SettingsBaseEnums::DitherType> availableDitherTypes() const;
    void adjustDitherType();

    bool isPngTextureFormat() const;
    bool isJpgTextureFormat() const;
    bool isWebpTextureFormat() const;
    bool isPvrTextureFormat() const;
    bool isKtxTextureFormat() const;
    bool isKtx2TextureFormat() const;
    bool isAstcTextureFormat() const;
    bool isBasisTextureFormat() const;
    bool isDdsTextureFormat() const;
    bool isPkmTextureFormat() const;
    bool isTgaTextureFormat() const;
    bool isTiffTextureFormat() const;
    bool isTextureContainerFormat() const;
    bool textureFormatSupportsAlpha() const;
    bool is32BitOutputFormat() const;
    bool isPvrtcOutputFormat() const;
    bool isEtc1OutputFormat() const;
    bool isEtc2OutputFormat() const;
    bool isDxtOutputFormat() const;
    bool isAstcOutputFormat() const;
    bool isBasisOutputFormat() const;
    bool supportsDithering() const;

signals:
    void onExporterChanged();

private:
    // The exporter descriptions take the settings as a shared pointer.
    QSharedPointer<Settings> selfPointer();

    QDir mProjectDir;
    QString mProjectFileName;
    bool mLoadedWithLegacyPacker = false;
};

using SettingsPtr = QSharedPointer<Settings>;
Q_DECLARE_METATYPE(Settings *)
