// The title's load entries as a player meets them: which slots hold a save
// and from when, empty slots that take no click, a damaged save that says
// so on the title, and a good one that starts the game. The slots live in a
// save folder of the test's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "sim/SaveGame.h"
#include "ui/PopUps.h"
#include "ui/Widgets.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

namespace {

namespace fs = std::filesystem;

class TitleScreenTest : public ui_test::GameDriverTest {
protected:
    void SetUp() override {
        GameDriverTest::SetUp();
        root_ = fs::path(VK_TEST_BINARY_DIR) / ("title_test_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "data" / "save");
        for (const auto& entry : fs::directory_iterator(fs::path(VK_TEST_BINARY_DIR) / "data"))
            if (entry.path().filename() != "save") fs::create_directory_symlink(entry.path(), root_ / "data" / entry.path().filename());
        ASSERT_TRUE(platform::SetCurrentDir(root_.string()));
        SetStartDirectory(root_.string());
    }
    void TearDown() override {
        GameDriverTest::TearDown();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    static std::string SlotPath(int slot) { return "data/save/savedata" + std::to_string(slot) + ".sav"; }
    // The text beside the slot's entry on the title.
    static const Object* SlotState(const Window& title, const Object& entry) {
        for (const auto& o : title.objects)
            if (o->y == entry.y + 6 && o->x > entry.x + entry.width) return o.get();
        return nullptr;
    }
    static const Object* Entry(const Window& title, int slot) {
        for (const auto& o : title.objects)
            if (o->label == "Load Game " + std::to_string(slot)) return o.get();
        return nullptr;
    }

    fs::path root_;
};

TEST_F(TitleScreenTest, LoadEntriesShowWhatEachSlotHolds) {
    // A game some weeks in, saved to slot 2; slot 4 cut inside its start,
    // slot 5 cut further on.
    StartNewGame();
    Tap(platform::kKeyEscape);
    GameSetting::Get().stopOnReport = false;
    WorldState::Get().running = true;
    while (WorldState::Get().day < 40) StepPastChoices();
    WorldState::Get().running = false;
    GameSetting::Get().saveFilePath = SlotPath(2);
    ASSERT_TRUE(SaveGame());
    const std::uint32_t savedDay = WorldState::Get().day;
    std::ifstream in(SlotPath(2), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(SlotPath(4), std::ios::binary) << bytes.substr(0, 10);
    std::ofstream(SlotPath(5), std::ios::binary) << bytes.substr(0, bytes.size() / 2);

    SceneMng& scenes = SceneMng::Get();
    scenes.Restart();
    GameSetting::Get().saveFilePath = SlotPath(3);
    const Window& title = *scenes.windows.front();
    const std::string date = WorldState::FormatDate(savedDay, true);
    const std::vector<std::string> states = {"空き", date, "空き", "読み込めません", date};
    for (int slot = 1; slot <= 5; ++slot) {
        const Object* entry = Entry(title, slot);
        ASSERT_NE(entry, nullptr);
        const Object* state = SlotState(title, *entry);
        ASSERT_NE(state, nullptr) << slot;
        EXPECT_EQ(state->label, states[static_cast<size_t>(slot - 1)]) << slot;
        const bool empty = slot == 1 || slot == 3;
        EXPECT_EQ(entry->leftClickable, !empty) << slot;
        EXPECT_EQ(entry->color0, empty ? Grey() : White()) << slot;
    }
    MoveTo(400, 345 + 12);  // over the empty first slot: no highlight
    Screenshot("screen_title_slots.png");
    Click(400, 345 + 12);
    Step();
    EXPECT_EQ(scenes.currentSceneId, kSceneTitle);

    Click(400, 465 + 12);  // Load Game 5, damaged
    for (int i = 0; i < 5; ++i) Step();
    ASSERT_EQ(scenes.currentSceneId, kSceneTitle);
    ASSERT_EQ(scenes.CountWindows("ReportPopUpWindow"), 1);
    const auto& report = static_cast<const ReportPopUpWindow&>(*scenes.windows.back());
    EXPECT_EQ(report.body.rfind("スロット5のセーブデータを読み込めませんでした。", 0), 0u) << report.body;
    EXPECT_EQ(GameSetting::Get().saveFilePath, SlotPath(3)) << "the slot in use stays";
    Screenshot("screen_title_damaged.png");
    Tap(platform::kKeyEscape);
    EXPECT_EQ(scenes.CountWindows("ReportPopUpWindow"), 0);

    Click(400, 375 + 12);  // Load Game 2
    for (int i = 0; i < 5 && scenes.currentSceneId != kSceneInGame; ++i) Step();
    ASSERT_EQ(scenes.currentSceneId, kSceneInGame);
    EXPECT_EQ(WorldState::Get().day, savedDay);
    EXPECT_EQ(GameSetting::Get().saveFilePath, SlotPath(2));
}

}  // namespace
