// Texts on their way into the description: what XML 1.0 cannot carry becomes
// U+FFFD, everything else keeps its bytes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "writer/xml_text_repair.h"

namespace {

using namespace std::string_literals;

const std::string R(kReplacementCharacter);

TEST(RepairXmlText, WhatXmlCannotCarryBecomesTheReplacementCharacter)
{
    struct Case {
        const char* what;
        std::string text;
        std::string repaired;
    } cases[] = {
        // C0 controls at the start, in the middle and at the end.
        {"control first", "\x01note", R + "note"},
        {"control inside", "de\x1F" "burr", "de" + R + "burr"},
        {"NUL inside", "a\0b"s, "a" + R + "b"},
        {"control last", "edge\x0B", "edge" + R},
        {"controls in a row", "\x02\x03", R + R},
        // U+FFFE and U+FFFF.
        {"U+FFFE first", "\xEF\xBF\xBE" "a", R + "a"},
        {"U+FFFF inside", "a\xEF\xBF\xBF" "b", "a" + R + "b"},
        {"U+FFFF last", "a\xEF\xBF\xBF", "a" + R},
        // A surrogate pair cut in half: the first half of U+1F600's four bytes,
        // three of them, and surrogates encoded one by one (CESU-8).
        {"pair cut to two bytes", "a\xF0\x9F" "b", "a" + R + "b"},
        {"pair cut at the end", "a\xF0\x9F\x98", "a" + R},
        {"lone high surrogate encoded", "\xED\xA0\xBD" "x", R + R + R + "x"},
        {"pair encoded as two surrogates", "\xED\xA0\xBD\xED\xB8\x80", R + R + R + R + R + R},
        // Over-long forms of "/" and of U+0000.
        {"over-long in two bytes", "a\xC0\xAF", "a" + R + R},
        {"over-long in three bytes", "\xE0\x80\xAF" "b", R + R + R + "b"},
        {"over-long in four bytes", "\xF0\x80\x80\xAF", R + R + R + R},
        {"over-long NUL", "\xC0\x80", R + R},
        // Other bytes that are not UTF-8.
        {"Latin-1 letter inside", "M\xFCller", "M" + R + "ller"},
        {"Latin-1 letter last", "Caf\xE9", "Caf" + R},
        {"lone continuation byte", "\x80" "a", R + "a"},
        {"truncated before ASCII", "\xE2\x82" "x", R + "x"},
        {"lead byte FF", "\xFF", R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"lead byte F5", "\xF5\x80\x80\x80", R + R + R + R},
        {"both kinds", "\x01\xFF" "ok\xEF\xBF\xBF", R + R + "ok" + R},
        // Long runs are scanned eight bytes at a time: faults at and beside
        // those steps, and after a sound character that breaks a run.
        {"control as ninth byte", "01234567\x01", "01234567" + R},
        {"control as eighth byte", "0123456\x1F" "89", "0123456" + R + "89"},
        {"U+FFFF across a step", "0123456\xEF\xBF\xBF" "9abcdef", "0123456" + R + "9abcdef"},
        {"after a tab in a long run", "0.0125 -0.5\t3.25 0.0125 -0.5 \x01", "0.0125 -0.5\t3.25 0.0125 -0.5 " + R},
        {"after a letter in a long run", "Stahl \xC3\xA4 0123456789\xE9", "Stahl \xC3\xA4 0123456789" + R},
    };
    for (const auto& c : cases) {
        std::string repaired = "left from before";
        EXPECT_TRUE(RepairXmlText(c.text, repaired)) << c.what;
        EXPECT_EQ(repaired, c.repaired) << c.what;
    }
}

TEST(RepairXmlText, TextsXmlCarriesKeepEveryByte)
{
    const std::string_view kept[] = {
        "",
        "plain ASCII with <markup> & \"quotes\" and DEL \x7F",
        "tab\tline feed\ncarriage return\r",
        "\xC3\x84 \xE2\x82\xAC \xF0\x9F\x98\x80",  // A umlaut, euro, a pair joined
        "\xC2\x80\xC2\x9F",                          // C1 controls are XML characters
        "\xED\x9F\xBF \xEE\x80\x80",                 // U+D7FF and U+E000 beside the surrogates
        "\xEF\xBF\xBC \xEF\xBF\xBD",                 // U+FFFC and U+FFFD itself
        "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF",         // U+10000 and U+10FFFF
        "\xDF\xBF\xE0\xA0\x80",                      // the shortest forms at the edges
        "0.0125 -0.5 3.25\t0.0125 -0.5 3.25\n\xC3\x84 0.0125 -0.5 3.25 ~\x7F",  // runs longer than a step
    };
    for (std::string_view text : kept) {
        std::string repaired = "untouched";
        EXPECT_FALSE(RepairXmlText(text, repaired)) << text;
        EXPECT_EQ(repaired, "untouched") << text;
    }
}

}  // namespace
