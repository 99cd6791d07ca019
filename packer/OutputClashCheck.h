#pragma once
// Two outputs of one publish that lead to one file: the later write would replace the earlier
// without a word (a data file named like its sheet left only the sheet). The names are compared
// where the writes would land (DurableFile::identity), so "./x", "out/../x", a link to the other
// output, a hard link and /dev/fd/N all count, before anything is written. A device takes one
// output, a terminal too; only /dev/null, /dev/zero and /dev/full take any number. Nor may an
// output name a file the run writes beside its outputs (its journal, a log file): the run would
// delete or write into it.

#include "settings/PlannedOutput.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class DataExporterInfo;

class OutputClashCheck
{
    Q_DECLARE_TR_FUNCTIONS(OutputClashCheck)

public:
    // How a message names the setting behind an output: the editor's field, or the console's
    // option.
    using Namer = std::function<QString(const PlannedOutput &)>;

    // A file of the run that is no output, with the words a message names it by.
    struct SideFile
    {
        QString path;
        QString name;
    };

    // Throws Error naming both and the file when two of planned, or one of planned and one of
    // sideFiles, lead to one file. Reads the disk; makes nothing.
    static void refuse(const QList<PlannedOutput> &planned, const Namer &name,
                       const QList<SideFile> &sideFiles = {});
    // The publish's journal (PublishTransaction) at journalPath; none when it is empty.
    static QList<SideFile> journal(const QString &journalPath);
    // The editor's names: the labels of the settings' fields, those of the data files from
    // format (which may be null).
    static Namer fieldNames(const DataExporterInfo *format);
};
