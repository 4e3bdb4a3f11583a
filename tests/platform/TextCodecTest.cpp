#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TextCodec, JapaneseRoundTripsThroughCp932) {
    // Kanji, kana, the NEC and IBM extensions, the CP932 wave dash, half-width
    // katakana and the backslash that must stay a backslash.
    const std::string text = "王国の騎士 ①髙～ｶﾅ C:\\data";
    const std::string cp932 = Utf8ToCp932(text);
    EXPECT_EQ(cp932.substr(0, 4), "\x89\xA4\x8D\x91");  // 王国
    EXPECT_EQ(Cp932ToUtf8(cp932), text);
    EXPECT_EQ(Cp932ToUtf8(""), "");
}

TEST(TextCodec, BadInputIsReplacedAndSkipped) {
    struct Case {
        std::string from;
        std::string expected;
    };
    const std::string bad = "\xEF\xBF\xBD";
    for (const Case& c : {Case{"A\x81\x20" "B", "A" + bad + " B"}, Case{"\xFF" "C", bad + "C"},
                          Case{"C\x82", "C" + bad}, Case{"\x89\xA4\xFF\x8D\x91", "王" + bad + "国"}}) {
        EXPECT_EQ(Cp932ToUtf8(c.from), c.expected);
    }
    // What CP932 cannot hold becomes '?', also a sequence cut short.
    EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");
    EXPECT_EQ(Utf8ToCp932("a\xE2\x80"), "a?");
}

TEST(TextCodec, ByteClassification) {
    EXPECT_EQ(Utf8SequenceLength('a'), 1);
    EXPECT_EQ(Utf8SequenceLength(0xC3), 2);
    EXPECT_EQ(Utf8SequenceLength(0xE7), 3);
    EXPECT_EQ(Utf8SequenceLength(0xF0), 4);
    EXPECT_EQ(Utf8SequenceLength(0x80), 1);  // stray continuation still moves on
    EXPECT_EQ(Utf8SequenceLength(0xFF), 1);

    for (int c : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(IsCp932LeadByte(static_cast<unsigned char>(c))) << c;
    for (int c : {0x40, 0x80, 0xA0, 0xB6, 0xDF, 0xFD}) EXPECT_FALSE(IsCp932LeadByte(static_cast<unsigned char>(c))) << c;
}

}  // namespace
}  // namespace platform
