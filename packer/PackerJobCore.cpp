#include "packer/PackerJobCore.h"

PackerJobCore::~PackerJobCore() = default;
