// The checks of the output file names: the placeholders that scaling variants and manual
// multipack need, one a format no longer needs, extensions, and base names that must differ.

#include "hints/SettingsValidator.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/FileTypeInfo.h"
#include "hints/FileKindPhrase.h"
#include "hints/TextPropertyAccess.h"
#include "settings/OutputFileNames.h"
#include "settings/Settings.h"
#include "settings/TextureFormatQueries.h"

#include <QFileInfo>
#include <QRegularExpression>

void SettingsValidator::checkVariantPlaceholder(QObject *receiver, const char *property, const QString &displayName,
                                                const QString &kind)
{
    const QString name = textPropertyOf(receiver, property);
    if (name.isEmpty())
        return;
    if (mSettings->autoSDSettings()->size() > 1 && !name.contains(QLatin1String("{v}")))
        addError(QStringLiteral("variant-needs-tag-in-") + kind + QStringLiteral("-file"),
                 //: %1 is the kind of file as it follows "the name of" in your language (see FileKindPhrase),
                 //: e.g. "der Datendatei" or "pliku tekstury"
                 tr("The %1 name must contain the following placeholder to work with <i>Scaling variants</i>.<br/><br/>"
                    "<tt>{v}</tt> - replaced with the variant name")
                     .arg(fileKindInNameSentence(displayName)),
                 GHelpItem::Solution(tr("Append {v}"), receiver, QString::fromUtf8(property),
                                     textPropertyValue(receiver, property,
                                                       insertIntoFileName(name, QStringLiteral("{v}")))));
}

void SettingsValidator::checkMultipackPlaceholder(QObject *receiver, const char *property, const QString &displayName,
                                                  const QString &kind)
{
    const QString name = textPropertyOf(receiver, property);
    if (name.isEmpty())
        return;
    if (mSettings->multiPackMode() == Settings::MultiPackManual && !name.contains(QLatin1String("{n}")))
        addError(QStringLiteral("multipack-needs-tag-in-") + kind + QStringLiteral("-file"),
                 //: %1 is the kind of file as it follows "the name of" in your language (see FileKindPhrase),
                 //: e.g. "der Datendatei" or "pliku tekstury"
                 tr("The %1 name must contain the following placeholder to work with manual-multipack.<br/><br/>"
                    "<tt>{n}</tt> - replaced with the sheet name")
                     .arg(fileKindInNameSentence(displayName)),
                 QList<GHelpItem::Solution>{
                     GHelpItem::Solution(tr("Append -{n}"), receiver, QString::fromUtf8(property),
                                         textPropertyValue(receiver, property,
                                                           insertIntoFileName(name, QStringLiteral("-{n}")))),
                     GHelpItem::Solution(tr("Disable multipack"), mSettings.data(), QStringLiteral("multiPackMode"),
                                         int(Settings::MultiPackOff))});
}

void SettingsValidator::checkPlaceholderNotRequired(QObject *entry, const QString &formatId, const QString &formatName)
{
    if (mSettings->multiPackMode() == Settings::MultiPackOff || formatId != QLatin1String("spine"))
        return;
    static const QRegularExpression placeholder(QStringLiteral("[-_]?\\{n1?\\}"));
    const QString name = textPropertyOf(entry, "name");
    const QRegularExpressionMatch match = placeholder.match(name);
    if (!match.hasMatch())
        return;
    const QString p = match.captured(0);
    QString without = name;
    without.remove(p);
    addWarning(QStringLiteral("multipack-placeholder-not-required"),
               //: %1 is the name of a data format, %2 a file name placeholder such as {n}
               tr("The new %1 exporter generates only one data file for all multipack textures. \"%2\" is no longer "
                  "required in data file name.")
                   .arg(formatName, p),
               //: Button in a hint; %1 is a file name placeholder such as {n}
               GHelpItem::Solution(tr("Remove %1").arg(p), entry, QStringLiteral("name"),
                                   textPropertyValue(entry, "name", without)));
}

void SettingsValidator::checkTextureFileExtension()
{
    const QString ext = textureFormatExtensions(mSettings->textureFormat());
    const QString name = mSettings->textureFileName().path();
    // With its dot: "sheetpng" is no png file name.
    if (name.trimmed().isEmpty() || name.endsWith(QLatin1Char('.') + ext))
        return;
    addWarning(QStringLiteral("texture-file-name-extension"), tr("Texture file name should end with \".%1\".").arg(ext),
               //: Button in a hint; %1 is a file extension
               GHelpItem::Solution(tr("Change to .%1").arg(ext), mSettings.data(), QStringLiteral("textureFileName"),
                                   textPropertyValue(mSettings.data(), "textureFileName",
                                                     replaceFileExtension(name, ext))));
}

void SettingsValidator::checkMonoGameTextureName()
{
    const DataExporterInfo *info = mSettings->dataExporterInfo();
    if (!info || !info->usesSeparateTextureBaseName())
        return;
    const QString textureName = mSettings->textureFileName().path();
    const QFileInfo texture(textureName);
    const QFileInfo data(mainDataFileName());
    if (replaceFileExtension(texture.absoluteFilePath(), data.suffix()) != data.absoluteFilePath())
        return;
    addWarning(QStringLiteral("texture-file-name-constraints"),
               tr("MonoGame content pipeline requires different base file names for texture/data files."),
               GHelpItem::Solution(tr("Append \"-texture\""), mSettings.data(), QStringLiteral("textureFileName"),
                                   textPropertyValue(mSettings.data(), "textureFileName",
                                                     insertIntoFileName(textureName, QStringLiteral("-texture")))));
}

void SettingsValidator::checkDataFileNames(const FileTypeInfo &fileType)
{
    const QString name = mSettings->dataFileNameOfType(fileType.name());
    if (name.isEmpty())
        return;
    const QStringList extensions = fileType.fileExtensions();
    for (const QString &ext : extensions) {
        if (name.endsWith(QLatin1Char('.') + ext))
            return;
    }
    QList<GHelpItem::Solution> solutions;
    DataFile *entry = mSettings->dataFileNames()->value(fileType.name()).data();
    for (const QString &ext : extensions)
        solutions.append(GHelpItem::Solution(tr("Change to .%1").arg(ext), entry, QStringLiteral("name"),
                                             textPropertyValue(entry, "name", replaceFileExtension(name, ext))));
    //: Stands between two file extensions in "The Data file name should end with ".atlas" or ".txt"."; keep the
    //: quotation marks of that sentence around it and the dot at its end
    const QString separator = tr("\" or \".");
    addWarning(QStringLiteral("data-file-name-extension"),
               //: %1 is the kind of file as it follows "the name of" in your language (see FileKindPhrase),
               //: e.g. "der Datendatei"; %2 one or more file extensions
               tr("The %1 name should end with \"%2\".")
                   .arg(fileKindInNameSentence(fileType.displayName()), QLatin1Char('.') + extensions.join(separator)),
               solutions);
}
