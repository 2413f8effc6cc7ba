// The bundled cable cabinet, translated through the caller: part meshes
// with analytic surfaces, quilts active and inactive, a part whose mesh
// needs its quilts, and a harness whose cables have their own colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

// Fixture that runs the cable cabinet example and reads meshes, quilts and harness cables back
// from the written description.
class CableCabinetExample : public WholeRunTest {
protected:
    TranslationResult Translate(const std::vector<std::string>& extra = {})
    {
        // Every run imports quilts at supplemental geometry level All; extra options go after
        // these.
        return run.Run(Concat(Arguments({{"-i", kExamples + "/cable_cabinet.asm"}, {"-o", "cabinet.stp"}}),
                              Concat({"-importQuilts", "true", "-suppGeomLevel", "All"}, extra)));
    }

    // One line per "SurfaceMesh" under `parent` (searched to any depth):
    // its id, colour and triangle count.
    static void Surfaces(const TiXmlElement* parent, std::vector<std::string>& lines)
    {
        // Depth-first in document order. A SurfaceMesh is listed but not descended into; any other
        // element is searched.
        for (const TiXmlElement* e = parent->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
            if (e->ValueStr() == "SurfaceMesh") {
                lines.push_back(AttributeOf(e, "surfaceId") + " " + AttributeOf(e, "color") + " " +
                                AttributeOf(e, "numTriangles"));
            } else {
                Surfaces(e, lines);
            }
        }
    }

    // Top-level Components only; returns null when no component has that name.
    static const TiXmlElement* Component(const TiXmlDocument& description, const std::string& name)
    {
        for (const TiXmlElement* c = description.RootElement()->FirstChildElement("Component"); c != nullptr;
             c = c->NextSiblingElement("Component")) {
            if (AttributeOf(c, "name") == name) {
                return c;
            }
        }
        return nullptr;
    }

    // Tag names of the direct children in document order, used to check which sections a component
    // has.
    static std::vector<std::string> Children(const TiXmlElement* element)
    {
        std::vector<std::string> names;
        for (const TiXmlElement* e = element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
            names.push_back(e->ValueStr());
        }
        return names;
    }
};

using Lines = std::vector<std::string>;

TEST_F(CableCabinetExample, EveryKindOfMeshIsWritten)
{
    auto result = Translate();
    ASSERT_EQ(result.exitCode, 0) << result.translatorErrors;
    TiXmlDocument description = Description("cabinet.xml");
    ASSERT_NE(description.RootElement(), nullptr);

    const TiXmlElement* shell = Component(description, "cabinet_shell");
    EXPECT_EQ(Children(shell),
              (Lines{"ComponentColor", "SimpReps", "SupplementalGeometry", "Layers", "Quilts", "SolidFeatures"}));
    Lines surfaces;
    Surfaces(shell->FirstChildElement("SimpReps"), surfaces);
    // A mesh without a colour shows "(none)" in its colour attribute, as for surface 105.
    EXPECT_EQ(surfaces, (Lines{"101 0.5 0.5 0.5 2", "102 0.2 0.3 0.6 2", "103 0.9 0.9 0.9 56", "104 0.1 0.1 0.1 200",
                               "105 (none) 2"}));

    const TiXmlElement* door = Component(description, "cabinet_door");
    // The door's first Quilt is the active GLASS and the next is the inactive OLD_GLASS. OLD_GLASS
    // has no children, so only GLASS contributes meshes below.
    const TiXmlElement* glass = door->FirstChildElement("Quilts")->FirstChildElement("Quilt");
    EXPECT_EQ(AttributeOf(glass, "name") + " " + AttributeOf(glass, "isInactive"), "GLASS false");
    const TiXmlElement* oldGlass = glass->NextSiblingElement("Quilt");
    EXPECT_EQ(AttributeOf(oldGlass, "name") + " " + AttributeOf(oldGlass, "isInactive"), "OLD_GLASS true");
    EXPECT_EQ(oldGlass->FirstChildElement(), nullptr);
    surfaces.clear();
    Surfaces(door->FirstChildElement("Quilts"), surfaces);
    EXPECT_EQ(surfaces, (Lines{"211 0.7 0.85 0.95 2", "212 0.75 0.75 0.75 72"}));

    // Its first tessellation has no facets; with its quilt it has, and so no "Quilts".
    const TiXmlElement* cover = Component(description, "cover_skin");
    EXPECT_EQ(Children(cover), (Lines{"SimpReps", "SupplementalGeometry", "Layers", "SolidFeatures"}));
    surfaces.clear();
    Surfaces(cover, surfaces);
    // Document order puts the quilt mesh 311 before the part mesh 301, whose triangle count is 0.
    EXPECT_EQ(surfaces, (Lines{"311 0.85 0.4 0.1 770", "301 (none) 0"}));

    const TiXmlElement* harness = Component(description, "cabinet_loom")->FirstChildElement("Harness");
    ASSERT_NE(harness, nullptr);
    Lines cables;
    // For each cable: its name, then the surface id, colour and colour method of its first
    // SurfaceMesh.
    for (const TiXmlElement* c = harness->FirstChildElement("Cable"); c != nullptr; c = c->NextSiblingElement()) {
        const TiXmlElement* mesh = c->FirstChildElement("SurfaceMesh");
        cables.push_back(AttributeOf(c, "name") + " " + AttributeOf(mesh, "surfaceId") + " " +
                         AttributeOf(mesh, "color") + " " + AttributeOf(mesh, "cableColorMethod"));
    }
    EXPECT_EQ(cables, (Lines{"RED_FEED 0 0.8 0.1 0.1 PRO_COLOR_METHOD_RGB",
                             "BLUE_RETURN 1 0.1 0.2 0.8 PRO_COLOR_METHOD_RGB"}));
}

TEST_F(CableCabinetExample, ASmallerChordHeightGivesFinerRoundSurfaces)
{
    // At a 0.01 mm chord height, the round surfaces grow from 56 to 174 and from 200 to 2048
    // triangles, while the two-triangle surfaces stay at 2.
    auto result = Translate({"-meshChordHeightInMm", "0.01"});
    ASSERT_EQ(result.exitCode, 0) << result.translatorErrors;
    TiXmlDocument description = Description("cabinet.xml");
    Lines surfaces;
    Surfaces(Component(description, "cabinet_shell")->FirstChildElement("SimpReps"), surfaces);
    EXPECT_EQ(surfaces, (Lines{"101 0.5 0.5 0.5 2", "102 0.2 0.3 0.6 2", "103 0.9 0.9 0.9 174",
                               "104 0.1 0.1 0.1 2048", "105 (none) 2"}));
}

TEST_F(CableCabinetExample, ACommErrorInATessellationCallEndsTheRunInOrder)
{
    struct Case {
        const char* call;
        const char* component;  // the component whose scope it ends
        int openScopes;         // the scopes it closes, "TraverseModel" among them
    } cases[] = {
        {"ProPartTessellate", "cabinet_shell", 2},
        {"ProQuiltSurfaceVisit", "cabinet_door", 3},
        {"ProCableTessellationGet", "cabinet_loom", 2},
    };
    for (const auto& c : cases) {
        // Each case makes one tessellation call fail with status -11, which becomes the run's exit
        // code.
        run.SessionSettings(R"({"faults": [{"call": ")" + std::string(c.call) + R"(", "status": -11}]})");
        auto result = Translate();
        EXPECT_EQ(result.exitCode, -11) << c.call;
        std::string scopeStart = "scope\nTraversing component: " + std::string(c.component) + "\n";
        // The last scope for the failing component is found only so a failure message can show the
        // records from there on.
        size_t start = result.records.rfind(scopeStart);
        ASSERT_NE(start, std::string::npos) << c.call;
        std::string closed;
        // One "endScope" per open scope; for example, 2 gives "endScope\nendScope\n" before the
        // exit handler.
        for (int i = 0; i < c.openScopes; ++i) {
            closed += "endScope\n";
        }
        EXPECT_TRUE(EndsWith(result.records,
                             Message(4, "Comm error status= from " + std::string(c.call) + " -11") + closed + kExitHandler))
            << c.call << "\n" << result.records.substr(start);
        // The fault is the second-to-last journal entry and ProEngineerEnd the last, so nothing
        // else ran after the failing call.
        EXPECT_EQ(Last(run.Journal(), 2), (Lines{"fault " + std::string(c.call) + " -11", "ProEngineerEnd"}))
            << c.call;
        // The description is not written when the run ends on a comm error.
        EXPECT_FALSE(Exists("cabinet.xml")) << c.call;
    }
}

}  // namespace
