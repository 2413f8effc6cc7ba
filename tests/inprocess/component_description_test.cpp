// "Component": which sections each model gets by level, in their fixed
// order, and the "SolidFeatures" with their "Feature" elements.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "tests/support/writer_test.h"
#include "writer/component_description.h"
#include "writer/feature_description.h"
#include "writer/model_getters.h"
#include "writer/product_structure.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

class ComponentDescription : public WriterTest {
protected:
    // The records between "Traversing component: NAME" and the end of that scope.
    static std::vector<std::string> ScopeOf(const std::vector<std::string>& records, const std::string& name)
    {
        // When the marker record is absent, `start` is the end iterator, the loop never runs and
        // an empty vector comes back, which callers reject with ASSERT_FALSE.
        auto start = std::find(records.begin(), records.end(), name);
        std::vector<std::string> inside;
        int depth = 1;
        // Depth starts at 1 because the marker already sits inside an open "scope". The loop stops
        // right after the matching "endScope" has been pushed, so that record ends the result. For
        // example, "scope", "Traversing component: a", "1", "x", "endScope", "y" gives {"1", "x",
        // "endScope"}.
        for (auto line = start == records.end() ? start : start + 1; line != records.end() && depth > 0; ++line) {
            // A nested "scope" raises the depth and its "endScope" lowers it again, so inner
            // scopes are kept whole and do not end the search early.
            depth += *line == "scope" ? 1 : *line == "endScope" ? -1 : 0;
            inside.push_back(*line);
        }
        return inside;
    }

    // The "Component" written for the model of that name.
    const TiXmlElement* ComponentNamed(const std::string& name) const
    {
        // Only direct "Component" children of `pmi` are searched, and the first one with a
        // matching name wins.
        for (const TiXmlElement* c = pmi.FirstChildElement("Component"); c != nullptr;
             c = c->NextSiblingElement("Component")) {
            // The attribute is checked for null first, because comparing a std::string with a null
            // `const char*` is undefined.
            if (c->Attribute("name") != nullptr && name == c->Attribute("name")) {
                return c;
            }
        }
        // Callers assert the result is not null, so a missing component fails the test instead of
        // being dereferenced.
        return nullptr;
    }
};

// A single level string is put into the GD&T, supplemental-geometry and attribute options at once.
// The case table then checks each rule's answer for the top model, for a model shown in a view and
// for one that is not shown.
TEST_F(ComponentDescription, TheRulesByLevel)
{
    ProMdl shown = Load("component_description/shown.prt");
    ProMdl notShown = Load("component_description/not_shown.prt");
    // Matching is by model name, so "shown" counts as displayed in a view and "not_shown" does
    // not.
    modelsShownInViews = {"shown"};
    // Level names match only when spelled exactly: the lowercase "all" and the empty string select
    // nothing, just like "None".
    struct Case {
        const char* level;
        bool pmi[3];       // top model, other model shown in a view, other model not shown
        bool otherRules[2];  // top model, any other model
    } cases[] = {
        {"All", {true, true, true}, {true, true}},
        {"TopLevel", {true, false, false}, {true, false}},
        {"DisplayedInViews", {true, true, false}, {false, false}},
        {"None", {false, false, false}, {false, false}},
        {"all", {false, false, false}, {false, false}},
        {"", {false, false, false}, {false, false}},
    };
    for (const auto& c : cases) {
        translationOptions.gdtLevel = c.level;
        translationOptions.suppGeomLevel = c.level;
        translationOptions.attribLevel = c.level;
        // The boolean tells the rule whether the model is the top one. `shown` stands in for the
        // top model here, since the top flag alone decides that column.
        EXPECT_EQ(PmiRuleSelects(shown, true), c.pmi[0]) << c.level;
        EXPECT_EQ(PmiRuleSelects(shown, false), c.pmi[1]) << c.level;
        EXPECT_EQ(PmiRuleSelects(notShown, false), c.pmi[2]) << c.level;
        EXPECT_EQ(SuppGeomRuleSelects(true), c.otherRules[0]) << c.level;
        EXPECT_EQ(SuppGeomRuleSelects(false), c.otherRules[1]) << c.level;
        EXPECT_EQ(ParameterRuleSelects(true), c.otherRules[0]) << c.level;
        EXPECT_EQ(ParameterRuleSelects(false), c.otherRules[1]) << c.level;
    }
}

// The top assembly holds a placed part owning an annotation shown in a
// view, a placed part owning none, and an unplaced part.
struct LevelCase {
    // The two level strings are set on the GD&T and attribute options. The supplemental-geometry
    // option is left as the fixture has it.
    const char* gdtLevel;
    const char* attribLevel;
    bool pmi[4];  // top, shown, not_shown, loose
    // Whether ProMdlDisplay must appear once in the journal for that model. In every row it is
    // true only where PMI is selected and the model is not the top one.
    bool displayed[4];
    // Whether a "Parameters" element and its "Got parameters" record are expected for that model.
    bool parameters[4];
};

// Lets gtest print a failing parameter as "gdt / attrib" rather than as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.gdtLevel << " / " << c.attribLevel; }

class SectionsByLevel : public ComponentDescription, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SectionsByLevel, OfEachModel)
{
    const LevelCase& c = GetParam();
    ProMdl top = Load("component_description/top.asm");
    // DescribeProduct fills `describedModels`. Clearing `pmi` afterwards leaves only what the
    // traversals below write, which ComponentNamed then searches.
    DescribeProduct(top);
    pmi.Clear();
    translationOptions.gdtLevel = c.gdtLevel;
    translationOptions.attribLevel = c.attribLevel;
    modelsShownInViews = {"shown"};
    // The names array below assumes this order: top, shown, not_shown, loose.
    ASSERT_EQ(describedModels.size(), 4u);
    for (size_t i = 0; i < describedModels.size(); ++i) {
        // Only the first described model is traversed as the top component.
        TraverseComponent(describedModels[i], i == 0);
    }
    std::vector<std::string> records = Records();
    std::vector<std::string> journal = Journal();
    const char* names[] = {"top", "shown", "not_shown", "loose"};
    for (int m = 0; m < 4; ++m) {
        std::string name = names[m];
        auto inside = ScopeOf(records, "Traversing component: " + name);
        ASSERT_FALSE(inside.empty()) << name;
        // This expects the whole PMI block inside the component's scope: the PMI scope with its
        // three sub-scopes in order, then the variant feature items scope. It appears exactly when
        // the level selects PMI for that model.
        EXPECT_EQ(HasRun(inside, {"scope", "Traversing PMI", "scope", "Traverse SetDatumTags", "endScope", "scope",
                                  "Traverse Notes", "endScope", "scope", "Traverse SymbolInstances", "endScope",
                                  "endScope", "scope",
                                  "Traversing variant feature items", "endScope"}),
                  c.pmi[m])
            << name;
        // Counting the journal entries, rather than only finding one, also catches a model that is
        // displayed twice.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "ProMdlDisplay " + name), c.displayed[m] ? 1 : 0)
            << name;
        const TiXmlElement* component = ComponentNamed(name);
        ASSERT_NE(component, nullptr) << name;
        EXPECT_EQ(component->FirstChildElement("Parameters") != nullptr, c.parameters[m]) << name;
        // The "Got parameters" record at level 3 is written exactly when the "Parameters" element
        // is.
        EXPECT_EQ(HasRun(inside, {"3", "Got parameters"}), c.parameters[m]) << name;
        // Every placed model has its colour, units and features; the
        // unplaced one has none of them.
        bool placed = m < 3;
        // `loose` is the only unplaced model (index 3), and it gets no units or "SolidFeatures" at
        // any level.
        EXPECT_EQ(component->Attribute("lengthUnitName") != nullptr, placed) << name;
        EXPECT_EQ(component->FirstChildElement("SolidFeatures") != nullptr, placed) << name;
    }
}

// Under "DisplayedInViews" no model gets parameters, not even `shown`, which agrees with
// TheRulesByLevel. `loose` gets parameters only under "All", and it never gets PMI.
INSTANTIATE_TEST_SUITE_P(ComponentDescription, SectionsByLevel,
                         ::testing::Values(LevelCase{"All", "All", {1, 1, 1, 0}, {0, 1, 1, 0}, {1, 1, 1, 1}},
                                           LevelCase{"TopLevel", "TopLevel", {1, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}},
                                           LevelCase{"DisplayedInViews", "DisplayedInViews", {1, 1, 0, 0},
                                                     {0, 1, 0, 0}, {0, 0, 0, 0}},
                                           LevelCase{"None", "None", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                           LevelCase{"all", "toplevel", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             // gtest needs parameter names that are unique and made of letters,
                             // digits and underscores. The five GD&T levels are all distinct, so
                             // the GD&T level alone is enough.
                             return std::string("gdt_") + info.param.gdtLevel;
                         });

TEST_F(ComponentDescription, APartAloneWithEveryLevelNone)
{
    ProMdl part = Load("component_description/shown.prt");
    // The lists are set by hand instead of through DescribeProduct, so the part is both the only
    // described model and a placed one.
    describedModels = {part};
    placedModels = {part};
    TraverseComponent(part, true);
    EXPECT_TRUE(isTopComponent);
    // With no level selecting anything, the Component holds only its identity, units, colour, the
    // empty simplified representations and combined states, and its features, with no "Parameters"
    // or PMI.
    EXPECT_EQ(Indented(Written("Component")), R"(<Component name="shown" id="71" type="PART" ownerName="shown" ownerId="71" ownerType="PART" massUnitName="kg" lengthUnitName="mm">
  <ComponentColor r="1.000000" g="1.000000" b="1.000000" />
  <SimpReps />
  <SolidFeatures>
    <Feature name="RIGHT" id="1" type="FEATURE" ownerName="shown" ownerId="71" ownerType="PART" featureType="DATUM PLANE" featureSubType="" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
  </SolidFeatures>
  <CombinedStates />
</Component>
)");
    // The failed harness tessellation is logged at level 3 with its status, and traversal still
    // goes on to the cables before the component scope closes.
    EXPECT_THAT(Records(), ElementsAre("scope", "Traversing component: shown", "1", "Got tessellations", "scope",
                                       "Describe features", "endScope", "scope", "Traverse views", "endScope", "1",
                                       "Tessellating Wire Harness", "3",
                                       "ProHarnessTessellationGet returned != PRO_TK_NO_ERROR. Status: -4", "1",
                                       "Tessellating Cables", "endScope"));
}

TEST_F(ComponentDescription, AnUnplacedModelGetsItsIdentityAndParametersOnly)
{
    ProMdl top = Load("component_description/top.asm");
    DescribeProduct(top);
    pmi.Clear();
    translationOptions.attribLevel = "All";
    translationOptions.gdtLevel = "All";
    translationOptions.suppGeomLevel = "All";
    // Set beforehand so the test can see that traversing an unplaced model leaves the scale
    // untouched.
    metresPerModelUnit = 0.5;
    // Index 3 is `loose`. Even with every level at "All" it gets only its identity attributes and
    // parameters.
    TraverseComponent(describedModels[3], false);
    EXPECT_EQ(Indented(Written("Component")), R"(<Component name="loose" id="73" type="PART" ownerName="loose" ownerId="73" ownerType="PART">
  <Parameters>
    <Parameter paramName="OWNER" paramType="PARAM_STRING" paramValue="loose" />
  </Parameters>
</Component>
)");
    // It keeps the scale the Component before it left.
    EXPECT_DOUBLE_EQ(metresPerModelUnit, 0.5);
    EXPECT_FALSE(isTopComponent);
}

// The bolt has no parameters, yet under "TopLevel" an empty "Parameters" element is still written
// and "Got parameters" is still logged at level 3 just before the scope ends.
TEST_F(ComponentDescription, GotParametersIsAWarningEvenWithoutParameters)
{
    ProMdl part = Load("component_description/bolt.prt");
    describedModels = {part};
    placedModels = {part};
    translationOptions.attribLevel = "TopLevel";
    TraverseComponent(part, true);
    EXPECT_EQ(PrintedXml(*Written("Component")->FirstChildElement("Parameters")), "<Parameters />");
    EXPECT_TRUE(HasRun(Records(), {"3", "Got parameters", "endScope"}));
}

// Only the first ProMdlDisplay call fails. `describedModels[1]` is `shown`, a non-top model whose
// PMI "All" selects, so the display is attempted.
TEST_F(ComponentDescription, AFailedDisplayIsLoggedAndThePmiIsStillWritten)
{
    UseSettings(R"({"faults": [{"call": "ProMdlDisplay", "status": -1}]})");
    ProMdl top = Load("component_description/top.asm");
    DescribeProduct(top);
    translationOptions.gdtLevel = "All";
    TraverseComponent(describedModels[1], false);
    // The failure is logged at level 3 and the PMI scope still opens right after it.
    EXPECT_TRUE(HasRun(Records(), {"3", "*** Failed to display sub-component, err=-1", "scope", "Traversing PMI"}));
}

TEST_F(ComponentDescription, AModelWhoseItemCannotBeGotHasNoIdentityAndNoKnownType)
{
    // Only the first ProMdlToModelitem call fails, so later lookups during the traversal still
    // work.
    UseSettings(R"({"faults": [{"call": "ProMdlToModelitem", "status": -1, "nth": 1}]})");
    ProMdl part = Load("component_description/shown.prt");
    describedModels = {part};
    placedModels = {part};
    TraverseComponent(part, true);
    const TiXmlElement* component = Written("Component");
    // Without the model item the identity attributes are left out, yet units are still written.
    EXPECT_EQ(component->Attribute("name"), nullptr);
    EXPECT_STREQ(component->Attribute("lengthUnitName"), "mm");
    std::vector<std::string> records = Records();
    // Index 1 because the records start with the component's "scope". The name in the marker is
    // empty.
    EXPECT_EQ(records[1], "Traversing component: ");
    // No known type means the tessellation step is skipped.
    EXPECT_FALSE(HasRun(records, {"1", "Got tessellations"}));
}

TEST_F(ComponentDescription, TheFeaturesOfAModel)
{
    ProMdl model = Load("component_description/features.asm");
    // Called directly, without a component around it, so the records hold only the features scope.
    DescribeFeatures(model);
    const std::string owner = R"(ownerName="features" ownerId="74" ownerType="ASSEMBLY")";
    // Features are written in id order. Type strings keep their case ("component" stays
    // lowercase), and a status the writer does not recognise is written as "unknown".
    EXPECT_EQ(Indented(Written("SolidFeatures")), R"(<SolidFeatures>
  <Feature name="DTM1" id="1" type="FEATURE" )" + owner + R"( featureType="DATUM PLANE" featureSubType="Offset" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
  <Feature name="HIDDEN_CUT" id="2" type="FEATURE" )" + owner + R"( featureType="CUT" featureSubType="" publicVisible="false" featStatus="PRO_FEAT_SUPPRESSED" />
  <Feature name="BOLT_1" id="3" type="FEATURE" )" + owner + R"( featureType="COMPONENT" featureSubType="" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
  <Feature name="no_name" id="4" type="FEATURE" )" + owner + R"( featureType="COMPONENT" featureSubType="" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
  <Feature name="" id="5" type="FEATURE" )" + owner + R"( featureType="COMPONENT" featureSubType="" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
  <Feature name="LOWER_CASE_TYPE" id="6" type="FEATURE" )" + owner + R"( featureType="component" featureSubType="" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
  <Feature name="ODD_STATUS" id="7" type="FEATURE" )" + owner + R"( featureType="CUT" featureSubType="" publicVisible="true" featStatus="unknown" />
  <Feature name="UNREGENERATED" id="8" type="FEATURE" )" + owner + R"( featureType="CUT" featureSubType="" publicVisible="true" featStatus="PRO_FEAT_UNREGENERATED" />
</SolidFeatures>
)");
    // Only the named component loses its user name, after its "Feature"
    // was written; later readers see the name the session gives.
    EXPECT_THAT(Records(), ElementsAre("scope", "Describe features", "1", "Kill component feature name BOLT_1",
                                       "endScope"));
    std::vector<std::string> journal = Journal();
    // `rfind(prefix, 0) == 0` is a starts-with test, so every call to ProModelitemUsernameDelete
    // is counted whatever its arguments.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.rfind("ProModelitemUsernameDelete", 0) == 0; }),
              1);
    // The single deletion targets feature 3 of the model "features", which is BOLT_1. The other
    // COMPONENT features keep their names.
    EXPECT_TRUE(HasRun(journal, {"ProModelitemUsernameDelete features 3"}));
    // Once the user name is deleted, the session's name "BOLT" is what the next lookup returns
    // instead of "BOLT_1".
    EXPECT_EQ(GetModelitemName({PRO_FEATURE, 3, model}), "BOLT");
}

TEST_F(ComponentDescription, AFeatureWhoseStatusOrVisibilityCannotBeReadIsWrittenAndTheVisitGoesOn)
{
    // Each fault hits only the first call, so only the first feature is affected.
    UseSettings(R"({"faults": [{"call": "ProFeatureStatusGet", "status": -1, "nth": 1},
                               {"call": "ProFeatureVisibilityGet", "status": -1, "nth": 1}]})");
    ProMdl model = Load("component_description/features.asm");
    EXPECT_EQ(DescribeFeatures(model), PRO_TK_NO_ERROR);
    const TiXmlElement* first = Written("SolidFeatures")->FirstChildElement("Feature");
    // The fallbacks are "false" when visibility cannot be read and "unknown" when status cannot be
    // read.
    EXPECT_STREQ(first->Attribute("publicVisible"), "false");
    EXPECT_STREQ(first->Attribute("featStatus"), "unknown");
    int count = 0;
    for (const TiXmlElement* f = first; f != nullptr; f = f->NextSiblingElement("Feature")) {
        ++count;
    }
    // All 8 features are still written after the first one's failures.
    EXPECT_EQ(count, 8);
}

TEST_F(ComponentDescription, ACommErrorInTheFeatureVisitEndsTheComponent)
{
    // Status -11 is raised as a CommError. It hits only the second status read, so the first
    // feature is written before the throw.
    UseSettings(R"({"faults": [{"call": "ProFeatureStatusGet", "status": -11, "nth": 2}]})");
    ProMdl part = Load("component_description/features.asm");
    describedModels = {part};
    placedModels = {part};
    EXPECT_THROW(TraverseComponent(part, true), CommError);
    std::vector<std::string> records = Records();
    // The last four records show the level-4 message followed by two "endScope"s, one for the
    // features scope and one for the component scope, both closed while the exception unwinds.
    EXPECT_THAT(std::vector<std::string>(records.end() - 4, records.end()),
                ElementsAre("4", "Comm error status= from ProFeatureStatusGet -11", "endScope", "endScope"));
}

}  // namespace
