// The bundled sectioned_pump example through a whole run: an assembly whose
// combined states carry a planar cross section and a zone, a simplified
// representation that includes and substitutes, and an explode state, which
// the session keeps active after the run.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run_records.h"
#include "support/translation_run.h"

namespace {

const std::string kPump = std::string(EXAMPLES_DIR) + "/sectioned_pump.asm";

class SectionedPumpExample : public WholeRunTest {};

TEST_F(SectionedPumpExample, EachStateShowsItsReferenceElements)
{
    auto result = run.Run(Arguments({{"-i", kPump}, {"-o", "sectioned_pump.stp"}}));
    ASSERT_EQ(result.exitCode, 0) << result.translatorErrors;
    TiXmlDocument description = Description("sectioned_pump.xml");
    const TiXmlElement* component = description.RootElement()->FirstChildElement("Component");
    ASSERT_NE(component, nullptr);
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
    auto lastExplode = std::find(journal.rbegin(), journal.rend(), "ProAssemblyExplode sectioned_pump");
    ASSERT_NE(lastExplode, journal.rend());
    EXPECT_EQ(*(lastExplode + 1), "ProExpldstateActivate sectioned_pump ROTOR_OUT");
    EXPECT_EQ(std::count(journal.rbegin(), lastExplode, "ProAssemblyUnexplode sectioned_pump"), 0);
}

}  // namespace
