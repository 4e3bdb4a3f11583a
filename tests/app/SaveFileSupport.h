// A played game saved to a scratch folder, for the tests that read damaged
// and crafted save files.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "app/WorldDump.h"
#include "sim/SaveGame.h"
#include "ui/GameDriver.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

namespace save_test {

namespace fs = std::filesystem;

// Where the history block starts in a file the game wrote (its head says
// how long the rest is); npos when the file has none.
inline size_t BlockStart(const std::string& bytes) {
    const size_t at = bytes.rfind("HIST");
    if (at == std::string::npos || bytes.size() - at < 16) return std::string::npos;
    std::int32_t length = 0;
    std::memcpy(&length, bytes.data() + at + 8, 4);
    return at + 16 + static_cast<size_t>(length) == bytes.size() ? at : std::string::npos;
}

class SavedGameTest : public ui_test::GameDriverTest {
protected:
    void SetUp() override {
        GameDriverTest::SetUp();
        dir_ = fs::path(VK_TEST_BINARY_DIR) / ("save_read_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
        GameDriverTest::TearDown();
    }

    // A game `days` days in, on its main screen with time stopped and no
    // window open, saved to `slot`.
    void PlayAndSave(const std::string& slot, unsigned days = 40) {
        StartNewGame();
        Tap(platform::kKeyEscape);
        GameSetting::Get().stopOnReport = false;
        WorldState::Get().running = true;
        for (unsigned i = 0; i < 12 * 3 * days && WorldState::Get().day < days; ++i) StepPastChoices();
        WorldState::Get().running = false;
        SceneMng::Get().DestroyAllWindows();
        GameSetting::Get().saveFilePath = slot;
        ASSERT_TRUE(SaveGame());
    }

    // The game in play, without what belongs to the screen.
    static nlohmann::json World() {
        nlohmann::json world = DumpWorld(DumpContext{});
        for (const char* key : {"windows", "modal", "frame", "seed", "running", "time_stop"}) world.erase(key);
        return world;
    }

    std::string Slot(const std::string& name) const { return (dir_ / name).string(); }

    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path dir_;
};

}  // namespace save_test
