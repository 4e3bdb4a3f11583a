/*
 * Checks that the data loaders turn CP932 list files into UTF-8 text and stop the game when a list
 * is broken. The fixture's data_ writes files under a scratch folder whose base path is given to
 * the singletons NameLists and RegimentSpecTable. Each test writes its files before calling Load.
 * Failures go through the GameExit singleton, which keeps quit, code and reason and also writes to
 * stderr. That state persists between cases and tests, so it is reset before each case and at the
 * end.
 */
#include <gtest/gtest.h>

#include "PeopleFixture.h"
#include "platform/TextCodec.h"
#include "world/DataLists.h"
#include "world/GameExit.h"

using namespace people_test;
using platform::Utf8ToCp932;

namespace {

// Twelve columns, so every data row must carry twelve comma-separated fields; callers convert the
// UTF-8 text to CP932 before writing it.
const std::string kSpecHeader = "番号,名称,等級,白兵,射撃,法撃,機動,防御,露出,後方重み,展開規則,展開閾値\r\n";

// A regiment table of the game's shape (UTF-8): the header and 52 rows,
// each row's values telling it apart; `first` replaces the first rows.
std::string SpecTable(const std::vector<std::string>& first = {}) {
    // The header comes first because the loader skips one leading line.
    std::string text = kSpecHeader;
    // The table has kRowCount rows, which the spec-table test expects to be 52.
    for (int row = 0; row < RegimentSpecTable::kRowCount; ++row) {
        if (row < static_cast<int>(first.size())) {
            text += first[static_cast<size_t>(row)] + "\r\n";
            continue;
        }
        // Rows from 28 on get a name that differs per row, so the loader can be checked at the far
        // end: row 51 is "魔軍51" with melee 1051.
        const std::string name = row < 28 ? "NONE" : "魔軍" + std::to_string(row);
        // Melee is 1000 plus the row and the threshold equals the row, so row 3 reads
        // "3,NONE,1,1003,400,0,10,15,1.00,0.5,1,3".
        text += std::to_string(row) + "," + name + ",1," + std::to_string(1000 + row) + ",400,0,10,15,1.00,0.5,1," +
                std::to_string(row) + "\r\n";
    }
    return text;
}

class DataListsTest : public PeopleTest {
protected:
    // A complete, valid set of lists; tests then spoil one file.
    void WriteLists() {
        // CRLF, LF-only and unterminated files are mixed on purpose. Each family line is
        // name,origin key, and SPAIN's group is 5.
        data_.Write("data/list/familynamelist.csv", Utf8ToCp932("佐藤,JAPAN\r\nスミス,UK\r\nガルシア,SPAIN\r\n"));
        data_.Write("data/list/japanfirstnameM.csv", Utf8ToCp932("一郎\r\n二郎\r\n"));
        // GivenNames(0, 1) returns the M file and GivenNames(1, 2) the F file, so sex 1 reads the
        // M lists and sex 2 the F lists. Most of the nine origins get no given-name file here, and
        // Load still succeeds.
        data_.Write("data/list/japanfirstnameF.csv", Utf8ToCp932("花子\n"));
        data_.Write("data/list/ukfirstnameF.csv", Utf8ToCp932("アン"));
        // Five leader names; one fewer fails with exit code 13.
        data_.Write("data/list/monsternamelist.csv", Utf8ToCp932("魔王\r\n龍王\r\n伯爵\r\n獣王\r\n妖精王\r\n"));
    }
};

// Each line keeps at most 127 bytes. A two-byte character that would cross that limit is dropped
// whole rather than split.
TEST_F(DataListsTest, LongLinesAreCutAtTheLimitWithoutSplittingACharacter) {
    const std::string kana = Utf8ToCp932("あ");
    // Every case length below assumes あ takes two CP932 bytes.
    ASSERT_EQ(kana.size(), 2u);
    struct Case {
        std::string raw;
        size_t kept;
    };
    // 125+2 fits exactly and the trailing b is cut. 126+2 would reach 128, so the pair goes. 127
    // single bytes are kept and "bc" is cut. 60+1+2 makes 63 bytes, all kept.
    const Case cases[] = {
        {std::string(125, 'a') + kana + "b", 127},
        {std::string(126, 'a') + kana, 126},  // the pair would end at byte 128
        {std::string(127, 'a') + "bc", 127},
        {std::string(60, 'a') + Utf8ToCp932("ｱ") + kana, 63},  // half-width kana is one byte
    };
    for (const Case& k : cases) EXPECT_EQ(CutCp932Line(k.raw).size(), k.kept);

    std::string longName;
    // Sixty-three pairs fill 126 bytes; the 64th would need bytes 127 and 128.
    for (int i = 0; i < 70; ++i) longName += kana;  // 140 bytes
    // The second line has no terminator but is still read, and ReadListFile returns both lines as
    // UTF-8.
    const std::string file = data_.Write("long.csv", longName + "\r\n" + Utf8ToCp932("いう"));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadListFile(file, lines));
    ASSERT_EQ(lines.size(), 2u);
    std::string expected;
    for (int i = 0; i < 63; ++i) expected += "あ";
    EXPECT_EQ(lines[0], expected);
    EXPECT_EQ(lines[1], "いう");
}

TEST_F(DataListsTest, BothLineEndsAreReadAndEmptyLinesSkipped) {
    // The lines split as 一, 二, empty, empty and 三, because both CRLF and a lone LF end a line.
    const std::string file = data_.Write("mixed.csv", Utf8ToCp932("一\r\n二\n\r\n\n三"));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadListFile(file, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"一", "二", "三"}));
    // The third argument keeps empty lines in place instead of dropping them.
    ASSERT_TRUE(ReadListFile(file, lines, true));
    EXPECT_EQ(lines, (std::vector<std::string>{"一", "二", "", "", "三"}));
    // A missing file gives false rather than an empty list.
    EXPECT_FALSE(ReadListFile(data_.Base() + "/missing.csv", lines));
}

TEST_F(DataListsTest, OriginKeysGiveNamingGroups) {
    const std::pair<const char*, int> keys[] = {{"JAPAN", 0}, {"UK", 1},    {"ROMA", 2},   {"FRANCE", 3},
                                                {"GERMAN", 4}, {"ARABIA", 6}, {"RUSSIA", 7}, {"KOREA", 8},
                                                {"CHINA", 9},  {"INDIA", 10}, {"SPAIN", 5},  {"japan", 5}};
    // Lower-case "japan" gets 5, not JAPAN's 0, so keys must match their case exactly.
    for (auto [key, group] : keys) EXPECT_EQ(NamingGroupOfKey(key), group) << key;
}

TEST_F(DataListsTest, ListsAreReadIntoUtf8ByOriginAndSex) {
    WriteLists();
    NameLists& names = NameLists::Get();
    ASSERT_TRUE(names.Load(data_.Base()));
    EXPECT_FALSE(GameExit::Get().quit);
    ASSERT_EQ(names.Families().size(), 3u);
    EXPECT_EQ(names.Families()[1].name, "スミス");
    EXPECT_EQ(names.Families()[1].group, 1);
    // ガルシア's SPAIN key gives group 5.
    EXPECT_EQ(names.Families()[2].group, 5);
    EXPECT_EQ(names.GivenNames(0, 1), (std::vector<std::string>{"一郎", "二郎"}));
    EXPECT_EQ(names.GivenNames(1, 2), (std::vector<std::string>{"アン"}));
    // No file was written for group 2 and sex 1, so that list is simply empty.
    EXPECT_TRUE(names.GivenNames(2, 1).empty());
    EXPECT_EQ(names.LeaderNames()[4], "妖精王");
}

// Each broken list stops the game with an exit code of its own, never 0,
// and names the file.
TEST_F(DataListsTest, BadListsEndTheGameInOrder) {
    // content is written to file unless file begins with "no such file", in which case the table
    // is deleted. named must appear in GameExit's reason, and code is the expected exit code.
    struct Case {
        const char* file;
        std::string content;
        const char* named;
        int code;
    };
    const std::string specHeader = Utf8ToCp932(kSpecHeader);
    // The table spoiled on one row (line 7 of the file): every row is used.
    auto spoiledRow = [](const std::string& row) {
        // The five leading rows are valid, so any failure can only come from the row passed in.
        return Utf8ToCp932(SpecTable({"0,NONE,1,200,400,0,10,15,1.00,0.5,1,0", "1,NONE,2,200,500,0,10,15,1.00,0,0,0",
                                      "2,NONE,3,300,700,0,10,15,1.00,0,0,0", "3,NONE,4,400,900,0,10,15,1.00,0,0,0",
                                      "4,NONE,5,500,1100,0,11,15,1.00,0,0,0", row}));
    };
    std::string noise;
    // A fixed seed makes the noise the same on every run. Each step advances a linear congruential
    // sequence and keeps bits 16 to 23 as one byte.
    unsigned state = 7;
    for (int i = 0; i < 3000; ++i) {
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>(state >> 16);
    }
    const std::string fullTable = Utf8ToCp932(SpecTable());
    // Family lines without an origin key, or with an empty one, exit with 12, as does an empty
    // family list; a leader list of four exits with 13. Every spec-table failure exits with 15:
    // header only, empty, absent, noise, a bad field in one row, or a table that ends after row
    // 27.
    const Case cases[] = {
        {"data/list/familynamelist.csv", Utf8ToCp932("佐藤,JAPAN\r\n鈴木\r\n"), "familynamelist.csv", 12},
        {"data/list/familynamelist.csv", Utf8ToCp932("鈴木,\r\n"), "familynamelist.csv", 12},
        {"data/list/familynamelist.csv", "", "familynamelist.csv", 12},
        {"data/list/monsternamelist.csv", Utf8ToCp932("魔王\r\n龍王\r\n伯爵\r\n獣王\r\n"), "monsternamelist.csv", 13},
        {"data/list/regimentspec.csv", specHeader, "regimentspec.csv", 15},
        {"data/list/regimentspec.csv", "", "regimentspec.csv", 15},
        {"no such file: data/list/regimentspec.csv", "", "regimentspec.csv", 15},
        {"data/list/regimentspec.csv", noise, "regimentspec.csv", 15},
        {"data/list/regimentspec.csv", spoiledRow("5,NONE,6,六百,1500,0,11,15,1.00,0,0,0"), "line 7", 15},
        {"data/list/regimentspec.csv", spoiledRow("5,NONE,6,600,1500,0,11,15,1.00,0,0"), "line 7", 15},
        {"data/list/regimentspec.csv", spoiledRow("5,NONE,6,600,1500,0,11,15,1.00,0,0,0,9"), "line 7", 15},
        {"data/list/regimentspec.csv", spoiledRow("5,,6,600,1500,0,11,15,1.00,0,0,0"), "line 7", 15},
        {"data/list/regimentspec.csv", spoiledRow("5,NONE,6,600,1500,0,11,15,1.0x,0,0,0"), "line 7", 15},
        {"data/list/regimentspec.csv", spoiledRow("5,NONE,6,600,99999999999,0,11,15,1.00,0,0,0"), "line 7", 15},
        {"data/list/regimentspec.csv", spoiledRow(""), "line 7", 15},
        // Rows 28-51 are the Demon fronts' regiments.
        {"data/list/regimentspec.csv", fullTable.substr(0, fullTable.find("\r\n28,") + 2), "28 rows", 15},
    };
    for (const Case& k : cases) {
        // Without the reset, quit and code from the previous case would satisfy the checks below.
        GameExit::Get().Reset();
        // Every name list is made valid again, so only this case's file can fail.
        WriteLists();
        const bool spec = std::string(k.file).find("regimentspec.csv") != std::string::npos;
        // A valid table is written first, so the delete case has a file to remove; the other cases
        // overwrite it.
        if (spec) data_.Write("data/list/regimentspec.csv", fullTable);
        // rfind with position 0 only matches at the start, so this tests for the prefix.
        if (std::string(k.file).rfind("no such file", 0) == 0)
            std::remove((data_.Base() + "/data/list/regimentspec.csv").c_str());
        else
            data_.Write(k.file, k.content);
        // The stderr text must name the file, which this capture lets the test check.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(spec ? RegimentSpecTable::Get().Load(data_.Base()) : NameLists::Get().Load(data_.Base())) << k.file;
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(GameExit::Get().quit) << k.file;
        EXPECT_EQ(GameExit::Get().code, k.code) << k.file;
        EXPECT_NE(GameExit::Get().reason.find(k.named), std::string::npos) << GameExit::Get().reason;
        // Takes the text after the last '/', so "no such file: data/list/regimentspec.csv" yields
        // "regimentspec.csv".
        const std::string file = std::string(k.file).substr(std::string(k.file).rfind('/') + 1);
        EXPECT_NE(told.find(file), std::string::npos) << k.file << ": the player is told which file: " << told;
        if (spec) {
            // Even when only the sixth row is bad, the five good rows before it are not kept.
            EXPECT_EQ(RegimentSpecTable::Get().RowsRead(), 0) << k.named << ": no row of a broken table is kept";
        }
    }
    // Later tests must not start with quit already set.
    GameExit::Get().Reset();
}

TEST_F(DataListsTest, TheSpecTableSkipsItsHeaderAndReadsItsRowsInColumnOrder) {
    // Blanks around the numbers are allowed; a line past the 52 rows is not
    // read.
    data_.Write("data/list/regimentspec.csv",
                Utf8ToCp932(SpecTable({"0,NONE,1,200,400,0,10,15,1.00,0.5,1,0",
                                       "1,小鬼の歩兵団,2,500, 200,0,10,10,1.25,0.30,10,985"}) +
                            "52,余り,x,y\r\n"));
    RegimentSpecTable& table = RegimentSpecTable::Get();
    ASSERT_TRUE(table.Load(data_.Base()));
    EXPECT_EQ(table.RowsRead(), 52);
    const RegimentSpecRow& first = table.Row(0);
    // A row named NONE gives no name.
    EXPECT_FALSE(first.GivesName());
    EXPECT_EQ(first.reserved, 1);
    EXPECT_EQ(first.shooting, 400);
    EXPECT_DOUBLE_EQ(first.rearWeight, 0.5);
    const RegimentSpecRow& second = table.Row(1);
    EXPECT_EQ(second.name, "小鬼の歩兵団");
    EXPECT_EQ(second.melee, 500);
    EXPECT_EQ(second.defenceRate, 10);
    EXPECT_DOUBLE_EQ(second.exposure, 1.25);
    EXPECT_EQ(second.deploymentRule, 10);
    EXPECT_EQ(second.deploymentThreshold, 985);
    EXPECT_EQ(table.Row(51).name, "魔軍51");
    EXPECT_EQ(table.Row(51).melee, 1051);
    // Indexes past either end of the table return a zeroed row instead of failing.
    EXPECT_EQ(table.Row(52).melee, 0);
    EXPECT_EQ(table.Row(-1).melee, 0);
}

}  // namespace
