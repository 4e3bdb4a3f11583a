/*
 * Keeps the chosen language in the settings JSON object. ReadSettings loads and parses the file,
 * ReadRememberedLanguage picks its "language" code, and RememberLanguage merges the code into what
 * is already there before replacing the file. StartLanguage serves a start and ChooseLanguage the
 * settings screen.
 */
#include "ui/LanguageChoice.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Platform.h"
#include "world/FileReplace.h"

namespace {

using Json = nlohmann::json;

// The settings object of the file, or nullopt when there is none; a file
// that is no JSON object fills `problem`.
std::optional<Json> ReadSettings(std::string& problem) {
    const std::string path = SettingsFilePath();
    std::error_code ec;
    // A missing file is the normal first run and gives nullopt with no problem; an error while
    // checking counts as missing.
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    // An empty file also lands here, since inserting no characters sets failbit.
    if (!in || !(bytes << in.rdbuf())) {
        problem = "cannot read the settings file " + path;
        return std::nullopt;
    }
    // Parsing without exceptions yields a discarded value on bad text; valid JSON that is not an
    // object, such as ["en"], is refused too.
    Json settings = Json::parse(bytes.str(), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        problem = "the settings file " + path + " is damaged (not a JSON object); it is ignored";
        return std::nullopt;
    }
    return settings;
}

}  // namespace

std::string SettingsFilePath() { return (std::filesystem::path(platform::UserDataDir()) / kSettingsFileName).string(); }

std::optional<platform::Language> ReadRememberedLanguage(std::string& problem) {
    const std::optional<Json> settings = ReadSettings(problem);
    if (!settings || !settings->contains("language")) return std::nullopt;
    const Json& code = (*settings)["language"];
    // A value that is not a string, such as 5, counts as unknown; dump() puts it in the message as
    // JSON text.
    const auto language = code.is_string() ? platform::LanguageFromCode(code.get<std::string>()) : std::nullopt;
    if (!language)
        problem = "the settings file " + SettingsFilePath() + " names the language " + code.dump() +
                  ", which the game does not know (ja or en); it is ignored";
    return language;
}

bool RememberLanguage(platform::Language language, std::string& error) {
    // The other settings of a sound file stay; a damaged one is replaced.
    std::string ignored;
    // An unreadable or damaged file starts over from an empty object, so its other contents are
    // not carried over.
    Json settings = ReadSettings(ignored).value_or(Json::object());
    settings["language"] = platform::LanguageCode(language);
    if (std::error_code folder = platform::MakeUserFolder("")) {
        error = "cannot make " + platform::UserDataDir() + ": " + folder.message();
        return false;
    }
    FileReplaceFailure failure;
    if (!ReplaceFile(SettingsFilePath(), settings.dump(2) + "\n", failure)) {
        error = failure.Describe();
        return false;
    }
    return true;
}

platform::Language StartLanguage(const std::optional<platform::Language>& commandLine, std::string& problem) {
    if (commandLine) return *commandLine;
    // With --lang given the file is never read, so problem stays empty.
    if (const auto remembered = ReadRememberedLanguage(problem)) return *remembered;
    return platform::SystemLanguage();
}

bool ChooseLanguage(platform::Language language, std::string& error) {
    if (!platform::SetLanguage(language, error)) return false;
    // Its result is ignored: a choice that cannot be written still returns true, with error
    // filled.
    RememberLanguage(language, error);
    return true;
}
