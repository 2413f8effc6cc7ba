// "SurfaceFinishes" and "SymbolInstances": their symbol data (variable
// texts, leaders by attachment type, plane type), references, associations
// and the failure roads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "tests/support/writer_test.h"
#include "writer/annotations/surface_finishes.h"
#include "writer/annotations/symbol_instances.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

class DetailSymbols : public WriterTest {
protected:
    // gdtLevel "All" is set for every test, so both writers produce their sections.
    void SetUp() override
    {
        WriterTest::SetUp();
        translationOptions.gdtLevel = "All";
    }

    const TiXmlElement* Instance(const char* name) const
    {
        // Looks up a SymbolInstance by its name attribute within the written SymbolInstances
        // section.
        return ItemNamed(Written("SymbolInstances"), "SymbolInstance", name);
    }

    // The ids of an element's associations, in order.
    static std::vector<std::string> AssociationIds(const TiXmlElement* item)
    {
        // A missing Associations child gives an empty list; otherwise each child's id is read in
        // document order.
        std::vector<std::string> ids;
        const TiXmlElement* associations = item->FirstChildElement("Associations");
        for (const TiXmlElement* a = associations == nullptr ? nullptr : associations->FirstChildElement();
             a != nullptr; a = a->NextSiblingElement()) {
            ids.push_back(a->Attribute("id"));
        }
        return ids;
    }
};

TEST_F(DetailSymbols, ASurfaceFinishWithItsSymbolAndReferences)
{
    // The finish gets its roughness variable text, a text height of 2, and TOP and SIDE from its
    // references.
    WriteSurfaceFinishes(Load("symbols/symbols.prt"));
    EXPECT_EQ(Indented(Written("SurfaceFinishes")), R"(<SurfaceFinishes>
  <SurfaceFinish name="FINISH_RA" id="1" type="SURF_FIN" ownerName="symbols" ownerId="42" ownerType="PART" compPath="" planeType="ANNOTATIONPLANE_NAMED_VIEW" textHeight="2">
    <VariableTexts>
      <VariableText key="roughness_height" value="3.2" />
    </VariableTexts>
    <Associations>
      <Association name="TOP" id="7" type="SURFACE" ownerName="symbols" ownerId="42" ownerType="PART" isDatumPlane="false" />
      <Association name="SIDE" id="8" type="SURFACE" ownerName="symbols" ownerId="42" ownerType="PART" isDatumPlane="false" />
    </Associations>
  </SurfaceFinish>
</SurfaceFinishes>
)");
}

TEST_F(DetailSymbols, OnlyLeadersOfAttachmentTypesTwoAndFourGiveReferences)
{
    // LEADERS keeps only SIDE and BACK, the leaders whose attachment type is 2 or 4; any other
    // leader adds no association.
    WriteSymbolInstances(Load("symbols/symbols.prt"));
    EXPECT_EQ(Indented(Instance("LEADERS")), R"(<SymbolInstance name="LEADERS" id="1" type="SYMBOL_INSTANCE" ownerName="symbols" ownerId="42" ownerType="PART" compPath="" planeType="ANNOTATIONPLANE_REFERENCE" textHeight="2">
  <VariableTexts>
    <VariableText key="A" value="1" />
    <VariableText key="B" value="2" />
  </VariableTexts>
  <Associations>
    <Association name="SIDE" id="8" type="SURFACE" ownerName="symbols" ownerId="42" ownerType="PART" isDatumPlane="false" />
    <Association name="BACK" id="10" type="SURFACE" ownerName="symbols" ownerId="42" ownerType="PART" isDatumPlane="false" />
  </Associations>
</SymbolInstance>
)");
    // Checks the association order on its own, apart from the full text above.
    EXPECT_THAT(AssociationIds(Instance("LEADERS")), ElementsAre("8", "10"));
}

TEST_F(DetailSymbols, SymbolsWithoutTextsOrWithoutData)
{
    WriteSymbolInstances(Load("symbols/symbols.prt"));
    // NO_TEXTS writes empty VariableTexts and Associations; neither symbol has planeType or
    // textHeight, and both carry textHeightStatus -4 instead.
    EXPECT_EQ(Indented(Instance("NO_TEXTS")), R"(<SymbolInstance name="NO_TEXTS" id="2" type="SYMBOL_INSTANCE" ownerName="symbols" ownerId="42" ownerType="PART" textHeightStatus="-4">
  <VariableTexts />
  <Associations />
</SymbolInstance>
)");
    // NO_DATA writes no VariableTexts element at all, only an empty Associations.
    EXPECT_EQ(Indented(Instance("NO_DATA")), R"(<SymbolInstance name="NO_DATA" id="3" type="SYMBOL_INSTANCE" ownerName="symbols" ownerId="42" ownerType="PART" textHeightStatus="-4">
  <Associations />
</SymbolInstance>
)");
    // Only the symbol instance writer opens a scope; the finish writer logs nothing.
    EXPECT_THAT(Records(), ElementsAre("scope", "Traverse SymbolInstances", "endScope"));
}

TEST_F(DetailSymbols, EmptySectionsAreStillWritten)
{
    // This part has no finishes or symbol instances, yet both sections are written as empty
    // elements.
    ProMdl model = Load("set_datum_tags/datum_tags.prt");
    WriteSurfaceFinishes(model);
    WriteSymbolInstances(model);
    EXPECT_EQ(Indented(Written("SurfaceFinishes")), "<SurfaceFinishes />\n");
    EXPECT_EQ(Indented(Written("SymbolInstances")), "<SymbolInstances />\n");
    EXPECT_THAT(Records(), ElementsAre("scope", "Traverse SymbolInstances", "endScope"));
}

TEST_F(DetailSymbols, FailedCallsLeaveOutWhatNeededThem)
{
    // With status -1 nothing is logged: variable texts come out empty, planeType is left out, the
    // second attach read loses id 8 but keeps 10, and the finish keeps only id 7.
    UseSettings(R"({"faults": [{"call": "ProDtlsyminstdataVartextsCollect", "status": -1},
                               {"call": "ProDtlattachGet", "status": -1, "nth": 2},
                               {"call": "ProDtlsyminstdataPlaneGet", "status": -1},
                               {"call": "ProSurffinishReferencesGet", "status": -1}]})");
    ProMdl model = Load("symbols/symbols.prt");
    WriteSymbolInstances(model);
    const TiXmlElement* leaders = Instance("LEADERS");
    EXPECT_EQ(Indented(leaders->FirstChildElement("VariableTexts")), "<VariableTexts />\n");
    EXPECT_EQ(leaders->Attribute("planeType"), nullptr);
    EXPECT_THAT(AssociationIds(leaders), ElementsAre("10"));
    WriteSurfaceFinishes(model);
    EXPECT_THAT(AssociationIds(ItemNamed(Written("SurfaceFinishes"), "SurfaceFinish", "FINISH_RA")),
                ElementsAre("7"));
}

TEST_F(DetailSymbols, ACommunicationErrorEndsTheRunInOrder)
{
    // The CommError is logged inside the scope, and endScope is still recorded as the error leaves
    // the writer.
    UseSettings(R"({"faults": [{"call": "ProDtlattachGet", "status": -11}]})");
    EXPECT_THROW(WriteSymbolInstances(Load("symbols/symbols.prt")), CommError);
    EXPECT_THAT(Records(), ElementsAre("scope", "Traverse SymbolInstances", "4",
                                       "Comm error status= from ProDtlattachGet -11", "endScope"));
}

// A lost session in a checked call ends the run under the call name text of
// that call; the symbol instance visit and the other symbol queries are not
// checked.
TEST_F(DetailSymbols, ACommunicationErrorNamesTheCheckedCall)
{
    struct Case {
        const char* call;
        const char* error;  // empty: the run goes on
    } cases[] = {
        {"ProSolidSurffinishVisit", "Comm error status= from ProSolidSurffinishVisit -11"},
        {"ProSurffinishReferencesGet", "Comm error status= from ProSurffinishReferencesGet -11"},
        {"ProDtlsyminstdataVartextsCollect", "Comm error status= from ProDtlsyminstdataVartextsCollect -11"},
        {"ProDtlattachGet", "Comm error status= from ProDtlattachGet -11"},
        {"ProSolidDtlsyminstVisit", ""},
        {"ProSurffinishDataGet", ""},
        {"ProDtlsyminstDataGet", ""},
        {"ProDtlvartextDataGet", ""},
        {"ProDtlsyminstdataLeadersCollect", ""},
        {"ProDtlsyminstdataPlaneGet", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The model is loaded inside the lambda, so each case starts from a fresh load while its
        // call is made to fail.
        std::string error = CommErrorWhen(c.call, [&] {
            ProMdl model = Load("symbols/symbols.prt");
            WriteSurfaceFinishes(model);
            WriteSymbolInstances(model);
        });
        // An empty result means the writers finish even though that call failed.
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
