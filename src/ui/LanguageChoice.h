// The player's choice of language, kept between runs in the user's settings
// file (settings.json in the user's folder: the player's own for an
// installed game, the game folder's data folder under --root or in a build).
// The file is JSON, so later settings can join the language without a new
// file: {"language": "en"}. Save files never depend on it.
#pragma once

#include <optional>
#include <string>

#include "platform/Translate.h"

inline constexpr const char* kSettingsFileName = "settings.json";

// The settings file of the folders in use.
std::string SettingsFilePath();

// The language the settings file remembers; nullopt when there is no file or
// it names none. A file that cannot be read or is damaged gives nullopt and
// fills `problem` (the caller says it and carries on without it).
std::optional<platform::Language> ReadRememberedLanguage(std::string& problem);

// Writes `language` into the settings file in a safe replace, keeping the
// other settings a sound file holds. False, with the reason, when it cannot.
bool RememberLanguage(platform::Language language, std::string& error);

// The language a start takes: the command line's (--lang), else the one
// the settings file remembers, else the system's. `problem` tells of a
// damaged settings file.
platform::Language StartLanguage(const std::optional<platform::Language>& commandLine, std::string& problem);

// The player's choice on the settings screen: the game speaks `language`
// from now on and remembers it. False, with the reason, when the language
// cannot be shown (no catalogue); a choice that is shown but cannot be
// remembered is true and fills `error` all the same.
bool ChooseLanguage(platform::Language language, std::string& error);
