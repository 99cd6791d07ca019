#include "hints/FileKindPhrase.h"

#include <QCoreApplication>

namespace {

struct KnownKind
{
    const char *labelContext; // where the label is translated
    const char *label;
    struct
    {
        const char *source;
        const char *disambiguation;
    } phrase;
};

// The labels the program's own exporters give their kinds of file, with the texture file of the
// settings; the phrases have a context of their own.
const KnownKind kKnownKinds[] = {
    {"SettingsValidator", QT_TRANSLATE_NOOP("SettingsValidator", "Texture file"),
     //: The kind of file as it follows "the name of" in your language: with the article and the
     //: case your grammar wants there, in lower case where your language writes a common noun so
     //: ("der Texturdatei", "du fichier de texture", "pliku tekstury"). English keeps the label.
     QT_TRANSLATE_NOOP3("FileKindPhrase", "Texture file", "after 'the name of'")},
    {"DataExporterInfo", QT_TRANSLATE_NOOP("DataExporterInfo", "Data file"),
     QT_TRANSLATE_NOOP3("FileKindPhrase", "Data file", "after 'the name of'")},
    {"DataExporterInfo", QT_TRANSLATE_NOOP("DataExporterInfo", "Header file"),
     QT_TRANSLATE_NOOP3("FileKindPhrase", "Header file", "after 'the name of'")},
    {"DataExporterInfo", QT_TRANSLATE_NOOP("DataExporterInfo", "Source file"),
     QT_TRANSLATE_NOOP3("FileKindPhrase", "Source file", "after 'the name of'")},
    {"DataExporterInfo", QT_TRANSLATE_NOOP("DataExporterInfo", "Atlas bundle"),
     QT_TRANSLATE_NOOP3("FileKindPhrase", "Atlas bundle", "after 'the name of'")},
    {"DataExporterInfo", QT_TRANSLATE_NOOP("DataExporterInfo", "Swift class file"),
     QT_TRANSLATE_NOOP3("FileKindPhrase", "Swift class file", "after 'the name of'")},
    {"DataExporterInfo", QT_TRANSLATE_NOOP("DataExporterInfo", "Resource file"),
     QT_TRANSLATE_NOOP3("FileKindPhrase", "Resource file", "after 'the name of'")},
};

} // namespace

QString fileKindInNameSentence(const QString &label)
{
    for (const KnownKind &kind : kKnownKinds)
        if (label == QCoreApplication::translate(kind.labelContext, kind.label))
            return QCoreApplication::translate("FileKindPhrase", kind.phrase.source, kind.phrase.disambiguation);
    //: A kind of file that an exporter of the user's own names, as it follows "the name of" in
    //: your language; %1 is its label, to be quoted ("der Datei „%1“", "du fichier « %1 »")
    return QCoreApplication::translate("FileKindPhrase", "%1", "a kind of file named by its label").arg(label);
}
