// A model as the stand-in session holds it, read once from its model file.
#pragma once

#include <filesystem>
#include <string>

#include "ProTypes.h"

struct ProMdlObject {
    std::filesystem::path file;
    std::u16string name;  // the file name without its ending
    int type = PRO_MDL_PART;
    int id = 0;
    bool displayed = false;
    bool erased = false;
};
