// Vertices, normals and facets of a tessellation, as new toolkit arrays.
#include "arrays.h"
#include "session.h"
#include "tessellations.h"

namespace {
template <typename Element, typename Source>
ProError HandOut(const std::vector<Source>& source, Element** array)
{
    static_assert(sizeof(Element) == sizeof(Source), "the array elements keep the toolkit layout");
    *array = static_cast<Element*>(standin::NewArray(source.data(), static_cast<int>(source.size()), sizeof(Element)));
    return PRO_TK_NO_ERROR;
}
}  // namespace

namespace standin {

ProTessellation NewTessellation(const TessellationData& data) { return new ProTessellationObject{data}; }

}  // namespace standin

ProError ProTessellationVerticesGet(ProTessellation tessellation, ProPoint3d** vertices)
{
    STANDIN_CALL("ProTessellationVerticesGet");
    if (tessellation == nullptr || vertices == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    return HandOut(tessellation->data.vertices, vertices);
}

ProError ProTessellationNormalsGet(ProTessellation tessellation, ProVector** normals)
{
    STANDIN_CALL("ProTessellationNormalsGet");
    if (tessellation == nullptr || normals == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    return HandOut(tessellation->data.normals, normals);
}

ProError ProTessellationFacetsGet(ProTessellation tessellation, ProTriangle** facets)
{
    STANDIN_CALL("ProTessellationFacetsGet");
    if (tessellation == nullptr || facets == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    return HandOut(tessellation->data.facets, facets);
}

ProError ProTessellationFree(ProTessellation* tessellation)
{
    return standin::ReleaseCall("ProTessellationFree", tessellation, [](ProTessellation held) {
        delete held;
        return true;
    });
}
