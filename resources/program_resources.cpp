// The resource section of the program.
#include <iterator>

#include "resources/family_instance_dialog.h"

namespace {

constexpr DialogTemplate kDialogs[] = {kFamilyInstanceDialog};

// The program icon, in its large and small sizes alike.
constexpr IconResource kIcons[] = {{IDI_PROGRAM, "[NQ]"}};

}  // namespace

const ResourceSection programResources = {kDialogs, std::size(kDialogs), kIcons, std::size(kIcons)};
