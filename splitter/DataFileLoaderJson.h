#pragma once
// Frames of a JSON data file: the hash and array forms, and a "textures" list of one sheet
// holding either such frames or "sprites" with "region" and "margin".

#include "splitter/DataFileLoader.h"

class DataFileLoaderJson : public DataFileLoader
{
protected:
    FrameList parse(const QByteArray &data) override;
};
