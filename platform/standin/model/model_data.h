// A model as the stand-in session holds it, read once from its model file.
// Each area of the model adds its records here and its reader to
// model_sections.cpp.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "ProCombstate.h"
#include "ProTypes.h"

// What every model item has: features, geometry, annotations, states.
struct ItemData {
    int type = 0;
    int id = 0;
    std::u16string name;
    bool hasName = true;  // false: reading the name fails
    bool hidden = false;
};

enum : int { ITEM_TYPE_FEATURE = PRO_FEATURE, ITEM_TYPE_SURFACE = PRO_SURFACE };
enum : int { ITEM_TYPE_SIMPREP = PRO_SIMP_REP, ITEM_TYPE_COMBINED_STATE = PRO_COMBINED_STATE };

// A parameter and its value; which value counts depends on `type`.
struct ParameterData {
    std::u16string name;
    int type = 0;
    double realValue = 0.0;
    int intValue = 0;
    bool boolValue = false;
    std::u16string textValue;
    std::u16string unit;
    bool readable = true;  // false: reading the value fails
};

using Matrix4 = std::array<std::array<double, 4>, 4>;

struct FeatureData : ItemData {
    int typeNumber = 0;        // the feature type the session reports
    std::u16string typeName;   // e.g. "DATUM PLANE"
    std::u16string subtype;    // e.g. "Sketched Curve"
    int status = 0;            // the feature status number
    bool visible = true;
    std::string componentFile;  // a component feature's model, a file beside its owner
    std::vector<ParameterData> parameters;
    // Component features.
    bool placed = true;
    bool hasPlacement = true;  // false: the placement cannot be read
    Matrix4 placement = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    bool bulkItem = false;
    std::u16string modelName;    // empty: the name of componentFile
    std::u16string defaultName;  // the name once the user name is deleted; empty: the name of componentFile
    // Merge features.
    std::string variantModelFile;
};

struct CombinedStateData : ItemData {
    bool isDefault = false;
    bool defaultTestFails = false;
};

struct SimprepData : ItemData {
    int repType = 1;
    std::string modelFile;  // what retrieving the model in this representation gives; empty: the model itself
};

struct UnitSystemData {
    std::u16string length = u"mm";
    bool hasLength = true;
    std::u16string mass = u"kg";
    bool hasMass = true;
};

// The colour an occurrence shows, by its component path from this assembly.
struct OccurrenceColorData {
    std::vector<int> componentIds;
    std::array<double, 3> color = {};
};

// Vertices and normals in model units, one normal per vertex; triangles as
// three vertex indices counted from 0.
struct TessellationData {
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::array<double, 3>> normals;
    std::vector<std::array<int, 3>> facets;
};

struct SurfaceData : ItemData {
    TessellationData tessellation;
};

// A component path as a model file names it: the root model's file beside
// the model, and the component feature ids from it down.
struct PathData {
    std::string rootFile;
    std::vector<int> componentIds;
};

// One instance of a family table: the model file it retrieves to (in the
// generic's folder), or the status with which retrieving it fails.
struct FamilyInstanceData {
    std::u16string name;
    std::string file;
    int failure = 0;
};

struct ProMdlObject {
    std::filesystem::path file;
    std::u16string name;  // the file name without its ending
    int type = PRO_MDL_PART;
    int id = 0;
    bool displayed = false;
    bool erased = false;
    std::vector<FeatureData> features;  // in visit order
    std::vector<SurfaceData> surfaces;
    int variantFeatureFlag = 0;  // what ProMdlIsVariantfeatMdl reports
    bool hasVariantFeaturePath = false;
    PathData variantFeaturePath;
    std::vector<FamilyInstanceData> familyTable;  // in visit order
    ItemData self;  // the model as a model item, kept in step with type, id and name at load
    UnitSystemData units;
    bool hasAppearance = false;
    std::array<double, 3> appearance = {};
    std::vector<OccurrenceColorData> occurrenceColors;
    bool hasCommonName = false;
    std::u16string commonName;
    std::vector<ParameterData> parameters;
    std::vector<CombinedStateData> combinedStates;
    std::vector<SimprepData> simplifiedReps;
    std::string defaultEnvelopeRepFile;  // empty: retrieving the default envelope fails

    // What the session changes, never saved.
    int activeCombinedStateId = -1;
    int activeSimprepId = -1;
    bool exploded = false;
};
