#pragma once
// One command-line option as plain data. Options are declared as ordered lists of these
// records (one list per option group) and registered with the parser in that order.

#include <QList>
#include <QString>
#include <QStringList>

class DataExporterRegistry;

struct OptionDefinition
{
    QString name;       // without the leading dashes
    QString valueName;  // empty for a switch
    QString help;       // handed to the Qt option only; "--help" prints its own text
    QStringList aliases;
};

using OptionDefinitionList = QList<OptionDefinition>;

OptionDefinitionList addGeneralOptions();
OptionDefinitionList addSetupOptions();
OptionDefinitionList addOutputFileOptions();
OptionDefinitionList addImageCompareOptions();
// Layout group, texture group, then the conversion's own three options.
OptionDefinitionList addTextureConversionOptions();
OptionDefinitionList addAlgorithmOptions();
OptionDefinitionList addSizeOptions();
OptionDefinitionList addLayoutOptions();
OptionDefinitionList addTextureFormatOptions();
OptionDefinitionList addNormalMapOptions();
OptionDefinitionList addDataOptions();
// Generated from the loaded data formats: "<exporter id>-<property>" per format property and
// "<kind>-file" per distinct data-file kind, formats taken in display-name order.
OptionDefinitionList addExporterPropertyOptions(const DataExporterRegistry &registry);
OptionDefinitionList addDataFileOptions(const DataExporterRegistry &registry);
// Output, algorithm, size, layout, texture, normal maps, data, exporter properties, data files.
OptionDefinitionList buildPackOptionList(const DataExporterRegistry &registry);
