// The bundled gearbox example, prepared and described in-process the way a
// translation runs: preparations, product, one Component per model, then
// the occurrences.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/translation_options.h"
#include "platform/standin/model/model_data.h"
#include "tests/support/writer_test.h"
#include "writer/assembly_occurrences.h"
#include "writer/component_description.h"
#include "writer/model_getters.h"
#include "writer/model_preparations.h"
#include "writer/product_structure.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// The fixture adds nothing to WriterTest.
class GearboxExample : public WriterTest {};

TEST_F(GearboxExample, IsPreparedAndDescribed)
{
    ProMdl gearbox = Load("examples/gearbox.asm");
    // Gdt and attribute levels of All, with the simplified rep named no_cover.
    translationOptions.gdtLevel = "All";
    translationOptions.attribLevel = "All";
    translationOptions.simplifiedRepName = "no_cover";
    ActivateSimplifiedRep(gearbox, translationOptions.simplifiedRepName);
    ActivateDefaultView(gearbox);
    Unexplode(gearbox);
    ActivateSimplifiedRep(gearbox, translationOptions.simplifiedRepName);

    DescribeProduct(gearbox);
    // The first described model serves as the top model.
    topModel = describedModels.front();
    for (size_t i = 0; i < describedModels.size(); ++i) {
        // The true flag goes only to the first model, the top one.
        TraverseComponent(describedModels[i], i == 0);
    }
    DescribeAssemblyOccurrences(gearbox);

    std::vector<std::string> children;
    for (const TiXmlElement* e = pmi.FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        // Each child of the document is labelled with its element name, followed by its name
        // attribute when it has one.
        children.push_back(e->ValueStr() + (e->Attribute("name") ? std::string(" ") + e->Attribute("name") : ""));
    }
    EXPECT_THAT(children, ElementsAre("Product", "Component gearbox", "Component housing", "Component shaft",
                                      "Component cover", "AssemblyOccurrences"));
    // After the preparations the gearbox is left in state 2, rep 2 and unexploded.
    EXPECT_EQ(gearbox->activeCombinedStateId, 2);
    EXPECT_EQ(gearbox->activeSimprepId, 2);
    EXPECT_FALSE(gearbox->exploded);
    // The one variant pair maps housing, the key, to shaft, the value.
    ASSERT_EQ(variantFeatureModels.size(), 1u);
    EXPECT_EQ(GetModelName(variantFeatureModels.begin()->first), "housing");
    EXPECT_EQ(GetModelName(variantFeatureModels.begin()->second), "shaft");

    // The third Component is shaft, after gearbox and housing.
    const TiXmlElement* shaft = pmi.FirstChildElement("Component")->NextSiblingElement()->NextSiblingElement();
    EXPECT_EQ(Indented(shaft->FirstChildElement("Parameters")), R"(<Parameters>
  <Parameter paramName="MATERIAL" paramType="PARAM_STRING" paramValue="42CrMo4" />
  <Parameter paramName="DIAMETER" paramType="PARAM_DOUBLE" paramValue="25.4" />
  <Parameter paramName="KEYED" paramType="PARAM_BOOLEAN" paramValue="true" />
  <Parameter paramName="PTC_COMMON_NAME" paramType="PARAM_STRING" paramValue="Shaft 25" />
</Parameters>
)");
    const TiXmlElement* cover = shaft->NextSiblingElement();
    EXPECT_EQ(cover->FirstChildElement()->ValueStr(), "Parameters");
    // The cover's only child is its Parameters.
    EXPECT_EQ(cover->FirstChildElement()->NextSiblingElement(), nullptr);

    // The journal is read as a list of lines.
    std::vector<std::string> journal = Journal();
    EXPECT_TRUE(HasRun(journal, {"ProSimprepActivate gearbox NO_COVER", "ProCombstateActivate gearbox DEFAULT",
                                 "ProAssemblyUnexplode gearbox", "ProSimprepActivate gearbox NO_COVER"}));
    // The placed sub-components are displayed for their annotations, once each.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ProMdlDisplay housing"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ProMdlDisplay shaft"), 1);
    // The cover is never displayed.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ProMdlDisplay cover"), 0);
}

}  // namespace
