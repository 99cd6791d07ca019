#pragma once
// One file a publish is about to write, with the setting that named it: a clash between two
// outputs is told in terms of the settings (or options) the user wrote, not only of the path.

#include <QString>

struct PlannedOutput
{
    enum Source { Sheet, NormalMapSheet, DataFile };

    QString path;
    Source source = Sheet;
    // The data-file kind ("data", "header", ...); empty for the sheets.
    QString fileType;
    // The format's main kind, the one the console's "--data" names.
    bool mainDataFile = false;
    int variant = 0;
    // -1 for a data file that serves every sheet of its variant.
    int sheet = -1;
};
