// Finding a model's items by type and id: annotations of several kinds that
// share ids, elements, and surfaces of the model and of its quilts.
#include <gtest/gtest.h>

#include <string>

#include "ProToolkit.h"
#include "tests/support/standin_test.h"

namespace {

// Ids are shared on purpose. Id 1 is a feature, an axis, a coordinate system and three
// annotations; element id 7 belongs to two annotations; surface id 5 is both the model's own and a
// quilt's. Only type and id together single out an item.
constexpr const char* kItemsSharingIds = R"({
  "features": [{"id": 1, "name": "FEATURE_1"}],
  "surfaces": [{"id": 5, "name": "OWN_5"}],
  "quilts": [{"id": 2, "name": "QUILT", "surfaces": [{"id": 5, "name": "QUILT_5"}, {"id": 6, "name": "QUILT_6"}]}],
  "axes": [{"id": 1, "name": "AXIS_1"}],
  "csys": [{"id": 1, "name": "CSYS_1"}],
  "annotations": [
    {"type": 68, "id": 1, "name": "NOTE_1", "element": {"id": 7, "name": "ELEMENT_OF_NOTE_1"}},
    {"type": 32, "id": 1, "name": "GTOL_1", "element": {"id": 7, "name": "ELEMENT_OF_GTOL_1"}},
    {"type": 8, "id": 1, "name": "DIMENSION_1", "element": {"id": 8, "name": "ELEMENT_OF_DIMENSION_1"}},
    {"type": 68, "id": 2, "name": "NOTE_2"}
  ]
})";

class StandinItemLookup : public StandinTest {};

TEST_F(StandinItemLookup, FindsEachItemByItsTypeAndId)
{
    auto file = folder.Write("shared_ids.prt", kItemsSharingIds);
    ProPath path = {};
    WstringFromString(path, file.string().c_str());
    ProMdl model = nullptr;
    ASSERT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_NO_ERROR);
    // A GTOL with id 2, an element with id 1, a surface with the quilt's id 2 and a feature with
    // id 2 must all fail. An id used by another type, or by the annotation rather than its
    // element, does not count.
    struct Case {
        int type;
        int id;
        const char* name;  // null: no such item
    } cases[] = {
        {PRO_NOTE, 1, "NOTE_1"},
        {PRO_GTOL, 1, "GTOL_1"},
        {8, 1, "DIMENSION_1"},
        {PRO_NOTE, 2, "NOTE_2"},
        {PRO_GTOL, 2, nullptr},
        {PRO_ANNOTATION_ELEM, 8, "ELEMENT_OF_DIMENSION_1"},
        {PRO_ANNOTATION_ELEM, 7, "ELEMENT_OF_NOTE_1"},  // the first annotation with that element
        {PRO_ANNOTATION_ELEM, 1, nullptr},
        {PRO_SURFACE, 5, "OWN_5"},  // the model's own surface before a quilt's
        {PRO_SURFACE, 6, "QUILT_6"},
        {PRO_SURFACE, 2, nullptr},
        {PRO_AXIS, 1, "AXIS_1"},
        {PRO_CSYS, 1, "CSYS_1"},
        {PRO_FEATURE, 1, "FEATURE_1"},
        {PRO_FEATURE, 2, nullptr},
    };
    for (const Case& c : cases) {
        // The item is built from type, id and the loaded model as its owner.
        ProModelitem item = {c.type, c.id, model};
        ProName name = {};
        ProError status = ProModelitemNameGet(&item, name);
        // A missing item must give PRO_TK_E_NOT_FOUND; its name is not checked.
        if (c.name == nullptr) {
            EXPECT_EQ(status, PRO_TK_E_NOT_FOUND) << c.type << " " << c.id;
            continue;
        }
        ASSERT_EQ(status, PRO_TK_NO_ERROR) << c.type << " " << c.id;
        char text[PRO_NAME_SIZE] = {};
        // The wide name is turned into narrow text so it can be compared with the expected C
        // string.
        StringFromWstring(text, name);
        EXPECT_STREQ(text, c.name) << c.type << " " << c.id;
    }
}

}  // namespace
