#pragma once
// Writer of CSS sprites: per sheet a style sheet with one base rule that shows the sheet as
// background of an inline block and one rule per sprite that sizes the block and moves the
// background. Names ending in "-hover", "-active", ... become that pseudo-class's rule.

#include "exporters/DataExporter.h"

#include <QPair>

class PackedSprite;
class QTextStream;

// Class name and pseudo-class (null when none) of a sprite's rule.
QPair<QString, QString> cssClassName(const PackedSprite &sprite);
// Rule order: class name, then no pseudo-class before link, visited, focus, hover, active,
// then the sprite's full name so equal rules keep one order in every run.
bool cssSpriteLessThan(const PackedSprite &a, const PackedSprite &b);

class DataExporterCSS : public DataExporter
{
    Q_OBJECT
public:
    explicit DataExporterCSS(const DataExporterInfo *info);
    ~DataExporterCSS() override;
    void writeData(const DataFileWriteContext &context) override;

private:
    static void writeRule(QTextStream &out, const PackedSprite &sprite, const QString &className,
                          const QString &pseudoClass);
};
