// Whole runs over the bundled PMI test plate (a machined plate with holes,
// bosses and pockets, its datum features A, B and C with their set datum
// tags, datum targets, geometric tolerances, toleranced size dimensions, a
// surface finish, notes and saved views): at every GD&T level the run ends
// well and the description holds, section by section, what the model file
// holds.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

const std::string kPlate = std::string(EXAMPLES_DIR) + "/pmi_test_plate.prt";

struct Name {
    int value;
    const char* name;
};

// The names of the values the example uses.
constexpr Name kGtolTypes[] = {
    {1, "GTOLTYPE_STRAIGHTNESS"}, {2, "GTOLTYPE_FLATNESS"},       {11, "GTOLTYPE_LINE"},
    {12, "GTOLTYPE_SURFACE"},     {22, "GTOLTYPE_PERPENDICULAR"}, {31, "GTOLTYPE_POSITION"},
};
constexpr Name kDimensionTypes[] = {{4, "DIMTYPE_DIAMETER"}, {9, "DIMTYPE_LINEAR"}};
constexpr Name kToleranceTypes[] = {{2, "TOL_PLUS_MINUS"}, {4, "TOL_PLUS_MINUS_SYM"}};

template <size_t N>
std::string NameOf(const Name (&names)[N], int value)
{
    for (const Name& name : names) {
        if (name.value == value) {
            return name.name;
        }
    }
    return "not in the example's table";
}

nlohmann::json ModelFile()
{
    std::ifstream file(kPlate);
    return nlohmann::json::parse(file);
}

// The name of the model's surface `id`.
std::string SurfaceName(const nlohmann::json& model, int id)
{
    for (const auto& surface : model["surfaces"]) {
        if (surface["id"] == id) {
            return surface["name"];
        }
    }
    return "no surface " + std::to_string(id);
}

// The surfaces an annotation names through its attachments, leaders and
// references and those of its annotation element, in id order: what its
// "Associations" list.
std::string ReferencedSurfaces(const nlohmann::json& model, const nlohmann::json& annotation)
{
    std::set<int> ids;
    auto add = [&](const nlohmann::json& selection) {
        if (selection.is_object()) {
            ids.insert(selection["id"].get<int>());
        }
    };
    auto addReferences = [&](const nlohmann::json& references) {
        for (const auto& reference : references) {
            add(reference["selection"]);
        }
    };
    addReferences(annotation.value("element", nlohmann::json::object()).value("references", nlohmann::json::array()));
    if (annotation.contains("setDatumTag")) {
        add(annotation["setDatumTag"]["attachment"]);
        addReferences(annotation["setDatumTag"]["references"]);
    }
    for (const auto& pair : annotation.value("dimension", nlohmann::json::object()).value("attachments",
                                                                                         nlohmann::json::array())) {
        add(pair[0]);
        add(pair[1]);
    }
    for (const auto& leader :
         annotation.value("symbol", nlohmann::json::object()).value("leaders", nlohmann::json::array())) {
        add(leader["selection"]);
    }
    for (const auto& selection : annotation.value("surfaceFinishReferences", nlohmann::json::array())) {
        add(selection);
    }
    std::string names;
    for (int id : ids) {
        names += " " + SurfaceName(model, id);
    }
    return names;
}

// `describe` of each `item` in the child `list` of `element`, one after another.
template <typename Describe>
std::string EachListed(const TiXmlElement* element, const char* list, const char* item, Describe describe)
{
    std::string text;
    const TiXmlElement* parent = element->FirstChildElement(list);
    for (const TiXmlElement* child = parent == nullptr ? nullptr : parent->FirstChildElement(item); child != nullptr;
         child = child->NextSiblingElement(item)) {
        text += describe(child);
    }
    return text;
}

// The names of the items an element's "Associations" list.
std::string AssociationNames(const TiXmlElement* element)
{
    return EachListed(element, "Associations", "Association",
                      [](const TiXmlElement* a) { return " " + AttributeOf(a, "name"); });
}

// "KEY=VALUE" of each variable text of a symbol's description.
std::string VariableTexts(const TiXmlElement* element)
{
    return EachListed(element, "VariableTexts", "VariableText", [](const TiXmlElement* text) {
        return " " + AttributeOf(text, "key") + "=" + AttributeOf(text, "value");
    });
}

std::string VariableTexts(const nlohmann::json& annotation)
{
    std::string texts;
    for (const auto& text : annotation["symbol"]["variableTexts"]) {
        texts += " " + text[0].get<std::string>() + "=" + text[1].get<std::string>();
    }
    return texts;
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
// "NAME" followed by `describe` of it, and by " shown" when a saved view
// shows it (its graphics are then written).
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
            expected.push_back(annotation["name"].get<std::string>() + describe(annotation) +
                               (listed.count(key) > 0 ? " shown" : ""));
        }
    }
    return expected;
}

// The children of `section` as "NAME" followed by `describe` of each, and by
// " shown" when it has its graphics.
template <typename Describe>
std::vector<std::string> Written(const TiXmlElement* section, Describe describe)
{
    std::vector<std::string> written;
    for (const TiXmlElement* child = section == nullptr ? nullptr : section->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        written.push_back(AttributeOf(child, "name") + describe(child) +
                          (child->FirstChildElement("Graphics") != nullptr ? " shown" : ""));
    }
    return written;
}

std::string Nothing(const void*) { return ""; }

std::string Tolerance(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

// How the annotation sections other than the tolerances' describe each item
// and what the model file says of it: the datum feature of a set datum tag,
// the type, value and limits of a dimension, the variable texts of a symbol,
// and for each the surfaces of its "Associations".
struct AnnotationSection {
    const char* element;
    int type;
    std::function<std::string(const TiXmlElement*)> written;
    std::function<std::string(const nlohmann::json& model, const nlohmann::json& annotation)> expected;
};

std::vector<AnnotationSection> AnnotationSections()
{
    return {
        {"SetDatumTags", 220,
         [](const TiXmlElement* tag) {
             return " on " + AttributeOf(tag, "referenceName") + " " + AttributeOf(tag, "referenceIsDatumPlane") +
                    AssociationNames(tag);
         },
         [](const nlohmann::json& model, const nlohmann::json& tag) {
             return " on " + SurfaceName(model, tag["setDatumTag"]["reference"]["id"]) + " false" +
                    ReferencedSurfaces(model, tag);
         }},
        {"Dimensions", 8,
         [](const TiXmlElement* dimension) {
             return " " + AttributeOf(dimension, "dimensionType") + " " + AttributeOf(dimension, "nominalValue") + " " +
                    AttributeOf(dimension, "toleranceType") + " +" + AttributeOf(dimension, "upperTolerance") + " -" +
                    AttributeOf(dimension, "lowerTolerance") + AssociationNames(dimension);
         },
         [](const nlohmann::json& model, const nlohmann::json& annotation) {
             const nlohmann::json& dimension = annotation["dimension"];
             int decimals = dimension["decimals"];
             int toleranceDecimals = dimension.value("toleranceDecimals", decimals);
             return " " + NameOf(kDimensionTypes, dimension["dimensionType"]) + " " +
                    Tolerance(dimension["nominalValue"], decimals) + " " +
                    NameOf(kToleranceTypes, dimension["toleranceType"]) + " +" +
                    Tolerance(dimension["upperTolerance"], toleranceDecimals) + " -" +
                    Tolerance(dimension["lowerTolerance"], toleranceDecimals) + ReferencedSurfaces(model, annotation);
         }},
        {"SurfaceFinishes", 42,
         [](const TiXmlElement* finish) { return VariableTexts(finish) + " on" + AssociationNames(finish); },
         [](const nlohmann::json& model, const nlohmann::json& finish) {
             return VariableTexts(finish) + " on" + ReferencedSurfaces(model, finish);
         }},
        {"SymbolInstances", 76,
         [](const TiXmlElement* symbol) { return VariableTexts(symbol) + " on" + AssociationNames(symbol); },
         [](const nlohmann::json& model, const nlohmann::json& symbol) {
             return VariableTexts(symbol) + " on" + ReferencedSurfaces(model, symbol);
         }},
    };
}

class PmiExampleRunTest : public WholeRunTest {
protected:
    // Translates the plate, which must succeed and end in order, and gives
    // its "Component" from a description that must parse.
    const TiXmlElement* TranslatedPlate(const std::vector<std::string>& more)
    {
        auto result = run.Run(Concat(Arguments({{"-i", kPlate}, {"-o", "pmi_test_plate.stp"}}), more));
        EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
        EXPECT_TRUE(EndsFinished(result.records)) << result.records;
        description = Description("pmi_test_plate.xml");
        EXPECT_FALSE(description.Error()) << description.ErrorDesc();
        const TiXmlElement* pmi = description.RootElement();
        return pmi == nullptr ? nullptr : pmi->FirstChildElement("Component");
    }

    TiXmlDocument description;
};

TEST_F(PmiExampleRunTest, EverySectionHoldsWhatTheModelFileHoldsAtEveryLevel)
{
    nlohmann::json model = ModelFile();
    for (const char* level : {"None", "All", "TopLevel", "DisplayedInViews"}) {
        SCOPED_TRACE(level);
        const TiXmlElement* plate = TranslatedPlate({"-gdtLevel", level});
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

        // Each annotation with its graphics exactly when a saved view shows
        // it; each tolerance with its type.
        EXPECT_EQ(Written(plate->FirstChildElement("Gtols"),
                          [](const TiXmlElement* gtol) { return " " + AttributeOf(gtol, "gtolType"); }),
                  Expected(model, 32, level, [](const nlohmann::json& gtol) {
                      return " " + NameOf(kGtolTypes, gtol["gtol"]["type"]);
                  }));
        EXPECT_EQ(Written(plate->FirstChildElement("Notes"), Nothing),
                  Expected(model, 68, level, [](const nlohmann::json&) { return ""; }));
        for (const AnnotationSection& section : AnnotationSections()) {
            SCOPED_TRACE(section.element);
            std::vector<std::string> expected = Expected(
                model, section.type, level, [&](const nlohmann::json& item) { return section.expected(model, item); });
            EXPECT_EQ(Written(plate->FirstChildElement(section.element), section.written), expected);
            EXPECT_EQ(expected.empty(), std::string(level) == "None");
        }
    }
}

// The set datum tags whose label is one of the tolerance's datum texts, of
// its single row or of any composite row, in id order.
std::string TagsNamedBy(const nlohmann::json& model, const nlohmann::json& gtol)
{
    std::set<std::string> datums;
    auto add = [&](const nlohmann::json& texts) {
        for (const auto& text : texts) {
            if (text.is_string()) {
                datums.insert(text.get<std::string>());
            }
        }
    };
    add(gtol.value("datums", nlohmann::json::array()));
    for (const char* column : {"primary", "secondary", "tertiary"}) {
        add(gtol.value("rows", nlohmann::json::object()).value(column, nlohmann::json::array()));
    }
    std::map<int, std::string> tags;
    for (const auto& annotation : model["annotations"]) {
        if (annotation["type"] == 220 && datums.count(annotation["setDatumTag"]["label"].get<std::string>()) > 0) {
            tags[annotation["id"]] = annotation["name"];
        }
    }
    std::string names;
    for (const auto& [id, name] : tags) {
        names += " " + name;
    }
    return names;
}

// The set datum tags among an element's "Associations".
std::string AssociatedTags(const TiXmlElement* element)
{
    return EachListed(element, "Associations", "Association", [](const TiXmlElement* a) {
        return AttributeOf(a, "type") == "SET_DATUM_TAG" ? " " + AttributeOf(a, "name") : std::string();
    });
}

// Above release 40 the tolerances carry their texts and no record, and their
// datum texts find the set datum tags A, B and C; at 40 the record adds the
// datum references of every tolerance that names them, and no tag is
// associated. With -qip every tolerance's one line and right text take the
// running numbers of the run.
TEST_F(PmiExampleRunTest, TolerancesAtBothReleasesWithTheirEnvelopes)
{
    nlohmann::json model = ModelFile();
    size_t withDatums = 0;
    std::vector<std::string> tagsNamed;
    for (const auto& annotation : model["annotations"]) {
        if (annotation["type"] == 32) {
            tagsNamed.push_back(TagsNamedBy(model, annotation["gtol"]));
            withDatums += annotation["gtol"]["record"].contains("datumReferences") &&
                          !annotation["gtol"]["record"]["datumReferences"].empty();
        }
    }
    size_t gtols = tagsNamed.size();
    for (int release : {70, 40}) {
        SCOPED_TRACE(release);
        run.SessionSettings("{\"release\": " + std::to_string(release) + "}");
        const TiXmlElement* plate = TranslatedPlate({"-gdtLevel", "All", "-qip"});
        ASSERT_NE(plate, nullptr);
        size_t written = 0;
        size_t primaries = 0;
        std::vector<std::string> associatedTags;
        int index = 0;
        for (const TiXmlElement* gtol = plate->FirstChildElement("Gtols")->FirstChildElement("Gtol"); gtol != nullptr;
             gtol = gtol->NextSiblingElement("Gtol"), ++index) {
            ++written;
            primaries += gtol->FirstChildElement("Primary") != nullptr;
            associatedTags.push_back(AssociatedTags(gtol));
            EXPECT_EQ(gtol->Attribute("referenceType") != nullptr, release == 40) << AttributeOf(gtol, "name");
            EXPECT_NE(gtol->Attribute("valueString0"), nullptr) << AttributeOf(gtol, "name");
            const TiXmlElement* line = gtol->FirstChildElement("Envelopes")->FirstChildElement("Envelope");
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(AttributeOf(line, "lineNumber"), std::to_string(index));
            EXPECT_EQ(AttributeOf(line->NextSiblingElement("Envelope"), "lineNumber"), std::to_string(index + 1));
        }
        EXPECT_EQ(written, gtols);
        EXPECT_EQ(primaries, release == 40 ? withDatums : 0u);
        EXPECT_EQ(associatedTags, release == 40 ? std::vector<std::string>(gtols) : tagsNamed);
    }
}

// With -qip each dimension carries where its text, arrows and witness lines
// are, in metres (the plate is modelled in millimetres), and its normal.
TEST_F(PmiExampleRunTest, DimensionLocationsWithQip)
{
    constexpr struct {
        const char* attribute;
        const char* point;
        double scale;
    } kLocations[] = {
        {"textLocation", "text", 0.001},         {"arrow1Location", "arrow1", 0.001},
        {"arrow2Location", "arrow2", 0.001},     {"witness1Location", "witness1", 0.001},
        {"witness2Location", "witness2", 0.001}, {"dimensionNormal", "normal", 1},
    };
    nlohmann::json model = ModelFile();
    ASSERT_EQ(model["units"]["length"], "mm");
    const TiXmlElement* plate = TranslatedPlate({"-gdtLevel", "All", "-qip"});
    ASSERT_NE(plate, nullptr);
    std::vector<std::string> written = Written(plate->FirstChildElement("Dimensions"), [&](const TiXmlElement* d) {
        std::string text;
        for (const auto& location : kLocations) {
            text += " " + AttributeOf(d, location.attribute);
        }
        return text;
    });
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written, Expected(model, 8, "All", [&](const nlohmann::json& d) {
                  std::string text;
                  for (const auto& location : kLocations) {
                      const nlohmann::json& p = d["dimension"]["location"][location.point];
                      double scale = location.scale;
                      text += fmt::format(" {} {} {}", p[0].get<double>() * scale, p[1].get<double>() * scale,
                                          p[2].get<double>() * scale);
                  }
                  return text;
              }));
}

}  // namespace
