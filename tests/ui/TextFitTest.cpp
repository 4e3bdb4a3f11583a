#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/TextFit.h"

namespace {

class TextFitTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        font = Mincho(12);
        if (font == platform::kInvalidHandle) GTEST_SKIP() << "IPAex Mincho is not installed";
    }
    int Width(const std::string& s) const { return platform::GetTextWidth(s, font); }
    // The first n characters of a text of whole UTF-8 characters.
    static std::string Prefix(const std::string& s, int n) {
        size_t pos = 0;
        for (int i = 0; i < n && pos < s.size(); ++i) pos += Utf8CharLength(s, pos);
        return s.substr(0, pos);
    }
    static bool WholeCharacters(const std::string& s) {
        for (size_t pos = 0; pos < s.size();) {
            const size_t len = Utf8CharLength(s, pos);
            if (len == 1 && static_cast<unsigned char>(s[pos]) >= 0x80) return false;
            pos += len;
        }
        return true;
    }
    int font = platform::kInvalidHandle;
};

TEST(Utf8CharLengthTest, WalksWholeCharactersAndStepsOverBrokenBytes) {
    struct Case {
        std::string text;
        size_t pos, length;
    };
    const std::vector<Case> cases = {
        {"a日", 0, 1},             // ASCII
        {"é", 0, 2},               // two bytes
        {"a日", 1, 3},             // three bytes
        {"😀", 0, 4},              // four bytes
        {"日", 3, 0},              // at the end
        {std::string("\xE6\x97", 2), 0, 1},  // cut short
        {"\x97z", 0, 1},           // a stray continuation byte
        {"\xE6z\x97", 0, 1},       // broken by an ASCII byte
        {"\xC0\x80", 0, 1},        // overlong lead byte
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8CharLength(c.text, c.pos), c.length) << c.text << " @" << c.pos;
}

TEST_F(TextFitTest, CutStopsBeforeTheCharacterThatWouldCrossTheLimit) {
    const std::string name = "アルフォンス・ド・ヴァンター将軍";
    for (int n : {1, 4, 9}) {
        const std::string fits = Prefix(name, n);
        const int w = Width(fits);
        // Available width w + 5 leaves exactly w pixels: the prefix fits.
        EXPECT_EQ(CutToFit(name, font, 0, w + 5), fits) << n;
        // One pixel less and its last character is dropped whole.
        EXPECT_EQ(CutToFit(name, font, 0, w + 4), Prefix(name, n - 1)) << n;
        // The start x takes its share of the width.
        EXPECT_EQ(CutToFit(name, font, 30, w + 35), fits) << n;
    }
    EXPECT_EQ(CutToFit(name, font, 0, 10000), name);
    EXPECT_EQ(CutToFit(name, font, 0, 0), "");
    EXPECT_EQ(CutToFit("", font, 0, 100), "");
}

TEST_F(TextFitTest, ACutTextEndsWithAnEllipsisNeverAfterASeparator) {
    const std::string name = "アルベルト・フォン・ヴァンター";
    const int ellipsis = Width("…");
    EXPECT_EQ(CutWithEllipsis(name, font, Width(name)), name) << "a text that fits is left whole";
    const std::string cut = CutWithEllipsis(name, font, Width(name) - 1);
    EXPECT_EQ(cut, "アルベルト・フォン・ヴァン…");
    EXPECT_LE(Width(cut), Width(name) - 1);
    // Room for "アルベルト・" and the "…": the bare "・" is left out.
    for (int extra : {0, Width("フ") - 1})
        EXPECT_EQ(CutWithEllipsis(name, font, Width("アルベルト・") + ellipsis + extra), "アルベルト…") << extra;
    EXPECT_EQ(CutWithEllipsis("Anna Schmidt", font, Width("Anna S") + ellipsis - 1), "Anna…");
    EXPECT_EQ(CutWithEllipsis(name, font, ellipsis), "…");
    EXPECT_EQ(CutWithEllipsis(name, font, ellipsis - 1), "");
    EXPECT_EQ(CutWithEllipsis("", font, 0), "");
}

TEST_F(TextFitTest, TextExactlyFittingStaysOnOneLineAndOnePixelMoreWraps) {
    const std::string text = "王国歴600年、魔王軍が南部地方に侵攻しました。";
    const int w = Width(text);
    EXPECT_EQ(Wrap(text, font, 6, w + 11), std::vector<std::string>{text});
    const std::vector<std::string> lines = Wrap(text, font, 6, w + 10);
    ASSERT_EQ(lines.size(), 2u);
    // The "。" that did not fit takes the character before it down along.
    EXPECT_EQ(lines[1], "た。");
    EXPECT_EQ(lines[0] + lines[1], text);
}

TEST_F(TextFitTest, WrappedLinesAreFullLinesOfWholeCharacters) {
    const std::string text =
        "閣下、西部地方の前線で騎兵連隊が壊滅的な損害を受けました。Regiment 12 は後方へ下がり、"
        "再編成には30日ほどかかる見込みです。";
    for (int available : {60, 97, 150, 251}) {
        const int limit = available - 6 - 5;
        const std::vector<std::string> lines = Wrap(text, font, 6, available);
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            joined += line;
            EXPECT_TRUE(WholeCharacters(line)) << available << ": " << line;
            EXPECT_LE(Width(line), limit) << available << ": " << line;
            // Nothing was wrapped early: the next character would not have
            // fit, or it only went down to keep a closing mark company, or
            // with the rest of its word.
            if (i + 1 < lines.size()) {
                const std::string& next = lines[i + 1];
                if (Width(line + Prefix(next, 1)) <= limit) {
                    const bool withMark =
                        Prefix(next, 2) == Prefix(next, 1) + "。" || Prefix(next, 2) == Prefix(next, 1) + "、";
                    const bool withWord = isalnum(static_cast<unsigned char>(next[0])) != 0;
                    EXPECT_TRUE(withMark || withWord) << available << ": " << line << " / " << next;
                }
            }
        }
        EXPECT_EQ(joined, text) << available;
    }
}

// Wherever the width puts the break, no line starts with a closing mark or
// a small kana, none ends with an opening bracket, and no Latin word or
// number is broken; what moves down for it is the characters before, and
// the text stays whole.
TEST_F(TextFitTest, NoWrappedLineStartsWithAClosingMarkOrBreaksAWord) {
    const std::vector<std::string> texts = {
        "東部地方の連隊が後方に下がりました。",
        "閣下、「魔王軍の侵攻」について、ご報告がございます。しょっちゅうです！",
        "ジョッシュ・マッキンリー（大尉）が「ちょっと」と言った。",
        "予算の合計は100％まで、ver 104 の savedata3.sav は読めません。",
        "閣下、ご検討を･･･よろしく･･。",
    };
    const std::vector<std::string> noStart = {"。", "、", "」", "）", "！", "ょ", "ッ", "っ", "ー", "ュ", "･"};
    const std::vector<std::string> noEnd = {"「", "（"};
    int breaksBeforeAMark = 0;
    for (const std::string& text : texts) {
        // From five characters a line: narrower, a run of marks may leave no
        // character to move down, and the line breaks where it is.
        for (int available = 65; available < Width(text) + 11; ++available) {
            const std::vector<std::string> lines = Wrap(text, font, 0, available);
            std::string joined;
            for (size_t i = 0; i < lines.size(); ++i) {
                joined += lines[i];
                EXPECT_LE(Width(lines[i]), available - 5) << available << ": " << lines[i];
                const std::string first = Prefix(lines[i], 1);
                if (i > 0) {
                    for (const std::string& mark : noStart) EXPECT_NE(first, mark) << available << ": " << text;
                    if (Width(lines[i - 1] + first) > available - 5) continue;
                    ++breaksBeforeAMark;  // it would have fitted: it came down with a mark
                }
                if (i + 1 < lines.size()) {
                    const std::string& line = lines[i];
                    const std::string next = Prefix(lines[i + 1], 1);
                    EXPECT_FALSE(isalnum(static_cast<unsigned char>(line.back())) && next.size() == 1 &&
                                 isalnum(static_cast<unsigned char>(next[0])))
                        << available << ": a word or number broken at " << line;
                    for (const std::string& mark : noEnd)
                        EXPECT_FALSE(line.size() >= mark.size() && line.substr(line.size() - mark.size()) == mark)
                            << available << ": " << line;
                }
            }
            EXPECT_EQ(joined, text) << available;
        }
    }
    EXPECT_GT(breaksBeforeAMark, 0) << "the widths tried never put a mark at a line's start";
}

TEST_F(TextFitTest, WrapEdgeCases) {
    // A character wider than the whole limit still moves on, one per line.
    EXPECT_EQ(Wrap("魔王国", font, 0, 6), (std::vector<std::string>{"魔", "王", "国"}));
    EXPECT_EQ(Wrap("", font, 0, 100), std::vector<std::string>{""});
    EXPECT_EQ(Wrap("報告\n以上", font, 0, 500), (std::vector<std::string>{"報告", "以上"}));
}

// Between words, every line is as many whole words as fit, no blank opens
// or closes a line, and the words put back together with one blank each
// are the text again.
TEST_F(TextFitTest, EnglishBreaksBetweenWordsAndKeepsEveryWordWhole) {
    const std::string text =
        "Through your efforts our Kingdom has enlarged its lands. Our advantage over the Demon realm is plain, "
        "and the Kingdom's future looks bright (territory 72%).";
    std::vector<std::string> words;
    for (size_t pos = 0; pos < text.size();) {
        const size_t blank = text.find(' ', pos);
        words.push_back(text.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos));
        pos = blank == std::string::npos ? text.size() : blank + 1;
    }
    int longest = 0;
    for (const std::string& w : words) longest = std::max(longest, Width(w));
    for (int available = longest + 11; available < Width(text) + 20; available += 7) {
        const int limit = available - 6 - 5;
        const std::vector<std::string> lines = Wrap(text, font, 6, available, LineBreaking::kWords);
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            ASSERT_FALSE(line.empty()) << available;
            EXPECT_NE(line.front(), ' ') << available << ": " << line;
            EXPECT_NE(line.back(), ' ') << available << ": " << line;
            EXPECT_LE(Width(line), limit) << available << ": " << line;
            if (i + 1 < lines.size()) {
                const std::string nextWord = lines[i + 1].substr(0, lines[i + 1].find(' '));
                EXPECT_GT(Width(line + " " + nextWord), limit) << available << ": " << line << " / " << nextWord;
            }
            joined += (i ? " " : "") + line;
        }
        EXPECT_EQ(joined, text) << available;
    }
}

TEST_F(TextFitTest, EnglishWrapEdgeCases) {
    const auto words = LineBreaking::kWords;
    const int a = Width("Anne"), space = Width("Anne and") - Width("Anneand");
    // A paragraph keeps its indent; the blanks at a break vanish, however many.
    EXPECT_EQ(Wrap("  Anne and   John", font, 0, Width("  Anne and") + 5, words),
              (std::vector<std::string>{"  Anne and", "John"}));
    // A line feed ends a line, and an empty line stays.
    EXPECT_EQ(Wrap("Report\n\nEnd", font, 0, 500, words), (std::vector<std::string>{"Report", "", "End"}));
    // A word wider than the line is broken where it stops fitting, and
    // nothing is lost.
    const std::vector<std::string> cut = Wrap("Anne Aaaaaaaaaaaaaaaaaaaa", font, 0, a + space + 5 + 1, words);
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut[0], "Anne");
    std::string rest;
    for (size_t i = 1; i < cut.size(); ++i) rest += cut[i];
    EXPECT_EQ(rest, "Aaaaaaaaaaaaaaaaaaaa");
    EXPECT_EQ(Wrap("", font, 0, 100, words), std::vector<std::string>{""});
    // Japanese left in an English game (a name no list holds) still wraps.
    EXPECT_EQ(Wrap("魔王国", font, 0, 6, words), (std::vector<std::string>{"魔", "王", "国"}));
}

TEST_F(TextFitTest, EnglishCutsKeepWholeWordsBeforeTheEllipsis) {
    const auto words = LineBreaking::kWords;
    const std::string name = "Beastman Berserkers of the South";
    EXPECT_EQ(CutWithEllipsis(name, font, Width(name), words), name);
    struct Case {
        std::string fits;  // what must fit beside the ellipsis
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Beastman Berserkers of th", "Beastman Berserkers of…"},  // the cut word goes whole
        {"Beastman Berserkers ", "Beastman Berserkers…"},          // a cut at a blank keeps all before it
        {"Beastman Be", "Beastman…"},
        {"Beast", "Beast…"},                                       // one word too long: cut inside it
    };
    for (const Case& c : cases) {
        const int width = Width(c.fits) + Width("…");
        const std::string cut = CutWithEllipsis(name, font, width, words);
        EXPECT_EQ(cut, c.expected) << c.fits;
        EXPECT_LE(Width(cut), width);
    }
    // Japanese cuts as it always did, whatever the words.
    EXPECT_EQ(CutWithEllipsis(name, font, Width("Beastman Be") + Width("…"), LineBreaking::kJapanese), "Beastman Be…");
}

TEST(LineBreakingTest, TheLanguageChoosesTheRules) {
    EXPECT_EQ(CurrentLineBreaking(), LineBreaking::kJapanese);
    platform::SetCatalogueFolders({VK_TEST_BINARY_DIR "/test-locale"});
    std::string error;
    ASSERT_TRUE(platform::SetLanguage(platform::Language::English, error)) << error;
    EXPECT_EQ(CurrentLineBreaking(), LineBreaking::kWords);
    ASSERT_TRUE(platform::SetLanguage(platform::Language::Japanese, error)) << error;
    platform::SetCatalogueFolders({});
    EXPECT_EQ(CurrentLineBreaking(), LineBreaking::kJapanese);
}

}  // namespace
