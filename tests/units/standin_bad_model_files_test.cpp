// Bad model files: each fails the load with PRO_TK_GENERAL_ERROR and a reason
// on standard error that names the file and the place in it. Every area of
// the model adds its rows to the one table here.
#include <gtest/gtest.h>

#include <string>

#include "ProToolkit.h"
#include "platform/standin/session/session.h"
#include "tests/support/standin_test.h"

namespace {

// One row: a file written under the given name with the given content, and a fragment that the
// reason printed for its failed load must contain.
struct BadFile {
    const char* name;  // its ending gives the model type
    // Written as it stands, so it can be malformed JSON, a JSON array or an empty file, as well as
    // well-formed JSON with a bad key or value.
    const char* content;
    const char* reason;  // a part of the reason
};

// Most reasons name the place as a slash-separated path of keys and zero-based indices. A
// duplicate is reported at the later entry, so two combined states with id 1 fail at
// /combinedStates/1. Limits are tried one step beyond: 32 characters against a name of at most 31,
// 26 ids against a path of at most 25, 21 envelopes against at most 20, four datums against at
// most three, and 2147483648 against the 32-bit range. 1e999 fails in number parsing itself, so
// its reason quotes the text.
constexpr BadFile kBadFiles[] = {
    // The file as a whole and the model's own keys.
    {"broken.prt", "{\n  \"id\": 1,\n  oops\n}", "line 3, column 3"},
    {"wrongtype.prt", "{\"id\": \"one\"}", "at /id: expected an integer"},
    {"unknown.asm", "{\"idd\": 1}", "at /idd: unknown key"},
    {"notanobject.prt", "[1, 2]", "at /: expected an object"},
    {"model.txt", "{}", "must end in .prt, .asm or .drw"},
    {"empty.prt", "", "parse error"},

    // Features.
    {"featurekey.prt", R"({"features": [{"id": 5, "colour": 1}]})", "at /features/0/colour: unknown key"},
    {"featureid.prt", R"({"features": [{"name": "A"}]})", "at /features/0: a feature needs"},
    {"bad.asm", R"({"features": [{"id": 1, "placement": [[1, 0, 0]]}]})", "at /features/0/placement: a placement is"},

    // Parameters.
    {"bad.asm", R"({"parameters": [{"name": "A", "type": 50}, {"name": "A", "type": 52}]})",
     "at /parameters/1: two parameters of one item have the same name"},
    {"bad.asm", R"({"parameters": [{"name": "A"}]})", "at /parameters/0: a parameter needs"},
    {"bad.asm", R"({"parameters": [{"name": "A", "type": 57, "value": 1}]})",
     "at /parameters/0/value: a parameter of this type"},
    {"bad.asm", R"({"parameters": [{"name": "A", "type": 53, "value": 1}]})",
     "at /parameters/0/value: expected true or false"},

    // Units, appearances and states.
    {"bad.asm", R"({"appearance": [0.5, 2, 0]})", "at /appearance: a colour is three numbers"},
    {"bad.asm", R"({"units": {"length": "mm", "angle": "deg"}})", "at /units/angle: unknown key"},
    {"bad.asm", R"({"combinedStates": [{"id": 1}, {"id": 1}]})", "at /combinedStates/1: two combined states have"},
    {"bad.asm", R"({"simplifiedReps": [{"name": "A"}]})", "at /simplifiedReps/0: a simplified representation needs"},
    {"bad.asm", R"({"occurrenceColors": [{"path": [], "color": [0, 0, 0]}]})",
     "at /occurrenceColors/0: an occurrence needs"},

    // Tessellations of surfaces.
    {"broken.prt", R"({"surfaces": [{"id": 1, "tessellation": {"vertices": [[0, 0, 0]], "normals": []}}]})",
     "one normal per vertex"},
    {"broken.prt",
     R"({"surfaces": [{"id": 1, "tessellation": {"vertices": [[0, 0, 0]], "normals": [[0, 0, 1]], "facets": [[0, 0, 1]]}}]})",
     "names a vertex"},
    {"broken.prt", R"({"surfaces": [{"id": 1, "tessellation": {"vertices": [[0, 0]], "normals": [[0, 0, 1]]}}]})",
     "expected three numbers"},
    {"broken.prt", R"({"surfaces": [{"id": 1, "tessellation": {"colour": 1}}]})", "unknown key"},

    // Geometry items of features.
    {"bad.prt", R"({"features": [{"id": 1, "geomitems": [{"axis": 5}]}]})",
     "at /features/0/geomitems/0: the model has no such geometry item"},
    {"bad.prt", R"({"features": [{"id": 1, "geomitems": [{"plane": 5}]}]})",
     "at /features/0/geomitems/0: unknown geometry item kind \"plane\""},
    {"bad.prt", R"({"features": [{"id": 1, "geomitems": [{"axis": 5, "edge": 6}]}]})",
     "at /features/0/geomitems/0: a geometry item is {\"KIND\": ID}"},
    {"bad.prt", R"({"axes": [{"id": 5}, {"id": 5}]})", "at /axes/1: two geometry items have the same id"},
    {"bad.prt", R"({"axes": [{"id": 5, "end1": [0, 0]}]})", "at /axes/0/end1: expected three numbers"},
    {"bad.prt", R"({"curves": [{"id": 0}]})", "at /curves/0: a geometry item needs an \"id\" above 0"},
    {"bad.prt", R"({"edges": [{"id": 1, "faces": [2]}]})", "at /edges/0/faces: an edge has two faces"},
    {"bad.prt", R"({"csys": [{"id": 1, "w": [0, 0, 1]}]})", "at /csys/0/w: unknown key"},
    {"bad.prt", R"({"surfaces": [{"id": 1, "origin": [0, 0, "a"]}]})", "at /surfaces/0/origin/2: expected a number"},
    {"bad.prt", R"({"features": [{"id": 1, "copyGeoms": [2, "a"]}]})", "at /features/0/copyGeoms/1: expected an integer"},
    {"bad.prt", R"({"features": [{"id": 1, "sections": [{"location": [[1, 0, 0, 0]]}]}]})",
     "at /features/0/sections/0/location: a location is four rows of four numbers"},
    {"bad.prt", R"({"features": [{"id": 1, "sections": [{"entities": [{"id": 1}]}]}]})",
     "at /features/0/sections/0/entities/0: an entity needs a \"type\" above 0"},
    {"bad.prt", R"({"features": [{"id": 1, "sections": [{"entities": [{"id": 1, "type": 2}, {"id": 1, "type": 2}]}]}]})",
     "at /features/0/sections/0/entities/1: two entities of a section have the same id"},
    {"bad.prt", R"({"features": [{"id": 1, "sections": [{"entities": [{"id": 1, "type": 2, "end1": [0]}]}]}]})",
     "at /features/0/sections/0/entities/0/end1: expected two numbers"},
    {"bad.prt", R"({"layers": [{"id": 1}, {"id": 1}]})", "at /layers/1: two layers have the same id"},
    {"bad.prt", R"({"layers": [{"id": 1, "items": [{"type": 3, "id": 1, "owner": 2}]}]})",
     "at /layers/0/items/0/owner: unknown key"},
    {"bad.prt", R"({"layers": [{"id": 1, "items": [{"type": 21, "id": 5, "path": {"componentIds": [1]}}]}]})",
     "at /layers/0/items/0/path: a path needs a \"root\" model file"},

    // Family tables.
    {"bad.prt", R"({"familyTable": [{"name": "A"}]})", "at /familyTable/0: an instance needs either"},
    {"bad.prt", R"({"familyTable": [{"name": "A", "file": "a.prt", "failure": -1}]})",
     "at /familyTable/0: an instance needs either"},
    {"bad.prt", R"({"familyTable": [{"name": "", "file": "a.prt"}]})",
     "at /familyTable/0: an instance needs a \"name\" of 1 to 31"},
    {"bad.prt", R"({"familyTable": [{"name": "C1234567890123456789012345678901", "file": "a.prt"}]})",
     "of 1 to 31 characters"},
    {"bad.prt", R"({"familyTable": [{"name": "A", "file": "../a.prt"}]})", "a file name in the generic's folder"},
    {"bad.prt", R"({"familyTable": [{"name": "A", "file": "a.prt"}, {"name": "A", "file": "b.prt"}]})",
     "at /familyTable/1: the name of an earlier instance"},
    {"bad.prt", R"({"familyTable": [{"name": "A", "model": "a.prt"}]})", "at /familyTable/0/model: unknown key"},
    // Meshes: shapes, appearances, quilts' surfaces, cables.
    {"bad.prt", R"({"surfaces": [{"id": 1, "tessellation": {}, "shape": {"kind": "rectangle"}}]})",
     "at /surfaces/0: a mesh is listed in \"tessellation\" or made from a \"shape\""},
    {"bad.prt", R"({"surfaces": [{"id": 1, "shape": {"kind": "cone"}}]})", "at /surfaces/0/shape/kind: a shape is a"},
    {"bad.prt", R"({"surfaces": [{"id": 1, "shape": {"radius": 1}}]})", "at /surfaces/0/shape: a shape needs a"},
    {"bad.prt", R"({"surfaces": [{"id": 1, "shape": {"kind": "sphere", "radius": 1, "latitudeFrom": 10, "latitudeTo": 0}}]})",
     "at /surfaces/0/shape: a sphere's latitudes run from -90 to 90"},
    {"bad.prt", R"({"surfaces": [{"id": 1, "shape": {"kind": "cylinder", "radius": 1, "sweep": 0}}]})",
     "at /surfaces/0/shape: a \"sweep\" is above 0"},
    {"bad.prt", R"({"cables": [{"id": 1, "shape": {"kind": "cylinder", "radius": 0}}]})",
     "at /cables/0/shape: a cylinder or sphere needs a \"radius\" above 0"},
    {"bad.prt", R"({"quilts": [{"id": 1, "surfaces": [{"id": 2, "appearance": 0}]}]})",
     "at /quilts/0/surfaces/0/appearance: a failing appearance needs a status"},
    {"bad.prt", R"({"cables": [{"id": 1, "color": 2}]})", "at /cables/0/color: an RGB cable colour is given as [r, g, b]"},
    {"bad.prt", R"({"cables": [{"id": 1}, {"id": 1}]})", "at /cables/1: two cables have the same id"},
    {"bad.prt", R"({"cables": [{"id": 1, "tessellationFailure": 0}]})",
     "at /cables/0/tessellationFailure: a failure needs a status other than 0"},
    {"bad.prt", R"({"bodies": [{"appearance": [0, 0, 0]}]})", "at /bodies/0: a body needs an \"id\" above 0"},

    // Combined-state references and views; annotations.
    {"bad.prt", R"({"combinedStates": [{"id": 1, "viewMatrix": [[1, 0, 0, 0]]}]})",
     "at /combinedStates/0/viewMatrix: a matrix is four rows"},
    {"bad.prt", R"({"combinedStates": [{"id": 1, "references": [{"kind": 92}]}]})",
     "at /combinedStates/0/references/0/kind: unknown key"},
    {"bad.prt", R"({"annotations": [{"id": 1}]})", "at /annotations/0: an annotation needs an item \"type\""},
    {"bad.prt", R"({"annotations": [{"type": 68, "id": 1}, {"type": 68, "id": 1}]})",
     "at /annotations/1: two annotations of one type have the same id"},
    {"bad.prt", R"({"annotations": [{"type": 68, "id": 1, "element": {"name": "AE"}}]})",
     "at /annotations/0/element: an annotation element needs an \"id\" above 0"},
    {"bad.prt", R"({"annotations": [{"type": 68, "id": 1, "graphics": [{"entities": [{"type": 1, "points": [[0, 0, 0]]}]}]}]})",
     "at /annotations/0/graphics/0/entities/0: a line has two points"},
    {"bad.prt", R"({"annotations": [{"type": 68, "id": 1, "note": {"envelopes": [[[0, 0, 0]]]}}]})",
     "at /annotations/0/note/envelopes/0: an envelope is four points"},
    {"bad.prt", R"({"annotations": [{"type": 68, "id": 1, "note": {"placement": {"leaders": [{"type": 5, "path": {}}]}}}]})",
     "a path needs a \"root\" model file"},
    // Dimensions and detail symbols.
    {"bad.prt", R"({"annotations": [{"type": 8, "id": 1, "dimension": {"decimals": -1}}]})",
     "at /annotations/0/dimension/decimals: decimals are 0 or more"},
    {"bad.prt", R"({"annotations": [{"type": 8, "id": 1, "dimension": {"attachments": [[{"type": 5, "id": 7}]]}}]})",
     "at /annotations/0/dimension/attachments/0: an attachment is two selections"},
    {"bad.prt", R"({"annotations": [{"type": 8, "id": 1, "dimension": {"additionalReferences": [[], [], [], []]}}]})",
     "at /annotations/0/dimension/additionalReferences: additional references come in at most three kinds"},
    {"bad.prt", R"({"annotations": [{"type": 76, "id": 1, "symbol": {"variableTexts": [["ONLY_PROMPT"]]}}]})",
     "at /annotations/0/symbol/variableTexts/0: a variable text is a prompt and a value"},

    // Geometric tolerances.
    {"bad.prt", R"({"annotations": [{"type": 32, "id": 1, "gtol": {"kind": 2}}]})",
     "at /annotations/0/gtol/kind: unknown key"},
    {"bad.prt", R"({"annotations": [{"type": 32, "id": 1, "gtol": {"datums": ["A", "B", "C", "D"]}}]})",
     "at /annotations/0/gtol/datums: a tolerance names at most three datums"},
    {"bad.prt", R"({"annotations": [{"type": 32, "id": 1, "gtol": {"record": {"datumReferences": [null, null, null, null]}}}]})",
     "at /annotations/0/gtol/record/datumReferences: a tolerance has at most three datum references"},
    {"bad.prt", R"({"annotations": [{"type": 32, "id": 1, "gtol": {"record": {"placement": {"leaders": [{"side": 1}]}}}}]})",
     "at /annotations/0/gtol/record/placement/leaders/0/side: unknown key"},
    {"bad.prt", R"({"annotations": [{"type": 32, "id": 1, "gtol": {"rows": {"values": [1]}}}]})",
     "at /annotations/0/gtol/rows/values/0: expected a string"},
    {"bad.prt", R"({"annotations": [{"type": 32, "id": 1, "gtol": {"rightTextEnvelope": [[0, 0, 0]]}}]})",
     "at /annotations/0/gtol/rightTextEnvelope: an envelope is four points"},
    {"bad.prt", R"({"annotations": [{"type": 32, "id": 1, "gtol": {"envelopes": [)"
                R"(null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,)"
                R"( null, null, null, null, null]}}]})",
     "at /annotations/0/gtol/envelopes: a tolerance has at most 20 lines of text"},

    // Numbers beyond what their fields hold.
    {"huge.prt", R"({"appearance": [1e999, 0, 0]})", "number overflow parsing '1e999'"},
    {"huge.prt", R"({"id": 18446744073709551615})", "at /id: integer out of range (-2147483648 to 2147483647)"},
    {"huge.prt", R"({"id": 2147483648})", "at /id: integer out of range"},
    {"huge.prt", R"({"features": [{"id": -2147483649}]})", "at /features/0/id: integer out of range"},
    {"huge.asm", R"({"parameters": [{"name": "A", "type": 52, "value": 99999999999}]})",
     "at /parameters/0/value: integer out of range"},

    // Cross sections, simplified-representation data and explode states.
    {"bad.prt", R"({"crossSections": [{"id": 1, "plane": 7}]})",
     "at /crossSections/0/plane: the model has no surface with that id"},
    {"bad.prt", R"({"crossSections": [{"id": 1}, {"id": 1}]})", "at /crossSections/1: two cross sections have"},
    {"bad.prt", R"({"crossSections": [{"id": 1, "zonePlanes": [{"normal": [0, 0, 1]}]}]})",
     "at /crossSections/0/zonePlanes/0/normal: unknown key"},
    {"bad.asm", R"({"simplifiedReps": [{"id": 1, "data": {"items": [{"path": [1], "substitute": 2, "model": "a.prt"}]}}]})",
     "at /simplifiedReps/0/data/items/0/model: unknown key"},
    {"bad.asm", R"({"explodeStates": [{"id": 1, "components": [{"path": [1], "exploded": [[1, 0, 0]]}]}]})",
     "at /explodeStates/0/components/0/exploded: a transformation is four rows"},
    {"bad.asm", R"({"explodeStates": [{"id": 0}]})", "at /explodeStates/0: a explode state needs an \"id\" above 0"},
    // Paths longer than a toolkit path, wherever a model file gives one.
    {"bad.asm", R"({"explodeStates": [{"id": 1, "components": [{"path": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26]}]}]})",
     "at /explodeStates/0/components/0/path: a path holds at most 25 component ids"},
    {"bad.asm", R"({"simplifiedReps": [{"id": 1, "data": {"items": [{"path": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26]}]}}]})",
     "at /simplifiedReps/0/data/items/0/path: a path holds at most 25 component ids"},
    {"bad.asm", R"({"displayedEntities": [{"path": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26]}]})",
     "at /displayedEntities/0/path: a path holds at most 25 component ids"},
    {"bad.asm", R"({"layers": [{"id": 1, "items": [{"type": 3, "id": 5, "path": {"root": "bad.asm", "componentIds": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26]}}]}]})",
     "at /layers/0/items/0/path/componentIds: a path holds at most 25 component ids"},

    // Layer states and what occurrences display.
    {"bad.asm", R"({"layers": [{"id": 1}], "layerStates": [{"id": 4, "layers": [1, 2]}]})",
     "at /layerStates/0/layers: the model has no layer with the id 2"},
    {"bad.asm", R"({"layerStates": [{"id": 4}, {"id": 4}]})", "at /layerStates/1: two layer states have the same id"},
    {"bad.asm", R"({"layerStates": [{"id": 4, "displays": [2, "a"]}]})", "at /layerStates/0/displays/1: expected an integer"},
    {"bad.asm",
     R"({"layerStates": [{"id": 4, "hiddenItems": [{"type": 21, "id": 5, "model": "a.prt", "path": {"root": "bad.asm"}}]}]})",
     "at /layerStates/0/hiddenItems/0: an item is owned by a \"model\" or through a \"path\", not both"},
    {"bad.asm", R"({"layerStates": [{"id": 4, "hiddenItems": [{"type": 21, "id": 5, "owner": 1}]}]})",
     "at /layerStates/0/hiddenItems/0/owner: unknown key"},
    {"bad.asm", R"({"displayedEntities": [{"path": [1], "surfaces": [2]}]})",
     "at /displayedEntities/0/surfaces: unknown key"},
    {"bad.asm", R"({"displayedEntities": [{"path": [1], "quilts": 2}]})", "at /displayedEntities/0/quilts"},
};

// Takes its session set-up from StandinTest, whose folder member receives each bad file.
class StandinBadModelFiles : public StandinTest {};

// Every row goes through the ProMdlFiletypeLoad call from ProToolkit.h. Each row checks three
// things: the returned status, that no model comes back, and a reason on standard error naming the
// file's full path and the place of the fault.
TEST_F(StandinBadModelFiles, FailTheLoadWithAReasonNamingFileAndPlace)
{
    // One loop covers the whole table, so each failure message carries the row's content or reason
    // to identify it.
    for (const BadFile& bad : kBadFiles) {
        // Resetting the session before each row drops whatever earlier rows loaded or set, so rows
        // that share a file name such as "bad.asm" or "broken.prt" do not affect one another.
        standin::Session::Get().Reset();
        // Writing an existing name replaces the earlier row's content. The returned path is the
        // text the reason must contain.
        auto file = folder.Write(bad.name, bad.content);
        // The path is zero-filled first, then WstringFromString fills it from the path's text.
        ProPath path = {};
        WstringFromString(path, file.string().c_str());
        // Starting from null lets the check below show that the failed load hands back no model.
        ProMdl model = nullptr;
        // Capturing only around the load limits the reason to what this one load printed,
        // excluding output from earlier rows.
        testing::internal::CaptureStderr();
        // Every bad file must give exactly PRO_TK_GENERAL_ERROR, not some other failure status.
        // The content is printed on failure so the row can be found.
        EXPECT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_GENERAL_ERROR) << bad.content;
        std::string reason = testing::internal::GetCapturedStderr();
        EXPECT_EQ(model, nullptr) << bad.content;
        // The full path as written must appear in the reason, so a maintainer can tell which file
        // was refused.
        EXPECT_NE(reason.find(file.string()), std::string::npos) << reason;
        // A substring search, matching how the table gives only parts of reasons. The whole
        // captured reason is printed when it fails.
        EXPECT_NE(reason.find(bad.reason), std::string::npos) << reason;
    }
}

}  // namespace
