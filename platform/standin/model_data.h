// A model as the stand-in session holds it, read once from its model file.
// Each area of the model adds its records here and its reader to
// model_sections.cpp.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "ProTypes.h"

// What every model item has: features, geometry, annotations, states.
struct ItemData {
    int type = 0;
    int id = 0;
    std::u16string name;
    bool hasName = true;  // false: reading the name fails
    bool hidden = false;
};

enum : int { ITEM_TYPE_FEATURE = 3, ITEM_TYPE_SURFACE = 5 };

struct FeatureData : ItemData {
    int typeNumber = 0;        // the feature type the session reports
    std::u16string typeName;   // e.g. "DATUM PLANE"
    std::u16string subtype;    // e.g. "Sketched Curve"
    int status = 0;            // the feature status number
    bool visible = true;
    std::string componentFile;  // a component feature's model, a file beside its owner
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
};
