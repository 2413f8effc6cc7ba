// The pass over the finished description that makes every text one an XML
// reader accepts: it reaches every attribute, text and comment, keeps the
// printer's own choice of attribute, and reports the first place once per run.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/support/run_records.h"
#include "tests/support/served_log.h"
#include "tests/support/temp_folder.h"
#include "writer/append_attribute.h"
#include "writer/writer_state.h"
#include "writer/xml_text_repair.h"

namespace {

// Every unfit run is replaced by this text, so expected values are built from it rather than from
// raw bytes.
const std::string R(kReplacementCharacter);

// The one message a run logs, naming where the first replacement was made in document order.
std::string Reported(const std::string& place)
{
    return Message(3, "Replaced characters that XML cannot carry with U+FFFD, first in " + place);
}

// PMI > Component > Notes > Note, each with a sound attribute; `spoil`
// then puts unfit texts where the case wants them.
struct DescriptionShape {
    TiXmlDocument document;
    // The three pointers are owned by `document` once linked, so they stay valid only while this
    // shape lives.
    TiXmlElement* pmi;
    TiXmlElement* notes;
    TiXmlElement* note;

    // Every text set here is sound, so the only unfit text in a case is the one its `spoil` adds.
    DescriptionShape()
    {
        document.LinkEndChild(new TiXmlComment("XML dump from Quellbridge"));
        pmi = new TiXmlElement("PMI");
        document.LinkEndChild(pmi);
        pmi->SetAttribute("creoInstallVersionCode", "70");
        auto* component = new TiXmlElement("Component");
        pmi->LinkEndChild(component);
        component->SetAttribute("name", "plate");
        notes = new TiXmlElement("Notes");
        component->LinkEndChild(notes);
        note = new TiXmlElement("Note");
        notes->LinkEndChild(note);
        note->SetAttribute("name", "N1");
    }
};

class DescriptionTextsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWriterState(); }
    void TearDown() override { ResetWriterState(); }
};

TEST_F(DescriptionTextsTest, ReachesEveryKindOfTextAndReportsTheFirstPlace)
{
    struct Case {
        const char* what;
        std::function<void(DescriptionShape&)> spoil;
        std::string place;
    } cases[] = {
        {"an attribute deep down, after sound ones",
         [](DescriptionShape& d) { d.note->SetAttribute("noteText", "Deburr\x01"); },
         "attribute \"noteText\" of element \"Note\""},
        {"the first of two places in document order",
         [](DescriptionShape& d) {
             // noteText is set first, yet PMI comes before Note in document order, so the place
             // reported is PMI's attribute.
             d.note->SetAttribute("noteText", "\xFF");
             d.pmi->SetAttribute("familyInstanceName", "M\xE9");
         },
         "attribute \"familyInstanceName\" of element \"PMI\""},
        {"a text", [](DescriptionShape& d) { d.notes->LinkEndChild(new TiXmlText("x\xEF\xBF\xBF")); },
         "the text of element \"Notes\""},
        {"a comment", [](DescriptionShape& d) { d.note->LinkEndChild(new TiXmlComment("old\x1F")); }, "a comment"},
    };
    for (const auto& c : cases) {
        // The report is once per run, so each case resets the writer state; without this only the
        // first case would log.
        ResetWriterState();
        // A log per case keeps Records to this case's single report.
        ServedLog log;
        DescriptionShape description;
        c.spoil(description);
        // Repairs the tree in place; the document is not saved here, only the logged place is
        // checked.
        RepairDocumentTexts(description.document);
        EXPECT_EQ(log.Records(), Reported(c.place)) << c.what;
    }
}

TEST_F(DescriptionTextsTest, RepairsEveryPlaceAndLeavesSoundTextsAlone)
{
    ServedLog log;
    DescriptionShape description;
    // The literal is split after "\x02" because a hex escape would otherwise go on into "De"; the
    // tab and newline are sound and stay.
    description.note->SetAttribute("noteText", "\x02" "Deburr\tall\nedges\xEF\xBF\xBE");
    // An attribute appended without the name search is repaired as any other.
    AppendAttribute(description.note, "symbolicNoteText", "M\xFCller \xC3\xBC");
    // A text that looks like a character reference is a sound text, kept
    // because the printer escapes its "&"; a TinyXML that let "&#x" through
    // as it stands would write a reference XML forbids.
    description.note->SetAttribute("symbolicText", "&#x01;");
    description.notes->LinkEndChild(new TiXmlText("a\xC0\xAF"));
    description.note->LinkEndChild(new TiXmlComment("cut \xF0\x9F"));
    RepairDocumentTexts(description.document);

    // The leading control byte becomes one R and the trailing three bytes become one R, while the
    // tab and newline are kept.
    EXPECT_STREQ(description.note->Attribute("noteText"), (R + "Deburr\tall\nedges" + R).c_str());
    // The lone byte after "M" is replaced, and the well-formed pair after "ller " is kept as it
    // stands.
    EXPECT_STREQ(description.note->Attribute("symbolicNoteText"), ("M" + R + "ller \xC3\xBC").c_str());
    EXPECT_STREQ(description.note->Attribute("name"), "N1");
    // The first child of Notes is Note, so the appended text is its next sibling; its two trailing
    // bytes become two R's.
    EXPECT_EQ(description.notes->FirstChild()->NextSibling()->ValueStr(), "a" + R + R);
    EXPECT_EQ(description.note->FirstChild()->ValueStr(), "cut " + R);
    // The leading comment stays as it was, since it is sound.
    EXPECT_EQ(description.document.FirstChild()->ValueStr(), "XML dump from Quellbridge");

    TempFolder folder;
    std::string path = (folder / "model.xml").string();
    // Saving checks what the printer makes of the repaired texts: tab and newline in an attribute
    // are written as references.
    ASSERT_TRUE(description.document.SaveFile(path.c_str()));
    std::ifstream file(path, std::ios::binary);
    std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("noteText=\"" + R + "Deburr&#x09;all&#x0A;edges" + R + "\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("symbolicNoteText=\"M" + R + "ller \xC3\xBC\""), std::string::npos) << saved;
    // The "&" is escaped, so the character-reference-like text reaches the file as plain text.
    EXPECT_NE(saved.find("symbolicText=\"&amp;#x01;\""), std::string::npos) << saved;
    // The control byte must not reach the file, even as a character reference.
    EXPECT_EQ(saved.find("&#x02;"), std::string::npos) << saved;
    // Five places were repaired but one report is logged, naming noteText, the first of them in
    // document order.
    EXPECT_EQ(log.Records(), Reported("attribute \"noteText\" of element \"Note\""));
}

TEST_F(DescriptionTextsTest, ReportsOncePerRun)
{
    ServedLog log;
    // Two documents in one run: each is repaired, but only the first logs.
    for (int document = 0; document < 2; ++document) {
        DescriptionShape description;
        description.note->SetAttribute("noteText", "\x01");
        RepairDocumentTexts(description.document);
        EXPECT_STREQ(description.note->Attribute("noteText"), R.c_str());
    }
    // After the reset the next document's first place is reported again, so two messages appear in
    // all.
    ResetWriterState();  // the next run
    DescriptionShape next;
    next.pmi->SetAttribute("familyInstanceName", "\xE9");
    RepairDocumentTexts(next.document);
    EXPECT_EQ(log.Records(), Reported("attribute \"noteText\" of element \"Note\"") +
                                 Reported("attribute \"familyInstanceName\" of element \"PMI\""));
}

TEST_F(DescriptionTextsTest, SoundDocumentIsNotReported)
{
    ServedLog log;
    DescriptionShape description;
    // None of these bytes is changed and nothing is logged.
    description.note->SetAttribute("noteText", "\xC3\x84 \xEF\xBF\xBD\t");
    RepairDocumentTexts(description.document);
    EXPECT_STREQ(description.note->Attribute("noteText"), "\xC3\x84 \xEF\xBF\xBD\t");
    EXPECT_EQ(log.Records(), "");
}

}  // namespace
