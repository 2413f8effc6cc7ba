// Files the session writes for us: configuration options and the STEP
// export.
#pragma once

#include <string>

#include "ProTypes.h"

// Sets one configuration option; a refusal is logged and its status returned.
ProError SetConfigOption(const std::string& name, const std::string& value);

// Sets the STEP export options and has the session write the model as a STEP
// file at `outputPath`; 0 on success.
ProError WriteStepFile(ProMdl model, const std::string& outputPath);
