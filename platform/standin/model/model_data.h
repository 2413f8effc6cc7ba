// A model as the stand-in session holds it, read once from its model file.
// Each area of the model adds its records here and its reader to
// model_sections.cpp.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "ProCombstate.h"
#include "ProGeomitem.h"
#include "ProHarness.h"
#include "ProTypes.h"
#include "platform/standin/model/item_index.h"

// What every model item has: features, geometry, annotations, states.
struct ItemData {
    int type = 0;
    int id = 0;
    std::u16string name;
    bool hasName = true;  // false: reading the name fails
    bool hidden = false;
};

enum : int { ITEM_TYPE_FEATURE = PRO_FEATURE, ITEM_TYPE_SURFACE = PRO_SURFACE };
enum : int { ITEM_TYPE_SIMPREP = PRO_SIMP_REP, ITEM_TYPE_COMBINED_STATE = PRO_COMBINED_STATE };
// Annotation kinds besides notes and set datum tags.
enum : int {
    ITEM_TYPE_DIMENSION = 8,
    ITEM_TYPE_REF_DIMENSION = 28,
    ITEM_TYPE_GTOL = 32,
    ITEM_TYPE_SURF_FIN = 42,
    ITEM_TYPE_SYMBOL_INSTANCE = 76,
};
enum : int { ITEM_TYPE_QUILT = PRO_QUILT, ITEM_TYPE_BODY = PRO_BODY, ITEM_TYPE_CABLE = PRO_CABLE };

// A parameter and its value; which value counts depends on `type`.
struct ParameterData {
    std::u16string name;
    int type = 0;
    double realValue = 0.0;
    int intValue = 0;
    bool boolValue = false;
    std::u16string textValue;
    std::u16string unit;
    bool readable = true;  // false: reading the value fails
};

using Matrix4 = std::array<std::array<double, 4>, 4>;

using Point3 = std::array<double, 3>;
using Point2 = std::array<double, 2>;

// One geometry item of a feature, named by its item type and id.
struct GeomitemRef {
    int type = 0;
    int id = 0;
    std::string where;  // its place in the model file, for errors found after reading
};

// One entity of a sketch. Lines use `end1`, `end2`; arcs and circles
// `center`, `radius` and the angles (radians); points and coordinate
// systems `end1`; texts the corners `end1`, `end2` and `text`; every other
// type runs along `points`.
struct SketchEntityData {
    int id = 0;
    int type = 0;
    bool projected = false;
    bool construction = false;
    Point2 end1 = {0, 0};
    Point2 end2 = {0, 0};
    Point2 center = {0, 0};
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    std::u16string text;
    std::vector<Point2> points;
};

struct SectionData {
    bool hasLocation = true;  // false: the location cannot be read
    Matrix4 location = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    std::vector<SketchEntityData> entities;  // in id order as the file gives them
};

struct FeatureData : ItemData {
    int typeNumber = 0;        // the feature type the session reports
    std::u16string typeName;   // e.g. "DATUM PLANE"
    std::u16string subtype;    // e.g. "Sketched Curve"
    int status = 0;            // the feature status number
    bool visible = true;
    std::string componentFile;  // a component feature's model, a file beside its owner
    std::vector<ParameterData> parameters;
    // Component features.
    bool placed = true;
    bool hasPlacement = true;  // false: the placement cannot be read
    Matrix4 placement = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    bool bulkItem = false;
    std::u16string modelName;    // empty: the name of componentFile
    std::u16string defaultName;  // the name once the user name is deleted; empty: the name of componentFile
    // Merge features.
    std::string variantModelFile;
    // Supplemental geometry.
    std::vector<GeomitemRef> geomitems;  // in the feature's order
    std::vector<int> copyGeoms;          // a shrinkwrap's copy-geometry features
    bool hasCopyGeoms = true;            // false: asking for them fails
    std::vector<SectionData> sections;   // a sketched feature's sections
};


// One item of a representation's data: the component (ids from the
// representation's model), what the representation does with it and, for a
// substitution, the id of the representation of the component's model that
// stands in for it.
struct SimprepItemData {
    std::vector<int> componentIds;
    int action = 0;
    int substituteId = 0;
};

struct SimprepData : ItemData {
    int repType = 1;
    std::string modelFile;  // what retrieving the model in this representation gives; empty: the model itself
    bool isDefault = false;
    bool hasData = false;  // false: ProSimprepdataGet fails
    int defaultAction = 0;
    std::vector<SimprepItemData> items;
};

struct UnitSystemData {
    std::u16string length = u"mm";
    bool hasLength = true;
    std::u16string mass = u"kg";
    bool hasMass = true;
};

// The colour an occurrence shows, by its component path from this assembly.
struct OccurrenceColorData {
    std::vector<int> componentIds;
    std::array<double, 3> color = {};
};

// Vertices and normals in model units, one normal per vertex; triangles as
// three vertex indices counted from 0.
struct TessellationData {
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::array<double, 3>> normals;
    std::vector<std::array<int, 3>> facets;
};

// An analytic surface that the session tessellates afresh from the chord
// height and angle control it is handed. Lengths in model units, angles in
// degrees.
enum class ShapeKind { None, Rectangle, Cylinder, SpherePatch };

struct ShapeData {
    ShapeKind kind = ShapeKind::None;
    std::array<double, 3> origin = {};  // the rectangle's corner, the cylinder's base centre, the sphere's centre
    std::array<double, 3> u = {};       // the rectangle's two edges from its corner
    std::array<double, 3> v = {};
    double radius = 0.0;
    double height = 0.0;          // the cylinder's, along z
    double sweep = 360.0;         // around z, from the x axis
    double latitudeFrom = -90.0;  // the sphere patch's band
    double latitudeTo = 90.0;
};

// A mesh as a model file gives it: listed, or an analytic shape.
struct MeshData {
    TessellationData tessellation;
    ShapeData shape;
};

struct GeomitemData : ItemData {
    bool inactive = false;
};

struct SurfaceData : GeomitemData, MeshData {
    // Geometry: the surface type and, for the framed types, the frame its
    // data holds; whether it is the plane of a datum plane feature.
    int surfaceType = 34;
    std::array<double, 3> origin = {0, 0, 0};
    std::array<double, 3> e1 = {1, 0, 0};
    std::array<double, 3> e2 = {0, 1, 0};
    std::array<double, 3> e3 = {0, 0, 1};
    bool isDatumPlane = false;
    // Colours.
    bool hasAppearance = false;
    std::array<double, 3> appearance = {};
    int appearanceFailure = PRO_TK_E_NOT_FOUND;  // what reading a missing appearance gives
    bool hasVisibleAppearance = false;           // the colour it shows in its model as the top model
    std::array<double, 3> visibleAppearance = {};
    int bodyId = 0;  // 0: the surface belongs to no body the session can tell
};

// A component path as a model file names it: the root model's file beside
// the model, and the component feature ids from it down.
struct PathData {
    std::string rootFile;
    std::vector<int> componentIds;
};

// One instance of a family table: the model file it retrieves to (in the
// generic's folder), or the status with which retrieving it fails.
struct FamilyInstanceData {
    std::u16string name;
    std::string file;
    int failure = 0;
};

// Supplemental geometry: the geometry items that features own (surfaces
// above), the sketches of sketched features and the layers.

struct AxisData : GeomitemData {
    Point3 end1 = {0, 0, 0};
    Point3 end2 = {0, 0, 0};
};

struct CsysData : GeomitemData {
    Point3 origin = {0, 0, 0};
    Point3 x = {1, 0, 0};
    Point3 y = {0, 1, 0};
    Point3 z = {0, 0, 1};
};

struct PointData : GeomitemData {
    Point3 point = {0, 0, 0};
};

struct CurveData : GeomitemData {
    int curveType = 0;
    int colorType = 1;
    int lineStyle = 0;
    bool hasLength = true;  // false: the length cannot be evaluated
    double length = 0.0;    // read, or the polyline's own length
    std::vector<Point3> points;
};

struct EdgeData : GeomitemData {
    ProMdlObject* owner = nullptr;  // the model whose surfaces are its faces
    int edgeType = 0;
    int face1 = 0;  // surface ids; 0 for no face on that side
    int face2 = 0;
    std::vector<Point3> points;
};

// Its surfaces are surfaces of the model too, found by their ids.
struct QuiltData : GeomitemData {
    bool backupGeometry = false;
    std::vector<SurfaceData> surfaces;
};

// An item of a layer or a layer state, owned by the model that lists it (or
// by the model in `modelFile` beside it), or reached through a component
// path from a root model.
struct LayerItemData {
    int type = 0;
    int id = 0;
    std::string modelFile;  // empty: the listing model
    bool throughPath = false;
    PathData path;
};

struct LayerData : ItemData {
    int display = 1;
    bool itemsReadable = true;  // false: reading the items fails
    std::vector<LayerItemData> items;
};

// Annotations: the items they refer to, their graphics per combined state,
// and the text and placement of notes.

// A selection as a model file names it: an item of a model (the annotation's
// own model, or the file `modelFile` beside it) and the component path it is
// reached through.
struct SelectionData {
    bool hasItem = true;  // false: ProSelectionModelitemGet fails
    int type = 0;
    int id = 0;
    std::string modelFile;
    bool hasPath = true;  // false: ProSelectionAsmcomppathGet fails
    PathData path;        // no root: the item's own model
};

// One reference of an annotation element: kind 0 a single selection, kind 2 a
// surface collection.
struct AnnotationReferenceData {
    int kind = 0;
    SelectionData selection;
    std::vector<SelectionData> surfaces;
    int count = -1;  // what regenerating the collection reports; -1: the number of surfaces
};

struct AnnotationElementData : ItemData {
    bool primary = true;  // false: only ProAnnotationElementOrSAElementGet finds it
    int featureId = 0;    // 0: ProAnnotationelemFeatureGet fails
    std::vector<ParameterData> parameters;
    bool hasReferences = true;  // false: collecting them fails with -4
    std::vector<AnnotationReferenceData> references;
};

// A graphic entity: 0 text, 1 line (two points), 2 triangle (three points),
// 3 text outline (polylines); any other type has no data.
struct GraphicEntityData {
    int type = 0;
    std::u16string text;
    std::vector<Point3> points;  // NaN for a coordinate the model file gives as null
    bool hasOutline = true;      // false: ProGraphicentityTextOutlineGet fails
    std::vector<std::vector<Point3>> polylines;
    bool hasColor = false;  // false: a colour that is not RGB
    Point3 color = {};
};

// What an annotation shows while one combined state is active (`stateId`;
// 0: whatever state is active).
struct GraphicsData {
    int stateId = 0;
    std::vector<GraphicEntityData> entities;
};

struct NotePlacementData {
    std::vector<SelectionData> leaders;
    bool hasPlane = true;  // false: ProNoteAttachPlaneGet fails
    int planeType = 0;     // as the model file gives it
    int planeId = 0;       // the plane's item id: its place in the model's annotationPlaneTypes, from 1
};

struct NoteData {
    std::vector<std::u16string> lines;
    std::vector<std::u16string> symbolicLines;
    bool placed = false;  // false: ProNotePlacementGet fails
    NotePlacementData placement;
    // One per line; a line without an envelope fails ProNoteLineEnvelopeGet.
    std::vector<std::vector<Point3>> envelopes;
};

// Set datum tags, dimensions and detail symbols (surface finishes and
// symbol instances).
struct SetDatumTagData {
    bool hasAttachment = false;  // false: ProSetdatumtagAttachmentGet fails with -4
    SelectionData attachment;
    bool hasReference = false;  // false: ProSetdatumtagReferenceGet fails with -4
    int referenceType = 0;      // an item of the tag's own model
    int referenceId = 0;
    bool hasPlane = false;  // false: ProSetdatumtagPlaneGet fails with -4
    int planeType = 0;
    int planeId = 0;  // the plane's item id: its place in the model's annotationPlaneTypes, from 1
    bool needsConversion = false;
    bool hasLabel = false;  // false: ProSetdatumtagLabelGet fails with -4
    std::u16string label;
    bool hasReferences = false;  // false: ProSetdatumtagReferencesGet fails with -4
    std::vector<AnnotationReferenceData> references;
};

struct DimensionLocationData {
    Point3 text = {0, 0, 0};
    Point3 arrow1 = {0, 0, 0};
    Point3 arrow2 = {0, 0, 0};
    Point3 witness1 = {0, 0, 0};
    Point3 witness2 = {0, 0, 0};
    bool hasZExtension1 = false;
    Point3 zExtension1 = {0, 0, 0};
    bool hasZExtension2 = false;
    Point3 zExtension2 = {0, 0, 0};
    Point3 normal = {0, 0, 1};
};

struct DimensionData {
    int dimensionType = 9;
    int decimals = 2;
    bool hasToleranceDecimals = false;  // false: ProDimensionTolerancedecimalsGet fails with -4
    int toleranceDecimals = 0;
    double nominalValue = 0.0;
    bool hasDisplayedValue = false;  // false: the displayed value is the nominal one
    double displayedValue = 0.0;
    int toleranceType = 1;
    double upperTolerance = 0.0;
    double lowerTolerance = 0.0;
    bool driving = false, baseline = false, ordinate = false, inspection = false, fractional = false,
         reldriven = false;
    std::vector<std::u16string> lines;
    std::vector<std::array<SelectionData, 2>> attachments;
    std::array<std::vector<AnnotationReferenceData>, 3> additionalReferences;
    bool hasLocation = false;  // false: ProDimensionLocationGet fails with -4
    DimensionLocationData location;
    int ownerFeatureId = 0;  // 0: ProDimensionOwnerfeatureGet fails with -4
};

// A leader of a symbol: its attachment type and what it points at.
struct SymbolLeaderData {
    int attachType = 0;
    SelectionData selection;
};

struct SymbolData {
    std::vector<std::array<std::u16string, 2>> variableTexts;  // prompt and value
    std::vector<SymbolLeaderData> leaders;
    bool hasPlane = false;  // false: ProDtlsyminstdataPlaneGet fails with -4
    int planeType = 0;
    int planeId = 0;
};

// Geometric tolerances.

// A leader of a tolerance; `readable` false makes ProGtolleaderGet fail.
struct GtolLeaderData {
    int type = 0;
    bool readable = true;
    SelectionData selection;
};

// A datum reference at one position; `readable` false makes
// ProGtoldatumrefGet fail.
struct GtolDatumRefData {
    bool readable = true;
    bool hasBasic = false;
    SelectionData basic;
    int basicCondition = 0;
    bool hasCompound = false;
    SelectionData compound;
    int compoundCondition = 0;
};

// The tolerance's record under the older interface. A part without a `has`
// flag set makes its getter fail with -4.
struct GtolRecordData {
    bool hasReference = false;
    int referenceType = 0;
    SelectionData reference;
    bool hasPlacement = false;
    int placementType = 0;
    int dimensionId = 0;
    int placementGtolId = 0;
    std::vector<GtolLeaderData> leaders;
    bool hasDatumRefs = true;
    bool hasDatumRef[3] = {false, false, false};
    GtolDatumRefData datumRefs[3];
    int composite = 0;
    double compositeValue = 0.0;
    int overall = 0;
    double overallValue = 0.0;
    int perUnit = 0;
    double valuePerUnit = 0.0;
    double unitAreaOrLength = 0.0;
    int materialCondition = 0;
    int statisticTolerance = 0;
    int diameter = 0;
    int freeState = 0;
    int tangentPlane = 0;
    bool hasProjectedZone = false;
    int projectedZone = 0;
    int zoneHeightFlag = 0;
    double zoneHeight = 0.0;
    int profileBoundary = 0;
    int profileOutside = 0;
};

// A text of a tolerance that may be absent (a null entry or output).
struct OptionalText {
    bool present = false;
    std::u16string text;
};

struct GtolData {
    int type = 0;
    std::string topModelFile;  // empty: the tolerance's own model
    bool hasRecord = true;     // false: ProGtolDataGet fails
    GtolRecordData record;
    bool hasAttach = true;  // false: ProGtolAttachGet fails
    std::vector<GtolLeaderData> attachLeaders;
    bool hasRows = false;  // false: ProGtolCompositeGet fails
    std::vector<OptionalText> rowValues, rowPrimaries, rowSecondaries, rowTertiaries;
    bool hasValue = false;  // false: ProGtolValueStringGet fails
    std::u16string value;
    bool hasDatums = false;  // false: ProGtolDatumReferencesGet fails
    OptionalText datums[3];
    int allAround = 0;
    int allOver = 0;
    int boundary = 0;
    int unilateral = 0;
    int outside = 0;
    // One per line; a line without an envelope fails ProGtolLineEnvelopeGet.
    std::vector<std::vector<Point3>> envelopes;
    std::vector<Point3> rightTextEnvelope;  // empty: the call fails
    bool hasReferences = true;              // false: ProGtolReferencesGet fails
    std::vector<SelectionData> references;
};

struct AnnotationData : ItemData {
    bool inactive = false;
    bool shown = true;
    bool hasElement = false;
    AnnotationElementData element;
    bool hasTextHeight = false;  // false: ProTextStyleHeightGet fails
    double textHeight = 0.0;
    std::vector<GraphicsData> graphics;
    NoteData note;  // notes only
    SetDatumTagData setDatumTag;  // set datum tags only
    DimensionData dimension;      // dimensions and reference dimensions only
    bool hasSymbol = false;       // surface finishes and symbol instances; false: no symbol data
    SymbolData symbol;
    std::vector<SelectionData> surfaceFinishReferences;  // surface finishes only
    GtolData gtol;  // geometric tolerances only
};

// An annotation that a combined state lists, with its status value.
struct StateAnnotationData {
    int type = 0;
    int id = 0;
    std::string modelFile;  // empty: the state's own model
    int status = 0;
};

// A reference of a combined state: an item of the state's model.
struct StateReferenceData {
    int type = 0;
    int id = 0;
    bool zone = false;  // a cross section that is a zone
};

struct CombinedStateData : ItemData {
    bool isDefault = false;
    bool defaultTestFails = false;
    std::vector<StateReferenceData> references;
    int clipOption = 0;
    bool explode = false;
    int supplGeomState = 0;
    int explodeStateId = 0;  // the explode state that activating the state makes active; 0 none
    Matrix4 viewMatrix = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    Matrix4 windowMatrix = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    std::vector<StateAnnotationData> annotations;
};

// Cross sections: a planar one lies on the plane surface `planeSurfaceId`
// (0: the section is not planar); a zone has its own planes, each with an
// operation.
struct ZonePlaneData {
    Point3 origin = {0, 0, 0};
    Point3 e1 = {1, 0, 0};
    Point3 e2 = {0, 1, 0};
    Point3 e3 = {0, 0, 1};
    int operation = 0;
};

struct CrossSectionData : ItemData {
    int planeSurfaceId = 0;
    std::string planeWhere;  // its place in the model file
    bool hasFlip = true;  // false: ProXsecFlipGet fails
    int flip = 1;
    bool zoneReadable = true;  // false: ProFeatureZoneGet fails
    std::vector<ZonePlaneData> zonePlanes;
};

// Explode states: the components each moves, by path from this assembly,
// and where each then sits.
struct ExplodedComponentData {
    std::vector<int> componentIds;
    Matrix4 exploded = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
};

struct ExplodeStateData : ItemData {
    bool activatable = true;       // false: ProExpldstateActivate fails
    bool componentsReadable = true;  // false: ProExpldstateExplodedcomponentsGet fails
    std::vector<ExplodedComponentData> components;
};

// Layer states: layers of the model with one display value each (two lists,
// handed out as they stand, so they may differ in length), and the items the
// state hides.
struct LayerStateData : ItemData {
    bool layersReadable = true;  // false: ProLayerstateLayersGet fails
    std::vector<int> layerIds;
    std::vector<int> displays;
    std::vector<LayerItemData> hiddenItems;
    std::string where;  // its place in the model file, for errors found after reading
};

// The quilts and curves an occurrence of a component displays, by its
// component path from this model (empty: the model itself).
struct DisplayedEntitiesData {
    std::vector<int> componentIds;
    std::vector<int> quiltIds;
    std::vector<int> curveIds;
};

// Meshes: bodies that surfaces belong to, and the cables of a harness.
struct BodyData {
    int id = 0;
    bool hasAppearance = false;
    std::array<double, 3> appearance = {};
};

struct CableData : ItemData, MeshData {
    int colorMethod = 0;
    bool hasColor = false;  // false: ProCableColorGet fails
    std::array<double, 3> color = {};
    bool hasAppearance = false;
    std::array<double, 3> appearance = {};
    int tessellationFailure = 0;  // non-zero: ProCableTessellationGet fails with it
};

// The records of a model's lists by id (item type and id where a list holds
// several types), made by IndexModelItems once the model file is read.
struct ItemIndexes {
    standin::ItemIndex<FeatureData> features;
    standin::ItemIndex<SurfaceData> surfaces;
    standin::ItemIndex<SurfaceData> quiltSurfaces;  // in the order of the quilts
    standin::ItemIndex<SimprepData> simplifiedReps;
    standin::ItemIndex<CombinedStateData> combinedStates;
    standin::ItemIndex<StateReferenceData, std::uint64_t> stateReferences;  // of all states, in their order
    standin::ItemIndex<AnnotationData, std::uint64_t> annotations;
    standin::ItemIndex<AnnotationData> annotationsByElement;
    standin::ItemIndex<AxisData> axes;
    standin::ItemIndex<CsysData> csys;
    standin::ItemIndex<PointData> points;
    standin::ItemIndex<CurveData> curves;
    standin::ItemIndex<EdgeData> edges;
    standin::ItemIndex<QuiltData> quilts;
    standin::ItemIndex<LayerData> layers;
    standin::ItemIndex<CrossSectionData> crossSections;
    standin::ItemIndex<ExplodeStateData> explodeStates;
    standin::ItemIndex<BodyData> bodies;
    standin::ItemIndex<CableData> cables;
    standin::ItemIndex<LayerStateData> layerStates;
    // What the model lists for occurrences, by component path.
    standin::ItemIndex<const OccurrenceColorData, std::string> occurrenceColors;
    standin::ItemIndex<const DisplayedEntitiesData, std::string> displayedEntities;
    // The components each explode state moves, by component path.
    std::unordered_map<const ExplodeStateData*, standin::ItemIndex<const ExplodedComponentData, std::string>>
        explodedComponents;
    // Each list of parameters (the model's, a feature's, an element's) by name.
    std::unordered_map<const std::vector<ParameterData>*, standin::ItemIndex<const ParameterData, std::u16string>>
        parameters;
};

struct ProMdlObject {
    std::filesystem::path file;
    std::u16string name;  // the file name without its ending
    int type = PRO_MDL_PART;
    int id = 0;
    bool displayed = false;
    bool erased = false;
    std::vector<FeatureData> features;  // in visit order
    std::vector<SurfaceData> surfaces;
    int variantFeatureFlag = 0;  // what ProMdlIsVariantfeatMdl reports
    bool hasVariantFeaturePath = false;
    PathData variantFeaturePath;
    std::vector<FamilyInstanceData> familyTable;  // in visit order
    ItemData self;  // the model as a model item, kept in step with type, id and name at load
    UnitSystemData units;
    bool hasAppearance = false;
    std::array<double, 3> appearance = {};
    std::vector<OccurrenceColorData> occurrenceColors;
    bool hasCommonName = false;
    std::u16string commonName;
    std::vector<ParameterData> parameters;
    std::vector<CombinedStateData> combinedStates;
    std::vector<SimprepData> simplifiedReps;
    std::string defaultEnvelopeRepFile;  // empty: retrieving the default envelope fails
    std::vector<AnnotationData> annotations;
    bool hasDefaultTextHeight = false;  // false: ProSolidDefaulttextheightGet fails
    double defaultTextHeight = 0.0;
    int activeExplodeStateId = 0;  // 0: none
    // The type of each annotation plane (item id i + 1), those of the model
    // file first, then those made in the session.
    std::vector<int> annotationPlaneTypes;

    // Supplemental geometry: items of features, by kind, and layers.
    std::vector<AxisData> axes;
    std::vector<CsysData> csys;
    std::vector<PointData> points;
    std::vector<CurveData> curves;
    std::vector<EdgeData> edges;
    std::vector<QuiltData> quilts;
    std::vector<LayerData> layers;  // in the model's order

    // Cross sections.
    std::vector<CrossSectionData> crossSections;

    // Explode states.
    std::vector<ExplodeStateData> explodeStates;

    // What the session changes, never saved.
    int activeCombinedStateId = -1;
    int activeSimprepId = -1;
    bool exploded = false;

    // Meshes: bodies and, for a harness, its cables.
    std::vector<BodyData> bodies;
    bool isHarness = false;  // a model with a "cables" key
    std::vector<CableData> cables;
    int harnessTessellationFailure = 0;
    std::vector<std::string> harnessFiles;  // the assembly's harnesses, files beside it

    // Layer states, and what occurrences display.
    std::vector<LayerStateData> layerStates;
    std::vector<DisplayedEntitiesData> displayedEntities;

    ItemIndexes indexes;
};
