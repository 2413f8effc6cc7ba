// The run's settings, filled by the driver from the command line and the
// family-instance choice, and read by the writer.
#pragma once

#include <string>

// "None", "All", "TopLevel" or (GD&T only) "DisplayedInViews", compared exactly.
using OutputLevel = std::string;

struct TranslationOptions {
    bool tessellate = true;
    bool importQuilts = false;
    bool qip = false;
    double meshChordHeightInMm = 0.1;
    double meshAngleControl = 0.5;
    std::string familyInstanceName;
    bool familyInstanceNameGiven = false;
    std::string simplifiedRepName;
    bool simplifiedRepNameGiven = false;
    bool meshCombinedStateSimpReps = true;
    OutputLevel attribLevel = "None";
    OutputLevel gdtLevel = "None";
    OutputLevel suppGeomLevel = "None";
    std::string proeInstallPath;
};

extern TranslationOptions translationOptions;

// The session's release number, 0 until the session has started.
extern int creoInstallVersionCode;

// Names the credentials file of the Windchill import.
inline constexpr const char* kCredentialsInputFileEnvName = "VELKOR_WC_CREDENTIALS_INPUT_FILE";
