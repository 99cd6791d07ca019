#pragma once
// SpriteKit atlas bundle plus a Swift class with a name constant and a texture accessor per
// sprite and a texture-array accessor per animation.

#include "exporters/DataExporterSpriteKit.h"

#include <QMap>

class DataExporterSpriteKitSwift : public DataExporterSpriteKit
{
    Q_OBJECT
public:
    explicit DataExporterSpriteKitSwift(const DataExporterInfo *info);
    ~DataExporterSpriteKitSwift() override;
    void writeData(const DataFileWriteContext &context) override;

private:
    struct Entry
    {
        QString spriteName;
        QString constant;
    };
    void collectNames(const DataFileWriteContext &context);
    void writeClass(const DataFileWriteContext &context) const;

    // Accessor identifier -> sprite name and its constant, ascending by identifier.
    QMap<QString, Entry> mNames;
    // Animation accessor -> frame number -> accessor of the frame's sprite.
    QMap<QString, QMap<int, QString>> mAnimations;
};
