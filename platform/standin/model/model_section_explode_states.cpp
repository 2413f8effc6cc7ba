// "explodeStates": the assembly's explode states and where each moves its
// components.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// Each component entry names a component path and the four-by-four transformation the explode
// state gives it.
constexpr KeyReader<ExplodedComponentData> kComponentKeys[] = {
    {"path", [](const JsonNode& v, ExplodedComponentData& c) { c.componentIds = ReadComponentIds(v); }},
    {"exploded", [](const JsonNode& v, ExplodedComponentData& c) { c.exploded = ReadMatrix4(v, "a transformation is four rows of four numbers"); }},
};

// A list of components, or null for components the session cannot read.
void ReadExplodedComponents(const JsonNode& list, ExplodeStateData& state)
{
    // A null list marks the components as unreadable; the loop tests this flag first, so Size is
    // never asked of the null node.
    state.componentsReadable = !list.IsNull();
    for (size_t i = 0; state.componentsReadable && i < list.Size(); ++i) {
        ExplodedComponentData component;
        ReadKeys(list.At(i), kComponentKeys, component);
        state.components.push_back(component);
    }
}

// The "components" key passes the whole state to ReadExplodedComponents, which sets both the
// readable flag and the list.
constexpr KeyReader<ExplodeStateData> kExplodeStateKeys[] = {
    {"id", [](const JsonNode& v, ExplodeStateData& s) { s.id = v.Int(); }},
    {"name", [](const JsonNode& v, ExplodeStateData& s) { ReadItemName(v, s); }},
    {"activatable", [](const JsonNode& v, ExplodeStateData& s) { s.activatable = v.Bool(); }},
    {"components", ReadExplodedComponents},
};

}  // namespace

void ReadExplodeStates(const JsonNode& list, ProMdlObject& model)
{
    // Ids must be above zero and unique among the explode states.
    model.explodeStates =
        ReadItems(list, kExplodeStateKeys, PRO_EXPLD_STATE, "explode state", IdCheck::AboveZeroAndUnique);
}

}  // namespace standin
