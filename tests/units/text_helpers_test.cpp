#include <gtest/gtest.h>

#include "core/text_helpers.h"

namespace {

TEST(StringOrNull, AbsentIsNullEmptyStaysEmpty)
{
    EXPECT_EQ(StringOrNull(nullptr), "null");
    EXPECT_EQ(StringOrNull(""), "");
    EXPECT_EQ(StringOrNull("C:\\creds.txt"), "C:\\creds.txt");
}

TEST(WideToUtf8, ConvertsToUtf8)
{
    struct Case {
        std::u16string wide;
        std::string utf8;
    } cases[] = {
        {u"plain", "plain"},
        {u"\u00C4", "\xC3\x84"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},  // a surrogate pair
        {u"\xD800x", "\xEF\xBF\xBDx"},      // an unpaired surrogate
        // A pair cut in half: each half alone is one U+FFFD.
        {u"a\xD83D", "a\xEF\xBF\xBD"},
        {u"\xDE00" u"b", "\xEF\xBF\xBD" "b"},
        {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // the halves the wrong way round
        {u"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WideToUtf8(c.wide.c_str()), c.utf8);
    }
    EXPECT_EQ(WideToUtf8(static_cast<const ProWchar*>(nullptr)), "");
}

TEST(WideToUtf8, FixedBuffersAreNeverReadPastTheirEnd)
{
    ProName name;
    for (auto& c : name) {
        c = u'a';
    }
    EXPECT_EQ(WideNameToUtf8(name), std::string(PRO_NAME_SIZE, 'a'));
    ProPath path = {u'C', u':', 0, u'x'};
    EXPECT_EQ(WidePathToUtf8(path), "C:");
}

TEST(EqualsIgnoreCase, FoldsOnlyAsciiLetters)
{
    struct Case {
        std::string a, b;
        bool equal;
    } cases[] = {
        {"Default Envelope Rep", "DEFAULT ENVELOPE REP", true},
        {"Default Envelope Rep", "Default Envelope Rep ", false},
        {"\xC3\xA4", "\xC3\x84", false},  // a and A with umlaut
        {"\xC3\x84", "\xC3\x84", true},
        {"", "", true},
        {"[", "{", false},  // 0x5B and 0x7B differ by 32 but are not letters
        {"@", "`", false},
        {"inst_A", "INST_a", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

}  // namespace
