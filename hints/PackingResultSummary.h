#pragma once
// A packing result condensed to a few short texts. Usage tracking sends these as the details
// of its packing-result and publish events, so keys and value formats must stay as they are.

#include <QMap>
#include <QString>

class PackedResult;

// Keys: "sheets", "fit", "multipack" always; "size" and "waste" with at least one sheet;
// "nonFits" and "rotated" when above 0.
QMap<QString, QString> packingResultSummary(const PackedResult &result);
