// Whole runs with supplemental geometry: a cosmetic text makes the run
// export the STEP file after the description; explode lines have the session
// write the feature-information file once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

// Fixture on top of WholeRunTest with two helpers: the exact records expected for one traversed
// component, and a count of one line in the journal.
class SupplementalGeometryRun : public WholeRunTest {
protected:
    // Builds the records of one component's traversal inside a "Traversing component: name" scope:
    // a level-1 "Got tessellations" message, then the supplemental geometry, layers, features and
    // views scopes in that order, closed by kNoHarness; any change in that order breaks every
    // match built from it.
    static std::string Component(const std::string& name)
    {
        return Scope("Traversing component: " + name,
                     Message(1, "Got tessellations") + Scope("Describe supplemental geometry") +
                         Scope("Describe layers") + Scope("Describe features") + Scope("Traverse views") +
                         kNoHarness);
    }

    static size_t CountOf(const std::vector<std::string>& lines, const std::string& line)
    {
        // std::count returns a signed difference; the cast lets the result be compared with an
        // unsigned literal such as 1u.
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(SupplementalGeometryRun, TheCosmeticTextExampleWritesItsDescriptionThenItsStepFile)
{
    const std::string input = kExamples + "/mounting_plate.prt";
    // "-suppGeomLevel All" has the run describe the supplemental geometry; per the assertions
    // below, the model's cosmetic text is what sets off the STEP export.
    auto result = run.Run(
        Concat(Arguments({{"-i", input}, {"-o", "mounting_plate.stp"}}), {"-suppGeomLevel", "All"}));

    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    // The records must open with exactly the start and load header, the level-2 load message and
    // the opening of the TraverseModel scope.
    std::string start = StartedAndLoaded(input) + Message(2, "ProMdlFiletypeLoad DONE") + "scope\nTraverseModel\n";
    EXPECT_EQ(result.records.substr(0, start.size()), start);
    // The description is complete, its scope closed, before the export starts.
    std::string describedThenExported =
        Component("mounting_plate") + "endScope\n" +
        Scope("Export iIntermediate File", Message(2, "Start Export Intermediate File")) + "2\nFinished translation in ";
    // The component's records, one endScope, then the export scope show the description scope
    // closed before the export began; the finish message follows at once, so nothing runs between
    // the export and the end.
    EXPECT_NE(result.records.find(describedThenExported), std::string::npos) << result.records;
    EXPECT_TRUE(EndsFinished(result.records)) << result.records;
    // The STEP write comes after the configuration check and before the erase, so the model is
    // still in the session when it is exported.
    EXPECT_EQ(Last(run.Journal(), 4),
              (std::vector<std::string>{"ProOutputAssemblyConfigurationIsSupported 1 1 yes",
                                        "ProIntf3DFileWriteWithDefaultProfile mounting_plate mounting_plate.stp",
                                        "ProMdlErase mounting_plate", "ProEngineerEnd"}));

    TiXmlDocument description = Description("mounting_plate.xml");
    // Each TiXmlHandle step yields an empty handle when its element is missing, so the chain ends
    // in a null element rather than failing part way.
    const TiXmlElement* text = TiXmlHandle(description.RootElement())
                                   .FirstChild("Component")
                                   .FirstChild("SupplementalGeometry")
                                   .ChildElement("Cosmetic", 0)
                                   .FirstChild("Section")
                                   .FirstChild("Text")
                                   .ToElement();
    EXPECT_EQ(AttributeOf(text, "string"), "NQ-100 Rev B");
    EXPECT_EQ(AttributeOf(text, "corner2"), "0.03 0.006 0");
    std::string step = ReadFile(run.WorkFolder() / "mounting_plate.stp");
    // rfind with position 0 checks a prefix: the file must begin with the ISO-10303-21 header
    // line.
    EXPECT_EQ(step.rfind("ISO-10303-21;\n", 0), 0u) << step;
    EXPECT_NE(step.find("PRODUCT('mounting_plate'"), std::string::npos) << step;
    // This part has no explode lines, so no feature-information file is asked for.
    EXPECT_FALSE(Exists("featureinfo.txt"));
}

TEST_F(SupplementalGeometryRun, WithoutSupplementalGeometryTheTextIsNeitherWrittenNorExported)
{
    const std::string input = kExamples + "/mounting_plate.prt";
    auto result = run.Run(Arguments({{"-i", input}, {"-o", "mounting_plate.stp"}}));
    EXPECT_EQ(result.exitCode, 0);
    // Without "-suppGeomLevel" there is no export scope, no SupplementalGeometry element and no
    // STEP file.
    EXPECT_EQ(result.records.find("Export iIntermediate File"), std::string::npos);
    EXPECT_EQ(ReadFile(run.WorkFolder() / "mounting_plate.xml").find("<SupplementalGeometry"), std::string::npos);
    EXPECT_FALSE(Exists("mounting_plate.stp"));
}

TEST_F(SupplementalGeometryRun, TheExplodeLinesOfTheTopAssemblyAskForOneFeatureInformationFile)
{
    const std::string input = kExamples + "/plate_assembly.asm";
    auto result = run.Run(
        Concat(Arguments({{"-i", input}, {"-o", "plate_assembly.stp"}}), {"-suppGeomLevel", "TopLevel"}));
    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    std::vector<std::string> journal = run.Journal();
    // Exactly one request, however many explode lines the top assembly has.
    EXPECT_EQ(CountOf(journal, "ProOutputFileMdlnameWrite plate_assembly featureinfo.txt"), 1u);
    // Asked for before the first explode line's curve is written.
    auto request = std::find(journal.begin(), journal.end(), "ProOutputFileMdlnameWrite plate_assembly featureinfo.txt");
    // If no curve 701 is tessellated, firstCurve is end() and a found request still compares less.
    auto firstCurve = std::find_if(journal.begin(), journal.end(), [](const std::string& line) {
        return line.rfind("ProCurveTessellationGet 701 ", 0) == 0;
    });
    EXPECT_LT(request, firstCurve);
    std::string info = ReadFile(run.WorkFolder() / "featureinfo.txt");
    EXPECT_EQ(info.rfind("Feature information of plate_assembly\n", 0), 0u) << info;
    // The top model has no cosmetic text and the part is not described at this level.
    EXPECT_FALSE(Exists("plate_assembly.stp"));
}

TEST_F(SupplementalGeometryRun, ALostSessionEndsTheRunInOrderWithoutDescriptionOrStepFile)
{
    const std::string input = kExamples + "/mounting_plate.prt";
    struct Case {
        const char* call;
        // The name in the error record can differ from the faulted call: a fault in
        // ProMdlLayerVisit is reported as coming from ProLayerAction.
        const char* checkedAs;
        const char* scope;
    } cases[] = {
        {"ProCurveTessellationGet", "ProCurveTessellationGet", "Describe supplemental geometry"},
        {"ProSectionEntityEval", "ProSectionEntityEval", "Describe supplemental geometry"},
        {"ProFeatureGeomitemVisit", "ProFeatureGeomitemVisit", "Describe supplemental geometry"},
        {"ProMdlLayerVisit", "ProLayerAction", "Describe layers"},
    };
    for (const auto& c : cases) {
        // The fault has no "nth", unlike the faults set in the structure runs.
        run.SessionSettings(std::string(R"({"faults": [{"call": ")") + c.call + R"(", "status": -11}]})");
        auto result = run.Run(
            Concat(Arguments({{"-i", input}, {"-o", "mounting_plate.stp"}}), {"-suppGeomLevel", "All"}));
        EXPECT_EQ(result.exitCode, -11) << c.call;
        // The expected tail: the scope being described opens, a level-4 comm error names the
        // checked call and status, three scopes close, then the exit handler.
        std::string end = "scope\n" + std::string(c.scope) + "\n" +
                          Message(4, "Comm error status= from " + std::string(c.checkedAs) + " -11") +
                          "endScope\nendScope\nendScope\n" + kExitHandler;
        EXPECT_TRUE(EndsWith(result.records, end)) << c.call << "\n" << result.records;
        // The fault is followed directly by the session end, with no erase and no STEP write.
        EXPECT_EQ(Last(run.Journal(), 2),
                  (std::vector<std::string>{"fault " + std::string(c.call) + " -11", "ProEngineerEnd"}))
            << c.call;
        EXPECT_FALSE(Exists("mounting_plate.xml")) << c.call;
        EXPECT_FALSE(Exists("mounting_plate.stp")) << c.call;
    }
}

}  // namespace
