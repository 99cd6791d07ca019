#pragma once
// Frames of a cocos2d property list, format 2 or 3. The reader keeps no member order, so the
// frames are sorted by name to make every run list them alike.

#include "splitter/DataFileLoader.h"

class DataFileLoaderCocos2d : public DataFileLoader
{
protected:
    FrameList parse(const QByteArray &data) override;
};
