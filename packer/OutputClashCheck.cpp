#include "packer/OutputClashCheck.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/FileTypeInfo.h"
#include "qrv_tools/core/DurableFile.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QStringList>

namespace {
[[noreturn]] void refuseTwoNames(const QString &first, const QString &second, const QString &path)
{
    //: %1 and %2 name two outputs (options such as --sheet and --data, or fields such as Texture
    //: file and Data file), or an output and a file the run writes beside its outputs (the
    //: publish's journal, QRV_LOG_FILE); %3 is the file both lead to
    throw Error(OutputClashCheck::tr("%1 and %2 name the same file: %3").arg(first, second, path));
}
} // namespace

void OutputClashCheck::refuse(const QList<PlannedOutput> &planned, const Namer &name,
                              const QList<SideFile> &sideFiles)
{
    QStringList sideIdentities;
    for (const SideFile &side : sideFiles)
        sideIdentities.append(side.path.isEmpty() ? QString() : DurableFile::identity(side.path));
    QStringList identities;
    for (const PlannedOutput &output : planned) {
        const QString identity = output.path.isEmpty() ? QString() : DurableFile::identity(output.path);
        if (const qsizetype side = identity.isEmpty() ? -1 : sideIdentities.indexOf(identity); side >= 0)
            refuseTwoNames(name(output), sideFiles.at(side).name, output.path);
        const qsizetype earlier = identity.isEmpty() ? -1 : identities.indexOf(identity);
        identities.append(identity);
        if (earlier < 0)
            continue;
        const PlannedOutput &first = planned.at(earlier);
        const QString firstName = name(first);
        const QString secondName = name(output);
        if (firstName != secondName)
            refuseTwoNames(firstName, secondName, first.path);
        if (first.variant != output.variant)
            //: %1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file
            throw Error(tr("%1 names the same file for two scaling variants: %2").arg(firstName, first.path));
        //: %1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file
        throw Error(tr("%1 names the same file for two sheets: %2").arg(firstName, first.path));
    }
}

QList<OutputClashCheck::SideFile> OutputClashCheck::journal(const QString &journalPath)
{
    if (journalPath.isEmpty())
        return {};
    //: Names a file in a message such as "--data and the publish's journal name the same file: x"
    return OutOfMemorySafe::listOf({SideFile{journalPath, tr("the publish's journal")}});
}

OutputClashCheck::Namer OutputClashCheck::fieldNames(const DataExporterInfo *format)
{
    return [format](const PlannedOutput &output) {
        switch (output.source) {
        case PlannedOutput::Sheet:
            //: The setting that names the sheet image
            return tr("Texture file");
        case PlannedOutput::NormalMapSheet:
            //: The setting that names the sheet of normal maps
            return tr("Normal map sheet file");
        case PlannedOutput::DataFile:
            break;
        }
        const FileTypeInfo *fileType = format ? format->fileTypeInfo(output.fileType) : nullptr;
        return fileType ? fileType->displayName() : output.fileType;
    };
}
