// Whole runs over the bundled PMI test plate (a machined plate with holes,
// bosses and pockets, its datums A, B and C, geometric tolerances, notes and
// saved views): at every GD&T level the run ends well and the description
// holds, section by section, what the model file holds.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/run_records.h"
#include "support/translation_run.h"

namespace {

const std::string kPlate = std::string(EXAMPLES_DIR) + "/pmi_test_plate.prt";

constexpr struct {
    int value;
    const char* name;
} kGtolTypes[] = {
    {1, "GTOLTYPE_STRAIGHTNESS"}, {2, "GTOLTYPE_FLATNESS"},       {11, "GTOLTYPE_LINE"},
    {12, "GTOLTYPE_SURFACE"},     {22, "GTOLTYPE_PERPENDICULAR"}, {31, "GTOLTYPE_POSITION"},
};

std::string GtolTypeText(int value)
{
    for (const auto& type : kGtolTypes) {
        if (type.value == value) {
            return type.name;
        }
    }
    return "not in the example's table";
}

nlohmann::json ModelFile()
{
    std::ifstream file(kPlate);
    return nlohmann::json::parse(file);
}

// "TYPE ID" of every annotation some saved view lists.
std::set<std::string> ListedInViews(const nlohmann::json& model)
{
    std::set<std::string> listed;
    for (const auto& state : model["combinedStates"]) {
        for (const auto& entry : state["annotations"]) {
            listed.insert(std::to_string(entry["type"].get<int>()) + " " + std::to_string(entry["id"].get<int>()));
        }
    }
    return listed;
}

// The model file's annotations of `type` that the level lets through, each as
// "NAME" followed by `describe` of it.
template <typename Describe>
std::vector<std::string> Expected(const nlohmann::json& model, int type, const std::string& level, Describe describe)
{
    std::set<std::string> listed = ListedInViews(model);
    std::vector<std::string> expected;
    for (const auto& annotation : model["annotations"]) {
        if (annotation["type"] != type) {
            continue;
        }
        std::string key = std::to_string(type) + " " + std::to_string(annotation["id"].get<int>());
        bool passes = level == "All" || level == "TopLevel" ||
                      (level == "DisplayedInViews" && (type == 68 || listed.count(key) > 0));
        if (passes) {
            expected.push_back(annotation["name"].get<std::string>() + describe(annotation));
        }
    }
    return expected;
}

// The children of `section` as "NAME" followed by `describe` of each.
template <typename Describe>
std::vector<std::string> Written(const TiXmlElement* section, Describe describe)
{
    std::vector<std::string> written;
    for (const TiXmlElement* child = section == nullptr ? nullptr : section->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        written.push_back(AttributeOf(child, "name") + describe(child));
    }
    return written;
}

std::string Nothing(const void*) { return ""; }

class PmiExampleRunTest : public WholeRunTest {
protected:
    TranslationResult Run(const std::vector<std::string>& more)
    {
        return run.Run(Concat(Arguments({{"-i", kPlate}, {"-o", "pmi_test_plate.stp"}}), more));
    }

    // The plate's "Component", from a description that must parse.
    const TiXmlElement* Plate(const TiXmlDocument& description) const
    {
        EXPECT_FALSE(description.Error()) << description.ErrorDesc();
        const TiXmlElement* pmi = description.RootElement();
        return pmi == nullptr ? nullptr : pmi->FirstChildElement("Component");
    }
};

TEST_F(PmiExampleRunTest, EverySectionHoldsWhatTheModelFileHoldsAtEveryLevel)
{
    nlohmann::json model = ModelFile();
    for (const char* level : {"None", "All", "TopLevel", "DisplayedInViews"}) {
        SCOPED_TRACE(level);
        auto result = Run({"-gdtLevel", level});
        EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
        EXPECT_TRUE(EndsFinished(result.records)) << result.records;
        TiXmlDocument description = Description("pmi_test_plate.xml");
        const TiXmlElement* plate = Plate(description);
        ASSERT_NE(plate, nullptr);

        EXPECT_EQ(Written(plate->FirstChildElement("SolidFeatures"), Nothing).size(), model["features"].size());
        const TiXmlElement* states = plate->FirstChildElement("CombinedStates");
        std::vector<std::string> expectedStates;
        for (const auto& state : model["combinedStates"]) {
            expectedStates.push_back(state["name"].get<std::string>() + " " +
                                     std::to_string(state["annotations"].size()));
        }
        EXPECT_EQ(Written(states, [](const TiXmlElement* state) {
                      int count = 0;
                      const TiXmlElement* listed = state->FirstChildElement("CombstateAnnotations");
                      for (const TiXmlElement* a = listed == nullptr ? nullptr : listed->FirstChildElement("Annotation");
                           a != nullptr;
                           a = a->NextSiblingElement("Annotation")) {
                          ++count;
                      }
                      return " " + std::to_string(count);
                  }),
                  expectedStates);

        // Each tolerance with its type, and with its graphics exactly when a
        // saved view shows it.
        std::set<std::string> listed = ListedInViews(model);
        EXPECT_EQ(Written(plate->FirstChildElement("Gtols"),
                          [](const TiXmlElement* gtol) {
                              return " " + AttributeOf(gtol, "gtolType") +
                                     (gtol->FirstChildElement("Graphics") != nullptr ? " shown" : "");
                          }),
                  Expected(model, 32, level, [&](const nlohmann::json& gtol) {
                      bool shown = listed.count("32 " + std::to_string(gtol["id"].get<int>())) > 0;
                      return " " + GtolTypeText(gtol["gtol"]["type"]) + (shown ? " shown" : "");
                  }));
        EXPECT_EQ(Written(plate->FirstChildElement("Notes"), Nothing),
                  Expected(model, 68, level, [](const nlohmann::json&) { return ""; }));
    }
}

// Above release 40 the tolerances carry their texts and no record; at 40
// the record adds the datum references of every tolerance that names them.
// With -qip every tolerance's one line and right text take the running
// numbers of the run.
TEST_F(PmiExampleRunTest, TolerancesAtBothReleasesWithTheirEnvelopes)
{
    nlohmann::json model = ModelFile();
    size_t withDatums = 0;
    size_t gtols = 0;
    for (const auto& annotation : model["annotations"]) {
        if (annotation["type"] == 32) {
            ++gtols;
            withDatums += annotation["gtol"]["record"].contains("datumReferences") &&
                          !annotation["gtol"]["record"]["datumReferences"].empty();
        }
    }
    for (int release : {70, 40}) {
        SCOPED_TRACE(release);
        run.SessionSettings("{\"release\": " + std::to_string(release) + "}");
        auto result = Run({"-gdtLevel", "All", "-qip"});
        EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
        TiXmlDocument description = Description("pmi_test_plate.xml");
        const TiXmlElement* plate = Plate(description);
        ASSERT_NE(plate, nullptr);
        size_t written = 0;
        size_t primaries = 0;
        int index = 0;
        for (const TiXmlElement* gtol = plate->FirstChildElement("Gtols")->FirstChildElement("Gtol"); gtol != nullptr;
             gtol = gtol->NextSiblingElement("Gtol"), ++index) {
            ++written;
            primaries += gtol->FirstChildElement("Primary") != nullptr;
            EXPECT_EQ(gtol->Attribute("referenceType") != nullptr, release == 40) << AttributeOf(gtol, "name");
            EXPECT_NE(gtol->Attribute("valueString0"), nullptr) << AttributeOf(gtol, "name");
            const TiXmlElement* line = gtol->FirstChildElement("Envelopes")->FirstChildElement("Envelope");
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(AttributeOf(line, "lineNumber"), std::to_string(index));
            EXPECT_EQ(AttributeOf(line->NextSiblingElement("Envelope"), "lineNumber"), std::to_string(index + 1));
        }
        EXPECT_EQ(written, gtols);
        EXPECT_EQ(primaries, release == 40 ? withDatums : 0u);
    }
}

}  // namespace
