// The stand-in's meshes: it tessellates only with a usable chord height and
// angle control, and refuses a shape that would need too many facets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ProToolkit.h"
#include "platform/standin/model/mesh_shapes.h"
#include "tests/support/standin_test.h"

namespace {

class StandinMeshes : public StandinTest {};

// Not-a-number and infinity stand for the non-finite values that both the part call and the input
// setters must refuse, whatever their sign.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each case goes two ways: straight to ProPartTessellate, then through a surface tessellation
// input whose two setters are checked on their own before the input is used on one surface.
TEST_F(StandinMeshes, OnlyAFiniteChordHeightAndAngleControlAboveZeroTessellate)
{
    ProMdl part = LoadFixture("part_meshes/round_shapes.prt");
    struct Case {
        double chordHeight;
        double angleControl;
        ProError status;
    } cases[] = {
        {0.1, 0.5, PRO_TK_NO_ERROR},   {1e-300, 0.5, PRO_TK_GENERAL_ERROR},  // far too many facets
        {0.0, 0.5, PRO_TK_BAD_INPUTS}, {-0.1, 0.5, PRO_TK_BAD_INPUTS},      {kNan, 0.5, PRO_TK_BAD_INPUTS},
        {kInfinity, 0.5, PRO_TK_BAD_INPUTS}, {0.1, 0.0, PRO_TK_BAD_INPUTS}, {0.1, kNan, PRO_TK_BAD_INPUTS},
        {0.1, -kInfinity, PRO_TK_BAD_INPUTS},
    };
    for (const auto& c : cases) {
        ProSurfaceTessellationData* records = nullptr;
        EXPECT_EQ(ProPartTessellate(part, c.chordHeight, c.angleControl, PRO_B_FALSE, &records), c.status)
            << c.chordHeight << " " << c.angleControl;
        // A refused call may leave the records null, so they are released only when some came
        // back.
        if (records != nullptr) {
            TessellationArrayRelease(&records);
        }
        ProSurfaceTessellationInput input = nullptr;
        ASSERT_EQ(ProSurfacetessellationinputAlloc(&input), PRO_TK_NO_ERROR);
        // A chord height of 1e-300 passes every input check and fails only on the facet count, so
        // only the BAD_INPUTS cases make an input that cannot be used.
        bool usable = c.status != PRO_TK_BAD_INPUTS;
        EXPECT_EQ(ProSurfacetessellationinputChordheightSet(input, c.chordHeight) == PRO_TK_NO_ERROR,
                  std::isfinite(c.chordHeight) && c.chordHeight > 0.0);
        EXPECT_EQ(ProSurfacetessellationinputAnglecontrolSet(input, c.angleControl) == PRO_TK_NO_ERROR,
                  std::isfinite(c.angleControl) && c.angleControl > 0.0);
        ProSurfaceTessellationData* one = nullptr;
        // A tessellation at known good settings supplies a surface for the per-surface call;
        // one[0] relies on the fixture part having at least one surface.
        ASSERT_EQ(ProPartTessellate(part, 0.1, 0.5, PRO_B_FALSE, &one), PRO_TK_NO_ERROR);
        ProTessellation tessellation = nullptr;
        ProError status = ProSurfaceTessellationGet(one[0].surface, input, &tessellation);
        // The surface call must answer BAD_INPUTS exactly when a setter refused its value, for
        // example an angle control of 0.0.
        EXPECT_EQ(status == PRO_TK_BAD_INPUTS, !usable) << c.chordHeight << " " << c.angleControl;
        if (tessellation != nullptr) {
            ProTessellationFree(&tessellation);
        }
        TessellationArrayRelease(&one);
        ProSurfacetessellationinputFree(input);
    }
}

// Each expected count is set by whichever of the two limits needs more segments: with a chord
// height of 100 only the angle control counts, and a one-degree arc still gets one segment.
TEST_F(StandinMeshes, ArcSegmentsFollowTheChordHeightAndTheAngleControl)
{
    struct Case {
        double radius, degrees, chordHeight, angleControl;
        long segments;
    } cases[] = {
        {10, 90, 0.1, 0.5, 6},      // the chord height decides
        {10, 90, 100, 0.5, 3},      // the angle control decides: 30 degrees a segment
        {10, 360, 100, 0.25, 8},    // 45 degrees a segment
        {10, 1, 100, 0.5, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standin::ArcSegments(c.radius, c.degrees, c.chordHeight, c.angleControl), c.segments)
            << c.radius << " " << c.degrees << " " << c.chordHeight;
    }
}

}  // namespace
