// The stand-in's sketch sections and edges: where entities are evaluated,
// what the section copy hands out, and the faces of an edge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ProToolkit.h"
#include "tests/support/standin_test.h"

namespace {

class StandinSketches : public StandinTest {
protected:
    // Writes the given JSON as "sketch.prt" into the fixture's folder and loads it. A failed load
    // is only recorded by EXPECT_EQ, so the model returned is then null and the caller's next call
    // will fail.
    ProMdl Load(const std::string& content)
    {
        // Zero-initialised so the converted path is terminated whatever WstringFromString writes.
        ProPath path = {};
        WstringFromString(path, folder.Write("sketch.prt", content).string().c_str());
        ProMdl model = nullptr;
        EXPECT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_NO_ERROR);
        return model;
    }
};

TEST_F(StandinSketches, EntitiesAreEvaluatedAlongTheirKind)
{
    // One feature, id 7, with a single section of four entities; each entity's id is what
    // ProSectionEntityEval and ProSectionEntityGet take below.
    ProMdl model = Load(R"({"features": [{"id": 7, "sections": [{"entities": [
        {"id": 1, "type": 3, "end1": [0, 0], "end2": [4, 2]},
        {"id": 2, "type": 5, "center": [1, 1], "radius": 2, "startAngle": 0},
        {"id": 3, "type": 8, "points": [[0, 0], [2, 0], [2, 4]]},
        {"id": 4, "type": 6, "end1": [3, 3]}]}]}]})");
    // The feature is found by the same id 7 that the JSON gives it.
    ProFeature feature = {PRO_FEATURE, 7, model};
    ProSection section = nullptr;
    // Index 0 is the only section; the call at the end shows that index 1 is refused.
    ASSERT_EQ(ProFeatureSectionCopy(&feature, 0, &section), PRO_TK_NO_ERROR);
    // The expected sketch-plane coordinates of entity id at the given parameter. Entity 1 at 0.5
    // is the midpoint (2,1) of (0,0) to (4,2). Entity 2 at 0.25 is a quarter turn about (1,1) with
    // radius 2, giving (1,3), and 1.0 is back at the start (3,1). Entity 3's 0.25 and 0.75 fall
    // halfway along its first and second segments. Entity 4 has one point and stays at (3,3).
    struct Case {
        int id;
        double parameter;
        double x, y;
    } cases[] = {
        {1, 0.5, 2, 1},   {1, 1.0, 4, 2},
        {2, 0.0, 3, 1},   {2, 0.25, 1, 3},  {2, 1.0, 3, 1},
        {3, 0.25, 1, 0},  {3, 0.75, 2, 2},  {3, 1.0, 2, 4},
        {4, 0.5, 3, 3},
    };
    for (const auto& c : cases) {
        // Seeded with 9 so that a coordinate left unwritten fails the check, above all the z that
        // must come back 0.
        ProPoint3d point = {9, 9, 9};
        // The two trailing outputs are passed as nullptr, so only the point is asked for.
        ASSERT_EQ(ProSectionEntityEval(section, c.id, c.parameter, point, nullptr, nullptr), PRO_TK_NO_ERROR);
        EXPECT_NEAR(point[0], c.x, 1e-12) << c.id << " " << c.parameter;
        EXPECT_NEAR(point[1], c.y, 1e-12) << c.id << " " << c.parameter;
        EXPECT_EQ(point[2], 0.0);
    }
    ProPoint3d point = {};
    // An entity id that the section does not hold is bad input, not a missing item.
    EXPECT_EQ(ProSectionEntityEval(section, 99, 0.0, point, nullptr, nullptr), PRO_TK_BAD_INPUTS);
    Pro2dEntdef* entity = nullptr;
    // The record's type field tells which record struct it is; entity 1 is cast to Pro2dLinedef
    // only after its type is checked.
    ASSERT_EQ(ProSectionEntityGet(section, 1, &entity), PRO_TK_NO_ERROR);
    EXPECT_EQ(entity->type, PRO_2D_CENTER_LINE);
    EXPECT_EQ(reinterpret_cast<Pro2dLinedef*>(entity)->end2[0], 4.0);
    // Freeing also clears the caller's handle, which the next check confirms.
    ASSERT_EQ(ProSectionFree(&section), PRO_TK_NO_ERROR);
    EXPECT_EQ(section, nullptr);
    EXPECT_EQ(ProFeatureSectionCopy(&feature, 1, &section), PRO_TK_BAD_INPUTS);
}

TEST_F(StandinSketches, ALongTextIsCutToTheRecordsBuffer)
{
    // One hundred characters, more than the record's fixed text field holds.
    std::string text(100, 'x');
    ProMdl model = Load(R"({"features": [{"id": 7, "sections": [{"entities": [{"id": 1, "type": 9, "text": ")" + text +
                        R"("}]}]}]})");
    ProFeature feature = {PRO_FEATURE, 7, model};
    ProSection section = nullptr;
    ASSERT_EQ(ProFeatureSectionCopy(&feature, 0, &section), PRO_TK_NO_ERROR);
    Pro2dEntdef* entity = nullptr;
    ASSERT_EQ(ProSectionEntityGet(section, 1, &entity), PRO_TK_NO_ERROR);
    const auto& record = *reinterpret_cast<Pro2dTextdef*>(entity);
    // The text is cut to fit the field with its terminator, so its length is PRO_SECTION_TEXT_SIZE
    // - 1.
    EXPECT_EQ(std::u16string(record.string).size(), static_cast<size_t>(PRO_SECTION_TEXT_SIZE - 1));
    ProSectionFree(&section);
}

TEST_F(StandinSketches, AnEdgeGivesTheSurfacesItLiesBetween)
{
    // Face id 0 in "faces" stands for no second surface, so face2 must come back null.
    ProMdl model = Load(R"({"surfaces": [{"id": 3}, {"id": 4}],
        "edges": [{"id": 9, "faces": [4, 0], "points": [[0, 0, 0], [1, 0, 0]]}]})");
    ProGeomitem item = {PRO_EDGE, 9, model};
    ProEdge edge = nullptr;
    ASSERT_EQ(ProGeomitemToEdge(&item, &edge), PRO_TK_NO_ERROR);
    ProSurface face1 = nullptr;
    ProSurface face2 = nullptr;
    // Only the two neighbouring surfaces are asked for; the first two outputs are passed as
    // nullptr.
    ASSERT_EQ(ProEdgeNeighborsGet(edge, nullptr, nullptr, &face1, &face2), PRO_TK_NO_ERROR);
    int id = 0;
    ASSERT_EQ(ProSurfaceIdGet(face1, &id), PRO_TK_NO_ERROR);
    EXPECT_EQ(id, 4);
    EXPECT_EQ(face2, nullptr);
    ProPoint3d* points = nullptr;
    int count = 0;
    // The points come back as a ProArray that the caller owns; count matches the two points in the
    // JSON.
    ASSERT_EQ(ProEdgeTessellationGet(edge, &points, nullptr, nullptr, &count), PRO_TK_NO_ERROR);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(points[1][0], 1.0);
    // ProArrayFree takes the address of a ProArray, so the typed pointer is first copied into one.
    ProArray array = points;
    ProArrayFree(&array);
    // Id 3 names a surface, so asking for it as an edge is not found.
    ProGeomitem notAnEdge = {PRO_SURFACE, 3, model};
    EXPECT_EQ(ProGeomitemToEdge(&notAnEdge, &edge), PRO_TK_E_NOT_FOUND);
}

}  // namespace
