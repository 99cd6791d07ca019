#pragma once
// Frames of a single-page atlas text, older ("xy", "size", "orig", "offset") or newer
// ("bounds", "offsets") layout. Animation frames get their index appended to the name. A block
// holding "xy" or "bounds" is a region wherever it stands; a block without them after a blank
// line is a second page, which is refused.

#include "splitter/DataFileLoader.h"

#include <QHash>
#include <QStringList>

class DataFileLoaderLibGdx : public DataFileLoader
{
protected:
    FrameList parse(const QByteArray &data) override;

private:
    struct Block
    {
        QString name;
        QHash<QString, QString> properties;
        bool isRegion() const
        {
            return properties.contains(QStringLiteral("xy")) || properties.contains(QStringLiteral("bounds"));
        }
    };

    Block readBlock();
    DetectedFrame regionFrame(const Block &block, bool olderLayout, int *index) const;
    QList<int> readNumbers(const QString &value, int count, const char *kind, const char *format) const;

    QStringList mLines;
    int mLineIndex = 0;
};
