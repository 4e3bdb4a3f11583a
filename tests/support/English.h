// Tests of the English interface: the game's own catalogue, as the build
// compiles it beside the program, and the Latin names of its data folder.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/Translate.h"
#include "world/LatinNames.h"

// A kana, CJK punctuation or ideograph (U+3000..U+9FFF) or a full-width
// form (U+FF00..U+FFEF) in a UTF-8 text: nothing an English text may hold.
inline bool HasJapanese(std::string_view s) {
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        if ((a == 0xE3 && b >= 0x80) || (a >= 0xE4 && a <= 0xE9) || (a == 0xEF && b >= 0xBC && b <= 0xBF))
            return true;
    }
    return false;
}

// Points the lookups at the game's own catalogue and reads the Latin names;
// the language stays as it is until Speak() changes it.
inline void UseGameCatalogue() {
    platform::SetCatalogueFolders({VK_TEST_BINARY_DIR "/locale"});
    LatinNames::Get().Load(VK_TEST_BINARY_DIR);
}

inline void Speak(platform::Language language) {
    std::string error;
    ASSERT_TRUE(platform::SetLanguage(language, error)) << error;
}

// Japanese again, and the catalogue folders the program would search: what
// every other test expects.
inline void BackToJapanese() {
    std::string error;
    platform::SetLanguage(platform::Language::Japanese, error);
    platform::SetCatalogueFolders({});
}
