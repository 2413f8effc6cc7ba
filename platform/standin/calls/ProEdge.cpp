// Edges: type, neighbouring faces and tessellation.
#include "ProEdge.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/session/session.h"

namespace {

// Reads an edge handle as its EdgeData. Every caller below checks the handle for null first.
const EdgeData* EdgeOf(ProEdge edge) { return standin::DataOf<EdgeData>(edge); }

// The face of that id in the edge's model; none for 0 or an unknown id.
ProSurface FaceOf(const EdgeData& edge, int id)
{
    GeomitemData* face = standin::FindGeomitem(edge.owner, PRO_SURFACE, id);
    // The cast to SurfaceData rests on the lookup having been made for PRO_SURFACE.
    return face == nullptr ? nullptr : standin::HandleOf<ProSurface>(static_cast<SurfaceData*>(face));
}

}  // namespace

ProError ProGeomitemToEdge(const ProGeomitem* item, ProEdge* edge)
{
    STANDIN_CALL("ProGeomitemToEdge");
    return standin::ConvertGeomitem<EdgeData>(item, PRO_EDGE, edge);
}

ProError ProEdgeTypeGet(ProEdge edge, int* type)
{
    STANDIN_CALL("ProEdgeTypeGet");
    if (edge == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = EdgeOf(edge)->edgeType;
    return PRO_TK_NO_ERROR;
}

// The stand-in keeps no chains of edges: both neighbouring edges are none.
ProError ProEdgeNeighborsGet(ProEdge edge, ProEdge* previous, ProEdge* next, ProSurface* face1, ProSurface* face2)
{
    STANDIN_CALL("ProEdgeNeighborsGet");
    if (edge == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const EdgeData& data = *EdgeOf(edge);
    // Every output other than edge is optional and is written only when given.
    if (previous != nullptr) {
        *previous = nullptr;
    }
    if (next != nullptr) {
        *next = nullptr;
    }
    // The face ids come from the edge data. An id with no surface in the model, such as 0, gives a
    // null face.
    if (face1 != nullptr) {
        *face1 = FaceOf(data, data.face1);
    }
    if (face2 != nullptr) {
        *face2 = FaceOf(data, data.face2);
    }
    return PRO_TK_NO_ERROR;
}

ProError ProEdgeTessellationGet(ProEdge edge, ProPoint3d** points, ProSurface** surfaces, double** parameters,
                                int* count)
{
    STANDIN_CALL("ProEdgeTessellationGet");
    if (edge == nullptr || points == nullptr || count == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Surfaces and parameters are not kept, so they are set to null rather than left unwritten.
    if (surfaces != nullptr) {
        *surfaces = nullptr;
    }
    if (parameters != nullptr) {
        *parameters = nullptr;
    }
    const EdgeData& data = *EdgeOf(edge);
    *points = static_cast<ProPoint3d*>(standin::NewArray(data.points));
    *count = static_cast<int>(data.points.size());
    return PRO_TK_NO_ERROR;
}
