// A known start for the tests of people: a reset world, the stand-in realm,
// the recording screen outside the game scene, one-entry name lists and one
// portrait file per folder (so creating a person spends draws only where
// the rules roll), and helpers to place people by hand and to predict the
// game's draws.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/Reports.h"
#include "platform/Random.h"
#include "support/Draws.h"
#include "support/TestWorld.h"
#include "world/Character.h"
#include "world/DataLists.h"
#include "world/Portraits.h"
#include "world/PostHolders.h"

namespace people_test {

// A folder below the system temp folder, removed at the end of the test.
class Scratch {
public:
    Scratch() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("vk_people_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string Base() const { return path_.string(); }
    // Writes raw bytes (CP932 text as the lists hold it) below the folder.
    std::string Write(const std::string& relative, const std::string& bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

// The reports the rules raise.
struct Shown {
    static std::vector<ReportRequest>& All() { return RecordedUi().reports; }
};

class PeopleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState(1);
        PostHolders::Install(nullptr);

        NameLists& names = NameLists::Get();
        names.Families() = {FamilyName{"佐藤", 0}};
        for (int group = 0; group < kNamingGroupCount; ++group)
            for (int sex : {1, 2}) names.GivenNames(group, sex).clear();
        names.GivenNames(0, 1) = {"一郎"};
        names.GivenNames(0, 2) = {"花子"};

        for (int folder = 0; folder < PortraitStore::kFolderCount; ++folder)
            data_.Write(PortraitStore::FolderPath(folder) + "/p.png", "");
        PortraitStore::Get().Load(data_.Base());
    }
    void TearDown() override {
        PostHolders::Install(nullptr);
        GameExit::Get().Reset();
    }

    // A person placed by hand in a world list, without generation.
    static Character& Add(std::unique_ptr<CharacterClass> role, int sex = kSexMale, int region = 0,
                          CharacterList* list = nullptr) {
        CharacterList& to = list ? *list : WorldState::Get().kingdom;
        to.push_back(std::make_unique<Character>());
        Character& c = *to.back();
        c.SetRole(std::move(role));
        c.sex = sex;
        c.region = region;
        c.fullName = "P" + std::to_string(c.id);
        return c;
    }
    static std::unique_ptr<CharacterClass> WithPost(std::unique_ptr<CharacterClass> role, int post) {
        role->post = post;
        return role;
    }

    Scratch data_;
};

using test_draws::DrewExactly;
using test_draws::SeedFor;

// A seed at which draws with the given ranges give 0 at position `hit` only
// (none when `hit` is -1): whether two people meet then tells whether the
// rule rolled exactly these ranges.
inline std::uint64_t SeedWhereOnlyRollHits(const std::vector<int>& ranges, int hit) {
    for (std::uint64_t seed = 1;; ++seed) {
        platform::Random probe(seed);
        bool fits = true;
        for (size_t i = 0; i < ranges.size() && fits; ++i)
            fits = (probe.Draw(ranges[i]) == 0) == (static_cast<int>(i) == hit);
        if (fits) return seed;
    }
}

// The value the draw at `position` (0 first) would give for range `n`.
inline int DrawAt(std::uint64_t seed, int position, int n) {
    platform::Random probe(seed);
    for (int i = 0; i < position; ++i) probe.Next();
    return probe.Draw(n);
}

}  // namespace people_test
