// A known start for the realm tests: a scratch data folder (small name lists,
// one portrait file per folder, a leader portrait each, and a regiment table
// whose every value tells its row), entered as the current folder; a fresh
// game; reports and choices captured.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/NewGame.h"
#include "sim/Choices.h"
#include "sim/Reports.h"
#include "platform/TextCodec.h"
#include "support/TestWorld.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/DataLists.h"
#include "world/DevilKingdomState.h"
#include "world/Portraits.h"
#include "world/PostHolders.h"
#include "world/RealmPostHolders.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"

namespace realm_test {

// Kingdom rows carry no name; every value of row i is offset by i so a test
// can tell which row a regiment got.
inline int SpecMelee(int row) { return 1000 + row; }
inline int SpecShooting(int row) { return 2000 + row; }
inline int SpecMagic(int row) { return 3000 + row; }
inline int SpecMobility(int row) { return 10 + row; }
inline int SpecDefence(int row) { return 20 + row; }

inline std::string SpecTable() {
    std::string text = "番号,名称,等級,白兵,射撃,法撃,機動,防御,露出,後方重み,展開規則,展開閾値\r\n";
    for (int row = 0; row < RegimentSpecTable::kRowCount; ++row) {
        const std::string name = row < 28 ? "NONE" : "魔軍" + std::to_string(row);
        text += std::to_string(row) + "," + name + ",1," + std::to_string(SpecMelee(row)) + "," +
                std::to_string(SpecShooting(row)) + "," + std::to_string(SpecMagic(row)) + "," +
                std::to_string(SpecMobility(row)) + "," + std::to_string(SpecDefence(row)) + ",1.00,0.50,0,0\r\n";
    }
    return text;
}

// The bodies of the reports raised during a test, in order.
struct ReportLog {
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ReportRequest& report : RecordedUi().reports) texts.push_back(report.body);
        return texts;
    }
};

class RealmTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch_ = std::filesystem::temp_directory_path() /
                   ("vk_realm_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                    std::to_string(::getpid()));
        std::filesystem::remove_all(scratch_);
        WriteData();
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(scratch_);

        ResetGameState(1);
        ASSERT_TRUE(NameLists::Get().Load());
        ASSERT_TRUE(RegimentSpecTable::Get().Load());
        PortraitStore::Get().Load();
    }

    void TearDown() override {
        StartFreshGame();
        GameExit::Get().Reset();
        std::error_code ec;
        std::filesystem::current_path(previousDir_, ec);
        std::filesystem::remove_all(scratch_, ec);
    }

    void Write(const std::string& relative, const std::string& utf8) const {
        const auto file = scratch_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << platform::Utf8ToCp932(utf8);
    }

    void WriteData() const {
        Write("data/list/familynamelist.csv", "佐藤,JAPAN\r\n鈴木,JAPAN\r\n高橋,JAPAN\r\nスミス,UK\r\n");
        Write("data/list/japanfirstnameM.csv", "一郎\r\n次郎\r\n");
        Write("data/list/japanfirstnameF.csv", "花子\r\n");
        Write("data/list/ukfirstnameM.csv", "ジョン\r\n");
        Write("data/list/ukfirstnameF.csv", "メアリー\r\n");
        Write("data/list/monsternamelist.csv", "魔王\r\n龍王\r\n伯爵\r\n獣長\r\n妖精王\r\n");
        Write("data/list/regimentspec.csv", SpecTable());
        for (int folder = 0; folder < PortraitStore::kFolderCount; ++folder)
            Write(PortraitStore::FolderPath(folder) + "/p.png", "");
        Write("data/graph/MF/devil/d.png", "");
        Write("data/graph/MF/fairyking/f.png", "");
    }

    // A person placed by hand, without generation.
    static Character& Add(std::unique_ptr<CharacterClass> role, int region = 0, CharacterList* list = nullptr) {
        CharacterList& to = list ? *list : WorldState::Get().kingdom;
        to.push_back(std::make_unique<Character>());
        Character& c = *to.back();
        c.SetRole(std::move(role));
        c.sex = kSexMale;
        c.region = region;
        return c;
    }

    // A regiment of the class appended to the area, with the row for its
    // class applied.
    static Regiment& AddRegiment(RegionOrgan& area, int regimentClass, int rear = kRegimentFront) {
        auto r = std::make_unique<Regiment>();
        r->SetClass(regimentClass);
        r->rear = rear;
        r->ApplyKingdomSpec();
        return *area.AddRegiment(std::move(r));
    }

    std::filesystem::path scratch_;
    std::filesystem::path previousDir_;
};

}  // namespace realm_test
