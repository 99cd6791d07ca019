#pragma once
// Writer of one sheet image in the project's texture format. writeSheetImage picks the writer
// by texture format; each writer paints the sheet and hands it to the image plug-in registry.

#include "qrv_tools/lib_imageio/SheetContent.h"

#include <QCoreApplication>
#include <QString>

class IAbortCheck;
class ILogListener;
class PackedTexture;
class SettingsBase;

class ImageExporter
{
    Q_DECLARE_TR_FUNCTIONS(ImageExporter)
public:
    explicit ImageExporter(ILogListener *listener) : mListener(listener) {}
    virtual ~ImageExporter() = default;

    // Throws on every failure; the target file is replaced only when writing succeeded.
    virtual void write(const SettingsBase &settings, const SheetContent &sheet,
                       const IAbortCheck *abortCheck) = 0;

    QString fileName() const { return mFileName; }
    void setFileName(const QString &fileName) { mFileName = fileName; }

protected:
    ILogListener *listener() const { return mListener; }

private:
    QString mFileName;
    ILogListener *mListener;  // not owned
};

// Writes one sheet. The abort check only reaches the PNG optimiser.
void writeSheetImage(const QString &fileName, const SettingsBase &settings,
                     const SheetContent &sheet, ILogListener *listener,
                     const IAbortCheck *abortCheck);
void writeSheetImage(const QString &fileName, const SettingsBase &settings,
                     const PackedTexture &texture, ILogListener *listener,
                     const IAbortCheck *abortCheck);
