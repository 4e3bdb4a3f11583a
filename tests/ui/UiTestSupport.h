// A headless kit, a clean scene manager and the IPAex Mincho font for the
// interface tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ui/Input.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "support/TestWorld.h"

namespace ui_test {

inline const char* kMinchoPath = "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf";

// Base fixture for the interface tests: SetUp starts the headless platform and empties the scene
// manager, and TearDown empties it again before shutting the platform down.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::Init(platform::InitOptions{platform::Backend::Headless, "ui test"}, error)) << error;
        platform::ClearScreen();
        ResetGameState();
        MakeColorTable();
        SceneMng& scenes = SceneMng::Get();
        // Clearing the windows together with the close list and the pending close and modal
        // pointers means each test starts with none of them left over from an earlier test.
        scenes.DestroyAllWindows();
        scenes.closeList.clear();
        scenes.windowToClose = nullptr;
        scenes.modalWindow = nullptr;
    }
    void TearDown() override {
        SceneMng& scenes = SceneMng::Get();
        // The modal pointer is reset before the windows it may refer to are destroyed.
        scenes.modalWindow = nullptr;
        scenes.DestroyAllWindows();
        scenes.closeList.clear();
        scenes.windowToClose = nullptr;
        ForgetLoadedResources();
        platform::Shutdown();
    }
    static void MouseAt(int x, int y) {
        Input().mouseX = x;
        Input().mouseY = y;
    }
    // The IPAex Mincho at `size` points, registered under its face name.
    static int Mincho(int size) {
        // Without the font file this returns kInvalidHandle, and TextFitTest then skips rather
        // than fails.
        if (!std::filesystem::exists(kMinchoPath)) return platform::kInvalidHandle;
        // CreateFont asks for the face by the name given here, so registering must come first.
        platform::RegisterFontFile(kMinchoPath, "IPAex明朝");
        return platform::CreateFont("IPAex明朝", size);
    }
};

}  // namespace ui_test
