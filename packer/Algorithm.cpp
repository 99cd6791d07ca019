#include "packer/Algorithm.h"

Algorithm::Algorithm(int id, const QString &name, const QString &displayName, const QString &description)
    : mId(id)
    , mName(name)
    , mDisplayName(displayName)
    , mDescription(description)
{
}

Algorithm::~Algorithm() = default;
