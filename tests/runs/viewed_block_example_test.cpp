// The bundled viewed_block example through whole runs: a part with three
// combined states (exploded, on a simplified representation, plain) and
// notes shown in them, one of them without placement. Each note's graphics
// come from the state recorded for it.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

// The example part under EXAMPLES_DIR, shared by both suites below.
const std::string kBlock = std::string(EXAMPLES_DIR) + "/viewed_block.prt";

// The child `value` whose "name" is `name`, or null.
const TiXmlElement* Named(const TiXmlElement* parent, const char* value, const std::string& name)
{
    // A null parent starts the loop at null, so lookups can be chained without checks. Children
    // with tag `value` are scanned in document order and the first whose name matches wins, so
    // with duplicate names the earliest is returned.
    for (const TiXmlElement* child = parent != nullptr ? parent->FirstChildElement(value) : nullptr;
         child != nullptr; child = child->NextSiblingElement(value)) {
        if (AttributeOf(child, "name") == name) {
            return child;
        }
    }
    // Reached when no child matched, including the null-parent case.
    return nullptr;
}

// Parameterized by the -gdtLevel value; both instantiations expect the same text, so the states
// and notes checked here must come out alike at either level.
class ViewedBlockExample : public WholeRunTest, public ::testing::WithParamInterface<const char*> {};
// Plain fixture for the journal test, which runs at one level only.
class ViewedBlockExampleJournal : public WholeRunTest {};

TEST_P(ViewedBlockExample, ListsTheStatesAndTheNotesWithTheirGraphics)
{
    auto result = run.Run(Concat(Arguments({{"-i", kBlock}, {"-o", "viewed_block.stp"}}), {"-gdtLevel", GetParam()}));
    ASSERT_EQ(result.exitCode, 0) << result.translatorErrors;
    TiXmlDocument description = Description("viewed_block.xml");
    // The root's Component named viewed_block is taken; a null result, from a failed parse or a
    // missing element, stops the test, and ErrorDesc then shows TinyXML's parse message.
    const TiXmlElement* component = Named(description.RootElement(), "Component", "viewed_block");
    // Both comparisons below are on the whole printed text, so attribute order and digits matter:
    // the triangle's 0.009 must print as 0.009000000000000001. FINISH_NOTE has two graphics
    // entities under EXPLODED but three, with the triangle, in Notes. DEFAULT's own annotation
    // carries no Graphics, and LIGHTWEIGHT has no matrices but holds its representation's
    // features. LEGACY_NOTE, flat to screen and inactive, has empty Associations and no Graphics,
    // while EXPLODE_NOTE's Note keeps only its text: one entity against the state's two.
    ASSERT_NE(component, nullptr) << description.ErrorDesc();
    // The exploded state writes the graphics it shows at once, and so does
    // the state on the simplified representation, from the model retrieved
    // in it.
    EXPECT_EQ(Printed(component->FirstChildElement("CombinedStates")), R"(<CombinedStates>
  <CombinedState name="EXPLODED" id="1" type="471" ownerName="viewed_block" ownerId="40" ownerType="PART" isExplode="true" isXsec="false" isSimpRep="false" isSuppGeomConstrainedByDetailTree="false" viewMatrix="0.7071 0 -0.7071 0 0 1 0 0 0.7071 0 0.7071 0 0 0 -0.25 1" windowMatrix="1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1" windowCenter="0.5 0.423 0">
    <CombstateAnnotations>
      <Annotation name="FINISH_NOTE" id="2" type="NOTE" ownerName="viewed_block" ownerId="40" ownerType="PART" statusFlag="0" isInactive="0" isShown="1" annotFeatId="10">
        <Graphics numEntities="2" numTexts="1" numLines="1" numOutlines="0" numTriangles="0">
          <Text text="MACHINED FACES" />
          <Line color="0 0 0" p1="0 0 0" p2="0.04 0.02 0" />
        </Graphics>
      </Annotation>
      <Annotation name="EXPLODE_NOTE" id="4" type="NOTE" ownerName="viewed_block" ownerId="40" ownerType="PART" statusFlag="0" isInactive="0" isShown="1">
        <Graphics numEntities="2" numTexts="1" numLines="1" numOutlines="0" numTriangles="0">
          <Text text="SHOWN EXPLODED" />
          <Line p1="0 0 0" p2="0 0.03 0" />
        </Graphics>
      </Annotation>
    </CombstateAnnotations>
  </CombinedState>
  <CombinedState name="LIGHTWEIGHT" id="2" type="471" ownerName="viewed_block" ownerId="40" ownerType="PART" isExplode="false" isXsec="false" isSimpRep="true" isSuppGeomConstrainedByDetailTree="false">
    <SimpRep name="LIGHTWEIGHT" id="5" type="SIMP_REP" ownerName="viewed_block" ownerId="40" ownerType="PART" simpRepType="PRO_SIMPREP_USER_DEFINED">
      <SolidFeatures>
        <Feature name="BLOCK" id="10" type="FEATURE" ownerName="viewed_block" ownerId="41" ownerType="PART" featureType="PROTRUSION" featureSubType="Extrude" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
      </SolidFeatures>
    </SimpRep>
    <CombstateAnnotations>
      <Annotation name="BORE_NOTE" id="3" type="NOTE" ownerName="viewed_block" ownerId="40" ownerType="PART" statusFlag="0" isInactive="0" isShown="1" annotFeatId="20">
        <Graphics numEntities="2" numTexts="1" numLines="0" numOutlines="1" numTriangles="0">
          <Text text="BORE 12 H7" />
          <Outline color="0 0 1">
            <Points v0="0 0 0" v1="0.004 0 0" v2="0.004 0.006 0" />
            <Points v0="0.006 0 0" v1="0.006 0.006 0" />
          </Outline>
        </Graphics>
      </Annotation>
    </CombstateAnnotations>
  </CombinedState>
  <CombinedState name="DEFAULT" id="3" type="471" ownerName="viewed_block" ownerId="40" ownerType="PART" isExplode="false" isXsec="false" isSimpRep="false" isSuppGeomConstrainedByDetailTree="false" viewMatrix="1 0 0 0 0 1 0 0 0 0 1 0 0 0 -0.2 1" windowMatrix="1.25 0 0 0 0 1.25 0 0 0 0 1.25 0 0 0 0 1" windowCenter="0.5 0.423 0">
    <CombstateAnnotations>
      <Annotation name="FINISH_NOTE" id="2" type="NOTE" ownerName="viewed_block" ownerId="40" ownerType="PART" statusFlag="0" isInactive="0" isShown="1" annotFeatId="10" />
    </CombstateAnnotations>
  </CombinedState>
</CombinedStates>
)");
    // The note without placement is converted first; each note's graphics
    // come from the state recorded for it: FINISH_NOTE's from the plain
    // state, active last, BORE_NOTE's from the simplified representation's
    // model in its own state, activated for it.
    EXPECT_EQ(Printed(component->FirstChildElement("Notes")), R"(<Notes>
  <Note name="LEGACY_NOTE" id="1" type="NOTE" ownerName="viewed_block" ownerId="40" ownerType="PART" numberOfLinesOfText="1" noteText="ALL EDGES BROKEN 0.5" symbolicNoteText="" planeType="ANNOTATIONPLANE_FLATTOSCREEN_BY_SCREENPNT" isInactive="true" isShown="true" textHeight="0.0035">
    <Associations />
  </Note>
  <Note name="FINISH_NOTE" id="2" type="NOTE" ownerName="viewed_block" ownerId="40" ownerType="PART" aeName="AE_FINISH" numberOfLinesOfText="2" noteText="MACHINED FACES&#x0A;Ra 1.6" symbolicNoteText="MACHINED FACES&#x0A;Ra &amp;ROUGHNESS" compPath="" planeType="ANNOTATIONPLANE_REFERENCE" isInactive="false" isShown="true" textHeight="0.005">
    <AnnotationElem name="AE_FINISH" id="201" type="ANNOTATION_ELEM" ownerName="viewed_block" ownerId="40" ownerType="PART">
      <Parameters myStatus="0">
        <Parameter paramName="ROUGHNESS" paramType="PARAM_DOUBLE" paramValue="1.6" />
      </Parameters>
    </AnnotationElem>
    <Associations>
      <Association name="TOP_FACE" id="101" type="SURFACE" ownerName="viewed_block" ownerId="40" ownerType="PART" isDatumPlane="false" />
      <Association name="SIDE_FACE" id="102" type="SURFACE" ownerName="viewed_block" ownerId="40" ownerType="PART" isDatumPlane="false" />
    </Associations>
    <Graphics numEntities="3" numTexts="1" numLines="1" numOutlines="0" numTriangles="1">
      <Text text="MACHINED FACES" />
      <Line color="0 0 0" p1="0 0 0" p2="0.025 0.01 0" />
      <Triangle color="0 0 0" p1="0.025 0.01 0" p2="0.023 0.009000000000000001 0" p3="0.023 0.011 0" />
    </Graphics>
  </Note>
  <Note name="BORE_NOTE" id="3" type="NOTE" ownerName="viewed_block" ownerId="40" ownerType="PART" aeName="AE_BORE" numberOfLinesOfText="1" noteText="BORE 12 H7" symbolicNoteText="" planeType="ANNOTATIONPLANE_NAMED_VIEW" isInactive="false" isShown="true" textHeight="0.0035" compPath="">
    <AnnotationElem name="AE_BORE" id="202" type="ANNOTATION_ELEM" ownerName="viewed_block" ownerId="40" ownerType="PART">
      <Parameters myStatus="0" />
    </AnnotationElem>
    <Associations>
      <Association name="BORE" id="20" type="FEATURE" ownerName="viewed_block" ownerId="40" ownerType="PART" featureType="HOLE" featureSubType="" />
      <Association name="BORE_FACE" id="103" type="SURFACE" ownerName="viewed_block" ownerId="40" ownerType="PART" isDatumPlane="false" />
    </Associations>
    <Graphics numEntities="2" numTexts="1" numLines="0" numOutlines="1" numTriangles="0">
      <Text text="BORE 12 H7" />
      <Outline color="0 0 1">
        <Points v0="0 0 0" v1="0.004 0 0" v2="0.004 0.006 0" />
        <Points v0="0.006 0 0" v1="0.006 0.006 0" />
      </Outline>
    </Graphics>
  </Note>
  <Note name="EXPLODE_NOTE" id="4" type="NOTE" ownerName="viewed_block" ownerId="40" ownerType="PART" numberOfLinesOfText="1" noteText="SHOWN EXPLODED" symbolicNoteText="" planeType="ANNOTATIONPLANE_REFERENCE" isInactive="false" isShown="true" textHeight="0.0035">
    <Associations />
    <Graphics numEntities="1" numTexts="1" numLines="0" numOutlines="0" numTriangles="0">
      <Text text="SHOWN EXPLODED" />
    </Graphics>
  </Note>
</Notes>
)");
}

TEST_F(ViewedBlockExampleJournal, TheLegacyNoteIsAddedTwiceToTheActiveStateAndTheRepStateActivatedOnce)
{
    // Only DisplayedInViews is used here, so the journal sequence is fixed for that level alone.
    auto result =
        run.Run(Concat(Arguments({{"-i", kBlock}, {"-o", "viewed_block.stp"}}), {"-gdtLevel", "DisplayedInViews"}));
    ASSERT_EQ(result.exitCode, 0) << result.translatorErrors;
    // Journal lines that change a combined state or a note's display, kept in journal order.
    std::vector<std::string> changes;
    for (const auto& line : run.Journal()) {
        // No prefix is the start of another, so each line is pushed at most once.
        for (const char* prefix : {"ProCombstateActivate", "ProCombstateAnnotationsAdd", "ProNoteDisplay"}) {
            // rfind from position 0 can only match at the start of the line, which is the usual
            // starts-with idiom.
            if (line.rfind(prefix, 0) == 0) {
                changes.push_back(line);
            }
        }
    }
    // The states are walked first: DEFAULT, EXPLODED twice, LIGHTWEIGHT, then back to DEFAULT.
    // Only after that do ProNoteDisplay and ProCombstateAnnotationsAdd alternate twice on DEFAULT,
    // with the adds differing only in their last field, 0 then 1. LIGHTWEIGHT is activated once
    // more at the very end.
    EXPECT_EQ(changes, (std::vector<std::string>{
                           "ProCombstateActivate viewed_block DEFAULT",
                           "ProCombstateActivate viewed_block EXPLODED",
                           "ProCombstateActivate viewed_block EXPLODED",
                           "ProCombstateActivate viewed_block LIGHTWEIGHT",
                           "ProCombstateActivate viewed_block DEFAULT",
                           "ProNoteDisplay viewed_block 1 1",
                           "ProCombstateAnnotationsAdd viewed_block DEFAULT 68 1 0",
                           "ProNoteDisplay viewed_block 1 -1",
                           "ProCombstateAnnotationsAdd viewed_block DEFAULT 68 1 1",
                           "ProCombstateActivate viewed_block LIGHTWEIGHT",
                       }));
}

// Both levels run the same description test; Levels prefixes the generated test names.
INSTANTIATE_TEST_SUITE_P(Levels, ViewedBlockExample, ::testing::Values("DisplayedInViews", "All"));

}  // namespace
