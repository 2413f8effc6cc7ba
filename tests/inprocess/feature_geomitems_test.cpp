// The collection of a feature's geometry items and the datum-plane test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "tests/support/writer_test.h"
#include "writer/feature_geomitems.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TypeAndId = std::pair<int, int>;

// Every test loads items_of_every_type.prt, whose features own geometry items of known types and
// ids.
class FeatureGeomitems : public WriterTest {
protected:
    // The model is kept so that Collected can check each item's owner.
    ProMdl LoadModel() { return model_ = Load("supplemental_geometry/items_of_every_type.prt"); }

    // A feature handle with the kind PRO_FEATURE, the given id and the loaded model as owner.
    ProFeature Feature(int id) const { return {PRO_FEATURE, id, model_}; }

    // Turns the global collectedGeomitems into (type, id) pairs in collection order, and expects
    // every item to be owned by the loaded model.
    std::vector<TypeAndId> Collected() const
    {
        std::vector<TypeAndId> items;
        for (const ProModelitem& item : collectedGeomitems) {
            EXPECT_EQ(item.owner, model_);
            items.emplace_back(item.type, item.id);
        }
        return items;
    }

    ProMdl model_ = nullptr;
};

TEST_F(FeatureGeomitems, EachCollectionReplacesTheLastOne)
{
    LoadModel();
    struct Case {
        int feature;
        int itemType;  // PRO_TYPE_UNUSED: every type
        std::vector<TypeAndId> collected;
    } cases[] = {
        {11, PRO_TYPE_UNUSED,
         {{PRO_SURFACE, 2}, {PRO_EDGE, 3}, {PRO_SURFACE, 4}, {PRO_AXIS, 5}, {PRO_CURVE, 6}, {PRO_POINT, 7},
          {PRO_CSYS, 8}, {PRO_QUILT, 9}}},
        {11, PRO_SURFACE, {{PRO_SURFACE, 2}, {PRO_SURFACE, 4}}},
        {11, PRO_AXIS, {{PRO_AXIS, 5}}},
        {11, PRO_QUILT, {{PRO_QUILT, 9}}},
        {10, PRO_TYPE_UNUSED, {{PRO_SURFACE, 1}}},
        {10, PRO_AXIS, {}},
        {12, PRO_TYPE_UNUSED, {}},
    };
    // A stale item with a null owner is left in the list; if a collection did not replace it, the
    // owner check in Collected would fail.
    collectedGeomitems = {{PRO_AXIS, 99, nullptr}};
    for (const auto& c : cases) {
        // PRO_TYPE_UNUSED picks the call that collects every type; any other value collects only
        // that type.
        ProError status = c.itemType == PRO_TYPE_UNUSED ? CollectFeatureGeomitems(Feature(c.feature))
                                                        : CollectFeatureGeomitemsOfType(Feature(c.feature), c.itemType);
        EXPECT_EQ(status, PRO_TK_NO_ERROR);
        // The comparison is by vector, so the order of the items counts as well as the items
        // themselves.
        EXPECT_EQ(Collected(), c.collected) << c.feature << " " << c.itemType;
    }
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(FeatureGeomitems, AFailedVisitLeavesNothingAndACommErrorEndsTheRun)
{
    // The second visit fails with -1 and the third with -11.
    UseSettings(R"({"faults": [{"call": "ProFeatureGeomitemVisit", "status": -1, "nth": 2},
                               {"call": "ProFeatureGeomitemVisit", "status": -11, "nth": 3}]})");
    LoadModel();
    // The first visit has no fault and succeeds.
    EXPECT_EQ(CollectFeatureGeomitems(Feature(11)), PRO_TK_NO_ERROR);
    // The -1 of the second visit is returned as PRO_TK_GENERAL_ERROR.
    EXPECT_EQ(CollectFeatureGeomitems(Feature(11)), PRO_TK_GENERAL_ERROR);
    // The failed visit also removes the items of the collection before it.
    EXPECT_THAT(Collected(), IsEmpty());
    // Status -11 on the third visit throws, whichever collector makes the call.
    EXPECT_THROW(CollectFeatureGeomitemsOfType(Feature(11), PRO_SURFACE), CommError);
    EXPECT_THAT(Records(), ElementsAre("4", "Comm error status= from ProFeatureGeomitemVisit -11"));
}

TEST_F(FeatureGeomitems, OnlyTheSurfaceOfADatumPlaneIsADatumPlaneSurface)
{
    ProMdl model = LoadModel();
    struct Case {
        ProModelitem item;
        bool isDatumPlane;
    } cases[] = {
        {{PRO_SURFACE, 1, model}, true},
        {{PRO_SURFACE, 2, model}, false},
        {{PRO_SURFACE, 4, model}, false},
        // Not a surface, or no such surface: the conversion fails.
        {{PRO_AXIS, 5, model}, false},
        {{PRO_SURFACE, 77, model}, false},
    };
    for (const auto& c : cases) {
        // On a mismatch the output shows the item's type and id.
        EXPECT_EQ(IsDatumPlaneSurface(c.item), c.isDatumPlane) << c.item.type << " " << c.item.id;
    }
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(FeatureGeomitems, TheDatumPlaneTestFailsSafe)
{
    // A status of -1 from either call gives false and writes no record.
    for (const char* call : {"ProGeomitemToSurface", "ProSurfaceIsDatumPlane"}) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -1}]})");
        ProMdl model = LoadModel();
        EXPECT_FALSE(IsDatumPlaneSurface({PRO_SURFACE, 1, model})) << call;
    }
    for (const char* call : {"ProGeomitemToSurface", "ProSurfaceIsDatumPlane"}) {
        // Status -11 from either call throws CommError.
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        ProMdl model = LoadModel();
        EXPECT_THROW(IsDatumPlaneSurface({PRO_SURFACE, 1, model}), CommError) << call;
    }
    // Only the two communication errors are recorded; the -1 failures leave no record.
    EXPECT_THAT(Records(), ElementsAre("4", "Comm error status= from ProGeomitemToSurface -11", "4",
                                       "Comm error status= from ProSurfaceIsDatumPlane -11"));
}

}  // namespace
