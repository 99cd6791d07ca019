#pragma once
// Frames of the Unity sheet text: one "name;x;y;w;h;..." line per sprite, y counted from the
// sheet's bottom edge, so setImage must come first.

#include "splitter/DataFileLoader.h"

class DataFileLoaderUnity : public DataFileLoader
{
protected:
    FrameList parse(const QByteArray &data) override;
};
