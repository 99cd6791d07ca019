#pragma once
// The three hashes a smart-update marker carries: of the settings, of the sprites' pixels and
// of the output file names. Implemented by the hashes of the current project and by those read
// back from a published data file, so the two can be compared field by field.

#include <QString>

class SmartUpdateHashInterface
{
public:
    virtual QString settingsHash() const = 0;
    virtual QString contentHash() const = 0;
    virtual QString markerText() const = 0;
    virtual ~SmartUpdateHashInterface() = default;
};
