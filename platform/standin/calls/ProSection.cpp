// Sketch sections of features: copies, locations, entities and their
// evaluation.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "ProArray.h"
#include "ProSection.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

// A copy of one section, with the entity records handed out so far.
struct ProSectionObject {
    // The section is held by value, so the entity index below points into this copy and not into
    // the feature.
    SectionData data;
    // One storage slot big enough for any entity definition; callers read the type through `any`
    // and then the kind-specific member.
    union EntityRecord {
        Pro2dEntdef any;
        Pro2dPointdef point;
        Pro2dLinedef line;
        Pro2dArcdef arc;
        Pro2dTextdef text;
    };
    // Records are keyed by entity id; std::map keeps each element's address across later inserts,
    // so pointers handed out by ProSectionEntityGet stay valid until the section is freed.
    std::map<int, EntityRecord> records;
    // Pointers into data.entities, so that vector must not grow or shrink once the index is built.
    standin::ItemIndex<const SketchEntityData> entities;  // by id, into `data`
};

namespace {

const SketchEntityData* EntityOf(ProSection section, int id)
{
    return section == nullptr ? nullptr : section->entities.Find(id);
}

// The member pointer picks which flag to report, letting the projection and construction queries
// share one lookup and check.
ProError EntityFlag(ProSection section, int id, bool SketchEntityData::*flag, ProBoolean* answer)
{
    const SketchEntityData* data = EntityOf(section, id);
    if (data == nullptr || answer == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *answer = data->*flag ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

void Copy2d(const Point2& from, double* to) { std::copy(from.begin(), from.end(), to); }

ProSectionObject::EntityRecord RecordOf(const SketchEntityData& entity)
{
    ProSectionObject::EntityRecord record;
    // The whole union is zeroed, so bytes beyond the member written below read as zero.
    std::memset(&record, 0, sizeof(record));
    switch (entity.type) {
    case PRO_2D_LINE:
    case PRO_2D_CENTER_LINE:
        Copy2d(entity.end1, record.line.end1);
        Copy2d(entity.end2, record.line.end2);
        break;
    case PRO_2D_ARC:
    case PRO_2D_CIRCLE:
        Copy2d(entity.center, record.arc.center);
        record.arc.start_angle = entity.startAngle;
        record.arc.end_angle = entity.endAngle;
        record.arc.radius = entity.radius;
        break;
    case PRO_2D_TEXT:
        Copy2d(entity.end1, record.text.first_corner);
        Copy2d(entity.end2, record.text.second_corner);
        standin::CopyWide(entity.text, record.text.string, PRO_SECTION_TEXT_SIZE);
        break;
    // Every other kind, points and coordinate systems included, keeps only end1 as its point.
    default: Copy2d(entity.end1, record.point.pnt); break;
    }
    // The type is stored through `any` after the kind-specific fields are filled.
    record.any.type = entity.type;
    return record;
}

// Lines run from end1 to end2, arcs from the start angle to the end angle,
// circles once round; points, coordinate systems and texts stay at end1;
// every other entity runs along its points, one equal step per segment.
Point2 PointAt(const SketchEntityData& entity, double t)
{
    auto between = [t](const Point2& a, const Point2& b) -> Point2 {
        return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t};
    };
    switch (entity.type) {
    case PRO_2D_LINE:
    case PRO_2D_CENTER_LINE: return between(entity.end1, entity.end2);
    case PRO_2D_ARC:
    case PRO_2D_CIRCLE: {
        // A circle ignores endAngle and runs one full turn; for startAngle 0, radius 2 and t 0.25
        // the angle is pi/2, giving center plus (0, 2).
        double end = entity.type == PRO_2D_CIRCLE ? entity.startAngle + 2 * M_PI : entity.endAngle;
        double angle = entity.startAngle + (end - entity.startAngle) * t;
        return {entity.center[0] + entity.radius * std::cos(angle), entity.center[1] + entity.radius * std::sin(angle)};
    }
    case PRO_2D_POINT:
    case PRO_2D_COORD_SYS:
    case PRO_2D_TEXT: return entity.end1;
    default: break;
    }
    // With one point every t gives that point; with none it gives end1.
    if (entity.points.size() < 2) {
        return entity.points.empty() ? entity.end1 : entity.points.front();
    }
    // For 5 points and t 0.6, position is 2.4, segment 2 and local 0.4, so the result lies 40% of
    // the way from points[2] to points[3]; at t 1 position 4 is clamped to segment 3 with local 1,
    // the last point.
    double position = t * static_cast<double>(entity.points.size() - 1);
    size_t segment = std::min(static_cast<size_t>(position), entity.points.size() - 2);
    double local = position - static_cast<double>(segment);
    const Point2& a = entity.points[segment];
    const Point2& b = entity.points[segment + 1];
    return {a[0] + (b[0] - a[0]) * local, a[1] + (b[1] - a[1]) * local};
}

}  // namespace

ProError ProFeatureNumSectionsGet(const ProFeature* feature, int* count)
{
    STANDIN_CALL("ProFeatureNumSectionsGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || count == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *count = static_cast<int>(data->sections.size());
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureSectionCopy(const ProFeature* feature, int index, ProSection* section)
{
    STANDIN_CALL("ProFeatureSectionCopy");
    const FeatureData* data = standin::FeatureOf(feature);
    // The index must lie in 0 to count-1, where count is what ProFeatureNumSectionsGet reports.
    if (data == nullptr || section == nullptr || index < 0 || static_cast<size_t>(index) >= data->sections.size()) {
        return PRO_TK_BAD_INPUTS;
    }
    // The caller owns the new section and gives it back through ProSectionFree; the entity index
    // is built from the copy's own vector, after the copy is in place.
    auto* copy = new ProSectionObject{data->sections[static_cast<size_t>(index)], {}, {}};
    for (const SketchEntityData& entity : copy->data.entities) {
        copy->entities.Add(entity.id, &entity);
    }
    *section = copy;
    return PRO_TK_NO_ERROR;
}

ProError ProSectionFree(ProSection* section)
{
    return standin::ReleaseCall("ProSectionFree", STANDIN_SITE, section, [](ProSection held) {
        delete held;
        return true;
    });
}

ProError ProSectionLocationGet(ProSection section, ProMatrix location)
{
    STANDIN_CALL("ProSectionLocationGet");
    if (section == nullptr || location == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A section without a location gives PRO_TK_GENERAL_ERROR rather than a zero or identity
    // matrix.
    if (!section->data.hasLocation) {
        return PRO_TK_GENERAL_ERROR;
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            location[row][column] = section->data.location[static_cast<size_t>(row)][static_cast<size_t>(column)];
        }
    }
    return PRO_TK_NO_ERROR;
}

ProError ProSectionEntityIdsGet(ProSection section, int** ids, int* count)
{
    STANDIN_CALL("ProSectionEntityIdsGet");
    if (section == nullptr || ids == nullptr || count == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Ids follow the order of the section's entity list.
    std::vector<int> list;
    for (const auto& entity : section->data.entities) {
        list.push_back(entity.id);
    }
    *ids = static_cast<int*>(standin::NewArray(list));
    *count = static_cast<int>(list.size());
    return PRO_TK_NO_ERROR;
}

ProError ProSectionEntityGet(ProSection section, int id, Pro2dEntdef** entity)
{
    STANDIN_CALL("ProSectionEntityGet");
    const SketchEntityData* data = EntityOf(section, id);
    if (data == nullptr || entity == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // emplace keeps an existing record, so asking twice for the same id returns the same record
    // built the first time.
    auto [place, inserted] = section->records.emplace(id, RecordOf(*data));
    *entity = &place->second.any;
    return PRO_TK_NO_ERROR;
}

ProError ProSectionEntityIsProjection(ProSection section, int id, ProBoolean* projected)
{
    STANDIN_CALL("ProSectionEntityIsProjection");
    return EntityFlag(section, id, &SketchEntityData::projected, projected);
}

ProError ProSectionEntityIsConstruction(ProSection section, int id, ProBoolean* construction)
{
    STANDIN_CALL("ProSectionEntityIsConstruction");
    return EntityFlag(section, id, &SketchEntityData::construction, construction);
}

ProError ProSectionEntityEval(ProSection section, int id, double parameter, ProPoint3d point, ProVector derivative1,
                              ProVector derivative2)
{
    STANDIN_CALL("ProSectionEntityEval");
    const SketchEntityData* data = EntityOf(section, id);
    if (data == nullptr || point == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Only the point is computed; z is always 0 and both derivatives, when given, are filled with
    // zeros.
    Point2 at = PointAt(*data, parameter);
    point[0] = at[0];
    point[1] = at[1];
    point[2] = 0.0;
    for (double* derivative : {derivative1, derivative2}) {
        if (derivative != nullptr) {
            std::fill(derivative, derivative + 3, 0.0);
        }
    }
    return PRO_TK_NO_ERROR;
}
