// The bundled sectioned_pump example through a whole run: an assembly whose
// combined states carry a planar cross section and a zone, a simplified
// representation that includes and substitutes, a layer state that hides
// items of a component, and an explode state, which the session keeps active
// after the run.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

// Every test here translates this bundled assembly.
const std::string kPump = std::string(EXAMPLES_DIR) + "/sectioned_pump.asm";

// Adds nothing to WholeRunTest; the tests use its `run`, its Description and Printed readers, and
// its journal and record helpers.
class SectionedPumpExample : public WholeRunTest {};

TEST_F(SectionedPumpExample, EachStateShowsItsReferenceElements)
{
    // A plain run with no level arguments, so the supplemental geometry level stays at its default
    // and, as the expected text shows, the layer state's VisibleItems comes out empty.
    auto result = run.Run(Arguments({{"-i", kPump}, {"-o", "sectioned_pump.stp"}}));
    // ASSERT rather than EXPECT, so a failed run stops here instead of going on to read a
    // description it may not have written.
    ASSERT_EQ(result.exitCode, 0) << result.translatorErrors;
    TiXmlDocument description = Description("sectioned_pump.xml");
    const TiXmlElement* component = description.RootElement()->FirstChildElement("Component");
    ASSERT_NE(component, nullptr);
    // The whole printed section, compared as one string: the states appear in the order written,
    // not in id order, since EXPLODED (id 3) follows CASING_DATUMS_HIDDEN (id 4). Each compPath
    // keeps its trailing space. The substituted rotor carries its substituting representation with
    // that representation's own features. The casing's visible quilt is listed twice: once under
    // the layer state's VisibleEntities and once under VisibleEntitiesWithQuilts.
    EXPECT_EQ(Printed(component->FirstChildElement("CombinedStates")), R"(<CombinedStates>
  <CombinedState name="SECTIONED" id="1" type="471" ownerName="sectioned_pump" ownerId="60" ownerType="ASSEMBLY" isExplode="false" isXsec="true" isSimpRep="true" isSuppGeomConstrainedByDetailTree="false">
    <XSec clipOpt="VIS_OPT_BACK" isZone="false" origin="0 0 0.02" e1="1 0 0" e2="0 1 0" e3="0 0 1" />
    <XSecZones>
      <XSecZone clipOpt="VIS_OPT_FRONT" operation="0" origin="0 0 0.01" e1="1 0 0" e2="0 1 0" e3="0 0 1" />
      <XSecZone clipOpt="VIS_OPT_FRONT" operation="1" origin="0 0 0.06" e1="1 0 0" e2="0 1 0" e3="0 0 -1" />
    </XSecZones>
    <CombstateAnnotations />
  </CombinedState>
  <CombinedState name="SERVICE" id="2" type="471" ownerName="sectioned_pump" ownerId="60" ownerType="ASSEMBLY" isExplode="false" isXsec="false" isSimpRep="true" isSuppGeomConstrainedByDetailTree="false">
    <SimplifiedRep name="SERVICE_REP" defaultAction="SIMPREP_EXCLUDE">
      <SimplifiedRepItem compPath="11 " compName="pump_casing" action="SIMPREP_INCLUDE" />
      <SimplifiedRepItem compPath="12 " compName="pump_rotor" action="SIMPREP_SUBSTITUTE">
        <SimpRep name="ROTOR_ENVELOPE" id="5" type="SIMP_REP" ownerName="pump_rotor" ownerId="62" ownerType="PART" simpRepType="PRO_SIMPREP_GRAPH_REP">
          <SolidFeatures>
            <Feature name="ROTOR_ENVELOPE_BODY" id="31" type="FEATURE" ownerName="pump_rotor" ownerId="63" ownerType="PART" featureType="PROTRUSION" featureSubType="Extrude" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
          </SolidFeatures>
        </SimpRep>
      </SimplifiedRepItem>
    </SimplifiedRep>
    <CombstateAnnotations />
  </CombinedState>
  <CombinedState name="CASING_DATUMS_HIDDEN" id="4" type="471" ownerName="sectioned_pump" ownerId="60" ownerType="ASSEMBLY" isExplode="false" isXsec="false" isSimpRep="true" isSuppGeomConstrainedByDetailTree="true">
    <LayerState>
      <HiddenItems>
        <HiddenItem type="AXIS" id="201" ownerType="PRO_LAYITEM_FROM_MODEL" ownerName="pump_casing" />
        <HiddenItem type="CURVE" id="601" ownerType="PRO_LAYITEM_FROM_PATH" ownerName="sectioned_pump" compPath="11 " />
      </HiddenItems>
      <VisibleItems />
      <VisibleEntities>
        <VisibleEntity compPath="11 " name="pump_casing" id="61" type="PART" ownerName="pump_casing" ownerId="61" ownerType="PART">
          <VisibleQuilts>
            <VisibleQuilt quiltId="51" />
          </VisibleQuilts>
          <VisibleCurves />
        </VisibleEntity>
        <VisibleEntity compPath="12 " name="pump_rotor" id="62" type="PART" ownerName="pump_rotor" ownerId="62" ownerType="PART">
          <VisibleQuilts />
          <VisibleCurves />
        </VisibleEntity>
      </VisibleEntities>
    </LayerState>
    <CombstateAnnotations />
    <VisibleEntitiesWithQuilts>
      <VisibleEntity compPath="11 " name="pump_casing" id="61" type="PART" ownerName="pump_casing" ownerId="61" ownerType="PART">
        <VisibleQuilt quiltId="51" />
      </VisibleEntity>
    </VisibleEntitiesWithQuilts>
  </CombinedState>
  <CombinedState name="EXPLODED" id="3" type="471" ownerName="sectioned_pump" ownerId="60" ownerType="ASSEMBLY" isExplode="true" isXsec="false" isSimpRep="true" isSuppGeomConstrainedByDetailTree="false">
    <ExplodeState name="ROTOR_OUT">
      <ProAssemblyUnexplode compSize="1">
        <CompPath compPath="12 " transformation="1 0 0 0 0 1 0 0 0 0 1 0 0 0 0.04 1" />
      </ProAssemblyUnexplode>
      <ProAssemblyExplode compSize="1">
        <CompPath compPath="12 " transformation="1 0 0 0 0 1 0 0 0 0 1 0 0 0 0.15 1" />
      </ProAssemblyExplode>
    </ExplodeState>
    <CombstateAnnotations />
  </CombinedState>
</CombinedStates>
)");

    // The explode state stays active, the assembly exploded.
    std::vector<std::string> journal = run.Journal();
    // Searches the journal backwards, so this finds the last explode call on the assembly.
    auto lastExplode = std::find(journal.rbegin(), journal.rend(), "ProAssemblyExplode sectioned_pump");
    ASSERT_NE(lastExplode, journal.rend());
    // On a reverse iterator, +1 steps to the entry just before in journal order, so the activation
    // of ROTOR_OUT must come immediately before that last explode.
    EXPECT_EQ(*(lastExplode + 1), "ProExpldstateActivate sectioned_pump ROTOR_OUT");
    // The range from rbegin up to the last explode holds only later entries, so a zero count means
    // nothing unexploded the assembly afterwards and it stays exploded when the run ends.
    EXPECT_EQ(std::count(journal.rbegin(), lastExplode, "ProAssemblyUnexplode sectioned_pump"), 0);
}

TEST_F(SectionedPumpExample, WithSupplementalGeometryTheLayerStateListsTheVisibleDatums)
{
    // Only this level fills the layer state's VisibleItems; without it the list is empty, as the
    // first test shows.
    auto result = run.Run(
        Concat(Arguments({{"-i", kPump}, {"-o", "sectioned_pump.stp"}}), {"-suppGeomLevel", "All"}));
    ASSERT_EQ(result.exitCode, 0) << result.translatorErrors;
    TiXmlDocument description = Description("sectioned_pump.xml");
    // The handle chain yields null instead of failing if any step is missing. ChildElement's index
    // counts from zero, so 2 picks the third CombinedState, which is CASING_DATUMS_HIDDEN in the
    // order the first test shows.
    const TiXmlElement* visibleItems = TiXmlHandle(description.RootElement())
                                           .FirstChild("Component")
                                           .FirstChild("CombinedStates")
                                           .ChildElement("CombinedState", 2)
                                           .FirstChild("LayerState")
                                           .FirstChild("VisibleItems")
                                           .ToElement();
    // The axis on the displayed layer, the point on no layer and the hole
    // whose axis is on a normal layer, then that axis; not the coordinate
    // system on the blanked layer.
    const std::string owner = R"(ownerName="sectioned_pump" ownerId="60" ownerType="ASSEMBLY")";
    // The items come in the order the comment above gives, each with the assembly as owner spliced
    // in from `owner`.
    EXPECT_EQ(Printed(visibleItems), R"(<VisibleItems>
  <VisibleItem name="A_PUMP" id="13" type="FEATURE" )" + owner + R"( featureType="DATUM AXIS" featureSubType="" />
  <VisibleItem name="PNT_DRAIN" id="15" type="FEATURE" )" + owner + R"( featureType="DATUM POINT" featureSubType="" />
  <VisibleItem name="DRAIN_HOLE" id="16" type="FEATURE" )" + owner + R"( featureType="HOLE" featureSubType="" />
  <VisibleItem name="A_DRAIN" id="302" type="AXIS" )" + owner + R"( />
</VisibleItems>
)");
}

TEST_F(SectionedPumpExample, ALostSessionWhileReadingTheLayerStateEndsTheRunInOrder)
{
    // Makes ProLayerstateLayersGet return status -11, standing for a lost session, while the layer
    // state is being read.
    run.SessionSettings(R"({"faults": [{"call": "ProLayerstateLayersGet", "status": -11}]})");
    auto result = run.Run(Arguments({{"-i", kPump}, {"-o", "sectioned_pump.stp"}}));
    // The run exits with the very status the faulted call returned.
    EXPECT_EQ(result.exitCode, -11);
    // The records must end with the scope for the state being read, the error message naming the
    // call and its status, then four endScope lines closing every open scope, and only then the
    // exit handler's output.
    std::string end = "scope\nGet CombinedStateCASING_DATUMS_HIDDEN\n" +
                      Message(4, "Comm error status= from ProLayerstateLayersGet -11") +
                      "endScope\nendScope\nendScope\nendScope\n" + kExitHandler;
    EXPECT_TRUE(EndsWith(result.records, end)) << result.records;
    // The fault is followed at once by ProEngineerEnd, so the session is ended with no further
    // calls after the failure.
    EXPECT_EQ(Last(run.Journal(), 2),
              (std::vector<std::string>{"fault ProLayerstateLayersGet -11", "ProEngineerEnd"}));
    // A run that ends on this fault writes no description at all, not even a partial one.
    EXPECT_FALSE(Exists("sectioned_pump.xml"));
}

}  // namespace
