// The game's frame loop run in the test process on the headless kit, fed
// with the mouse and keys a player would use, so a test can play through
// the title, the settings and the main screen and look at what is on
// screen.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ui/Input.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "support/TestWorld.h"
#include "ui/PopUps.h"
#include "ui/ScreenGameUi.h"
#include "world/DataLists.h"
#include "world/Portraits.h"

namespace ui_test {

class GameDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::Init(platform::InitOptions{platform::Backend::Headless, "driver"}, error)) << error;
        previousDir_ = platform::GetCurrentDir();
        // The game's own data folder, as built beside the game.
        ASSERT_TRUE(platform::SetCurrentDir(VK_TEST_BINARY_DIR));
        SetStartDirectory(VK_TEST_BINARY_DIR);
        ResetGameState();
        MakeColorTable();
        InstallFonts();
        ASSERT_TRUE(NameLists::Get().Load());
        ASSERT_TRUE(RegimentSpecTable::Get().Load());
        PortraitStore::Get().Load();
        // The game's own pop-ups and ending screen answer the simulation.
        ScreenGameUi::Instance().showEndings = true;
        GameUi::Install(&ScreenGameUi::Instance());
        SceneMng::Get().Restart();
    }
    void TearDown() override {
        SceneMng& scenes = SceneMng::Get();
        SelectOrderWindow::Get().Close();
        scenes.Restart();
        scenes.DestroyAllWindows();
        ConnectTestScreens();
        RemoveFonts();
        ForgetLoadedResources();
        platform::SetCurrentDir(previousDir_);
        SetStartDirectory("");
        platform::Shutdown();
    }

    // One frame of the game loop with the devices as they are now.
    void Step(int frames = 1) {
        SceneMng& scenes = SceneMng::Get();
        for (int i = 0; i < frames; ++i) {
            platform::ClearScreen();
            Input().Update(raw_);
            scenes.DispatchInput();
            if (scenes.currentScene) scenes.currentScene->Update();
            scenes.UpdateWindows();
            scenes.DrawWindows();
            if (scenes.currentScene) scenes.currentScene->AfterDraw();
            scenes.EndOfFrame();
            scenes.SwitchSceneIfRequested();
            platform::Present();
        }
    }

    // The court's choices hold time until answered: a test that only wants
    // the days to pass lets each open choice go without an answer.
    void StepPastChoices() {
        Step();
        for (const auto& w : SceneMng::Get().windows)
            if (auto* choice = dynamic_cast<SelectOrderPopUpWindow*>(w.get())) choice->Answered();
    }
    static void MouseAt(int x, int y) {
        Input().mouseX = x;
        Input().mouseY = y;
    }
    void MoveTo(int x, int y) {
        raw_.x = x;
        raw_.y = y;
        Step();
    }
    // Press and release over (x, y): the click fires on the release.
    void Click(int x, int y, int button = 1) {
        MoveTo(x, y);
        raw_.buttons |= button;
        Step();
        raw_.buttons &= ~button;
        Step();
    }
    void RightClick(int x, int y) { Click(x, y, 2); }
    void Tap(int key) {
        raw_.keys[static_cast<size_t>(key)] = 0x80;
        Step();
        raw_.keys[static_cast<size_t>(key)] = 0;
        Step();
    }
    // Presses at `from`, moves there in steps small enough to stay over the
    // widget for the drag's start, then in one sweep to `to`, and releases.
    void Drag(int fromX, int fromY, int toX, int toY) {
        MoveTo(fromX, fromY);
        raw_.buttons |= 1;
        Step();
        MoveTo(fromX + 4, fromY + 4);
        MoveTo(fromX + 8, fromY + 8);
        MoveTo(toX, toY);
        raw_.buttons &= ~1;
        Step();
    }
    // Title → settings → the new world → the main screen.
    void StartNewGame() {
        Click(400, 310);  // New Game
        ASSERT_EQ(SceneMng::Get().currentSceneId, kSceneSettings);
        Click(400, 459);  // この設定でゲームを始める
        for (int i = 0; i < 10 && SceneMng::Get().currentSceneId != kSceneInGame; ++i) Step();
        ASSERT_EQ(SceneMng::Get().currentSceneId, kSceneInGame);
        Step();  // the opening report comes with the first in-game frame
    }
    void Screenshot(const std::string& name) {
        std::string error;
        EXPECT_TRUE(platform::SaveScreenshot(std::string(VK_TEST_BINARY_DIR) + "/" + name, error)) << error;
    }

    RawInput raw_;

private:
    std::string previousDir_;
};

}  // namespace ui_test
