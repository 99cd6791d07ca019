// Renders one data file of a template exporter. The engine, its loader and the template are
// made anew for every file; the views live only while that file renders.

#include "exporters/DataExporterGeneric.h"

#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "exporters/TemplateViews.h"
#include "exporters/template_engine/TemplateEngine.h"
#include "packer/AbortJob.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "settings/ExporterProperty.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFileInfo>

#include <new>

DataExporterGeneric::DataExporterGeneric(const DataExporterInfoGeneric *info) : DataExporter(info), mGenericInfo(info)
{
}

DataExporterGeneric::~DataExporterGeneric() = default;

// Each declared property is read from the settings, and a failed lookup becomes an Error that
// names the property's settings key. The map key is the property name with '-' turned into '_', so
// "max-size" becomes "max_size". A Bool property is true only for the exact text "true"; "True" or
// "1" give false.
QVariantMap DataExporterGeneric::exporterProperties(const ExportSettingsPtr &settings) const
{
    QVariantMap map;
    const auto properties = mGenericInfo->properties();
    for (const ExporterPropertyInfo *property : properties) {
        const QString key = property->settingsKey();
        QString value;
        try {
            value = settings->exporterProperty(property->name())->value();
        } catch (const Error &) {
            throw Error(QStringLiteral("Value for '%1' does not exist.").arg(key));
        }
        QString name = property->name();
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (property->type() == ExporterPropertyInfo::Bool)
            map.insert(name, value == QLatin1String("true"));
        else
            map.insert(name, value);
    }
    return map;
}

QByteArray DataExporterGeneric::render(const DataFileWriteContext &context)
{
    // path is used only in the render error message.
    const FileTypeInfo *type = mGenericInfo->fileTypeInfo(context.fileTypeName());
    const QString path = dataFileName(context.settings(), context.fileTypeName(), context.textureIndex(),
                                      context.maxTextureCount(), context.variantIndex(), context.textureName());
    // A new engine loads the template for every file. A load failure is reported with the
    // template's name.
    tmpl::Engine engine(mGenericInfo->exporterDir());
    tmpl::TemplatePtr page;
    try {
        page = engine.loadByName(type->templateName());
    } catch (const tmpl::TemplateError &e) {
        //: %1 is a template file name, %2 the error message
        throw Error(tr("Failed to init exporter template %1: %2").arg(type->templateName(), e.fullMessage()));
    }

    // Views of this file only; released when it has been rendered.
    QObject views;
    const bool withKey = mGenericInfo->needsContentProtectionKey();
    const QVariantMap properties = exporterProperties(context.settings());
    tmpl::Context values;
    // Only files that belong to one texture (index not -1) receive a texture object.
    if (context.textureIndex() != -1)
        values.insert(QStringLiteral("texture"), new PackedTextureWrapper(&views, context.texture(), info()));
    values.insert(QStringLiteral("sprites"), wrapPackedSprites(&views, context.sprites(), info()));
    values.insert(QStringLiteral("allSprites"), wrapPackedSprites(&views, context.allSprites(), info()));
    values.insert(QStringLiteral("variantParams"), new VariationParametersWrapper(&views, context.variationParameters()));
    values.insert(QStringLiteral("settings"),
                  new SettingsWrapper(&views, context.settings(), context.variantIndex(), withKey));
    values.insert(QStringLiteral("dataAbsoluteFileName"),
                  QDir::fromNativeSeparators(QFileInfo(context.fileName()).absoluteFilePath()));
    values.insert(QStringLiteral("smartUpdateKey"), smartUpdateKey());
    values.insert(QStringLiteral("multiPackIndex"), context.textureIndex());
    values.insert(QStringLiteral("variantIndex"), context.variantIndex());
    values.insert(QStringLiteral("allResults"), wrapPackedResults(&views, context.allResults(), info()));
    values.insert(QStringLiteral("exporterProperties"), properties);
    auto *root = new RootObjectWrapper(context, smartUpdateKey(), info(), properties, withKey);
    root->setParent(&views);
    values.insert(QStringLiteral("mw"), root);
    // A template can loop for as long as it likes: an abort of the publish stops it.
    if (const IAbortCheck *abort = abortCheck()) {
        values.setInterruptCheck([abort] {
            if (abort->abortState() != 0)
                throw AbortException();
        });
    }

    try {
        // The rendered text is returned as UTF-8 bytes.
        return page->render(values).toUtf8();
    } catch (const tmpl::TemplateError &e) {
        throw Error(tr("Failed to write %1: %2").arg(path, e.fullMessage()));
    } catch (const std::bad_alloc &) {
        //: %1 is a template file name
        throw Error(tr("Out of memory while rendering the template %1.").arg(type->templateName()));
    }
}

void DataExporterGeneric::writeData(const DataFileWriteContext &context)
{
    // The whole file is rendered before writing starts, so a failing template throws before the
    // file is touched.
    const QByteArray bytes = render(context);
    FileTools::writeFileAtomically(context.fileName(), bytes);
}
