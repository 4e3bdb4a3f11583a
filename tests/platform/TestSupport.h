// Helpers shared by the platform tests: a headless kit per test, a font that
// exists on this machine, and a small PNG writer for images with alpha.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform::test {

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Init(InitOptions{Backend::Headless, "test"}, error)) << error;
        ClearScreen();
    }
    void TearDown() override { Shutdown(); }
};

inline const char* kIpaexMincho = "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf";

// The Debian IPAex Mincho when installed (stable glyph shapes), else whatever
// Japanese font fontconfig offers; kInvalidHandle when the machine has none.
inline int TestFont(int size) {
    if (std::filesystem::exists(kIpaexMincho) && RegisterFontFile(kIpaexMincho, "IPAex明朝"))
        return CreateFont("IPAex明朝", size);
    return CreateFont("", size);
}

// A temporary folder removed again at the end of the test.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("vk_platform_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Writes an RGBA PNG (pixels as 0xAARRGGBB, row by row) with stored,
// uncompressed deflate blocks: enough for test pictures, no zlib needed.
bool WriteRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& argb);

}  // namespace platform::test
