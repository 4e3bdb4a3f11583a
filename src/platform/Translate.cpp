#include "platform/Translate.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "platform/Platform.h"

#ifndef VK_SYSTEM_LOCALE_DIR
#define VK_SYSTEM_LOCALE_DIR "/usr/share/locale"
#endif

namespace platform {

namespace {

constexpr const char* kDomain = "vantor-keep";

Language g_language = Language::Japanese;
std::vector<std::string> g_folders;  // empty: the default folders

// What English changed in the process, put back when Japanese returns:
// glibc's gettext reads the language list from LANGUAGE, and ignores it
// while the messages category is the plain "C" locale.
struct Saved {
    bool active = false;
    std::string messagesLocale;
    bool hadLanguageVariable = false;
    std::string languageVariable;
};
Saved g_saved;

std::string CatalogueFile(const std::string& folder, Language language) {
    return folder + "/" + LanguageCode(language) + "/LC_MESSAGES/" + kDomain + ".mo";
}

// The messages category needs a locale other than "C" for gettext to read a
// catalogue at all; any one will do, as LANGUAGE chooses the catalogue. The
// other categories (numbers, character classes) stay as they are.
bool EnterMessagesLocale(std::string& error) {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "en_GB.UTF-8"})
        if (std::setlocale(LC_MESSAGES, name)) return true;
    error = "the system has no C.UTF-8 locale to read message catalogues with";
    return false;
}

void Restore() {
    if (!g_saved.active) return;
    std::setlocale(LC_MESSAGES, g_saved.messagesLocale.c_str());
    if (g_saved.hadLanguageVariable)
        setenv("LANGUAGE", g_saved.languageVariable.c_str(), 1);
    else
        unsetenv("LANGUAGE");
    // gettext keeps the translations it found; changing the domain (even to
    // the same one) tells it they are stale.
    textdomain(textdomain(nullptr));
    g_saved = {};
}

bool EnterEnglish(std::string& error) {
    std::string folder;
    for (const std::string& candidate : CatalogueFolders()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(CatalogueFile(candidate, Language::English), ec)) {
            folder = candidate;
            break;
        }
    }
    if (folder.empty()) {
        error = "no English catalogue (en/LC_MESSAGES/" + std::string(kDomain) + ".mo) in";
        for (const std::string& candidate : CatalogueFolders()) error += " " + candidate;
        return false;
    }
    Saved saved;
    saved.active = true;
    if (const char* current = std::setlocale(LC_MESSAGES, nullptr)) saved.messagesLocale = current;
    if (const char* variable = std::getenv("LANGUAGE")) {
        saved.hadLanguageVariable = true;
        saved.languageVariable = variable;
    }
    if (!EnterMessagesLocale(error)) return false;
    g_saved = saved;
    setenv("LANGUAGE", LanguageCode(Language::English), 1);
    bindtextdomain(kDomain, folder.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(textdomain(nullptr));
    // The empty key gives a loaded catalogue's header, and nothing otherwise.
    const char* header = dgettext(kDomain, "");
    if (!header || !*header) {
        Restore();
        error = "cannot read the catalogue " + CatalogueFile(folder, Language::English);
        return false;
    }
    return true;
}

bool English() { return g_language == Language::English; }

// ---- the originals of shown texts ---------------------------------------

// A long game shows ever new numbers in its sentences; what was shown long
// ago is not read again.
constexpr std::size_t kMostOriginals = 200000;

bool g_remember = false;
std::unordered_map<std::string, std::string> g_originals;  // English, blanks made one -> Japanese

bool Blank(char c) { return c == ' ' || c == '\n' || c == '\t'; }

// Every run of blanks and line feeds one blank, none at the ends.
std::string OneBlank(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool pending = false;
    for (char c : text) {
        if (Blank(c)) {
            pending = !out.empty();
            continue;
        }
        if (pending) out += ' ';
        pending = false;
        out += c;
    }
    return out;
}

bool WordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool HasLatinLetter(std::string_view text) {
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

void Remember(std::string_view shown, std::string original) {
    if (!g_remember || !HasLatinLetter(shown)) return;
    std::string key = OneBlank(shown);
    if (key == original) return;
    if (g_originals.size() >= kMostOriginals) g_originals.clear();
    g_originals.insert_or_assign(std::move(key), std::move(original));
}

}  // namespace

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "ja"; }

bool SetLanguage(Language language, std::string& error) {
    if (language == g_language) return true;
    if (language == Language::Japanese) {
        Restore();
    } else if (!EnterEnglish(error)) {
        return false;
    }
    g_language = language;
    return true;
}

Language CurrentLanguage() { return g_language; }

Language SystemLanguage() {
    // The first variable set wins, as for gettext itself; LANGUAGE may list
    // several languages in order of preference ("fr:en").
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string_view list = value;
        while (!list.empty()) {
            const std::string_view entry = list.substr(0, list.find(':'));
            list.remove_prefix(std::min(list.size(), entry.size() + 1));
            // "en_GB.UTF-8@euro" -> "en"
            const std::string_view code = entry.substr(0, entry.find_first_of("_.@"));
            if (code == "en") return Language::English;
            if (code == "ja") return Language::Japanese;
        }
        return Language::Japanese;
    }
    return Language::Japanese;
}

std::vector<std::string> CatalogueFolders() {
    if (!g_folders.empty()) return g_folders;
    // An installed program lies in <prefix>/games, its catalogues in
    // <prefix>/share/locale: a game installed under any prefix (or staged)
    // finds its own before the system's.
    const std::string program = ExecutableDir();
    return {program + "/locale", (std::filesystem::path(program) / ".." / "share" / "locale").lexically_normal().string(),
            VK_SYSTEM_LOCALE_DIR};
}

void SetCatalogueFolders(std::vector<std::string> folders) { g_folders = std::move(folders); }

void RememberOriginals(bool on) {
    g_remember = on;
    if (!on) g_originals.clear();
}

std::string OriginalOf(std::string_view shown) {
    std::string text = OneBlank(shown);
    if (g_originals.empty() || !HasLatinLetter(text)) return std::string(shown);
    // A text shown as it was looked up (its values were read back when it
    // was remembered).
    if (auto whole = g_originals.find(text); whole != g_originals.end()) return whole->second;
    // A text joined from several, or wrapped with other blanks: the
    // remembered ones found in it, the longest first.
    std::vector<const std::pair<const std::string, std::string>*> parts;
    for (const auto& entry : g_originals)
        if (text.find(entry.first) != std::string::npos) parts.push_back(&entry);
    std::sort(parts.begin(), parts.end(), [](const auto* a, const auto* b) {
        return a->first.size() != b->first.size() ? a->first.size() > b->first.size() : a->first < b->first;
    });
    for (const auto* part : parts) {
        const std::string& english = part->first;
        for (std::size_t at = text.find(english); at != std::string::npos; at = text.find(english, at)) {
            const std::size_t end = at + english.size();
            const bool whole = (at == 0 || !WordCharacter(text[at - 1]) || !WordCharacter(english.front())) &&
                               (end == text.size() || !WordCharacter(text[end]) || !WordCharacter(english.back()));
            if (!whole) {
                ++at;
                continue;
            }
            text.replace(at, english.size(), part->second);
            at += part->second.size();
        }
    }
    return text;
}

}  // namespace platform

namespace {

template <typename Find>
std::string Fill(std::string_view pattern, Find find) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t pos = 0; pos < pattern.size();) {
        const std::size_t open = pattern.find('{', pos);
        if (open == std::string_view::npos) {
            out.append(pattern.substr(pos));
            break;
        }
        out.append(pattern.substr(pos, open - pos));
        const std::size_t close = pattern.find('}', open + 1);
        const std::string* value =
            close == std::string_view::npos ? nullptr : find(pattern.substr(open + 1, close - open - 1));
        if (!value) {
            out += '{';
            pos = open + 1;
            continue;
        }
        out += *value;
        pos = close + 1;
    }
    return out;
}

// The Japanese sentence of a remembered lookup: the key filled with the
// values read back where they were looked up themselves (a post's title, a
// region), so that the whole reads back in one step.
std::string FillOriginal(const char* key, std::initializer_list<TrArg> args, const TrArg* extra) {
    auto back = [](const TrArg& arg) -> const std::string* {
        if (!platform::HasLatinLetter(arg.value)) return &arg.value;
        auto found = platform::g_originals.find(platform::OneBlank(arg.value));
        return found == platform::g_originals.end() ? &arg.value : &found->second;
    };
    return Fill(key ? key : "", [&](std::string_view name) -> const std::string* {
        for (const TrArg& arg : args)
            if (arg.name == name) return back(arg);
        if (extra && extra->name == name) return &extra->value;
        return nullptr;
    });
}

std::string FillArgs(std::string_view pattern, std::initializer_list<TrArg> args, const TrArg* extra) {
    return Fill(pattern, [&](std::string_view name) -> const std::string* {
        for (const TrArg& arg : args)
            if (arg.name == name) return &arg.value;
        if (extra && extra->name == name) return &extra->value;
        return nullptr;
    });
}

}  // namespace

namespace {

const char* Look(const char* key) {
    if (!platform::English() || !key || !*key) return key;
    return dgettext(platform::kDomain, key);
}

}  // namespace

const char* Tr(const char* key) {
    const char* shown = Look(key);
    if (shown != key) platform::Remember(shown, key);
    return shown;
}

std::string Tr(const std::string& key) { return Tr(key.c_str()); }

const char* TrC(const char* context, const char* key) {
    if (!platform::English() || !key || !*key) return key;
    // gettext's own form of a key with a context: context EOT key.
    const std::string full = std::string(context) + '\x04' + key;
    const char* found = dgettext(platform::kDomain, full.c_str());
    if (found == full.c_str()) return key;
    platform::Remember(found, key);
    return found;
}

std::string TrF(const char* key, std::initializer_list<TrArg> args) {
    const char* pattern = Look(key);
    std::string shown = FillArgs(pattern, args, nullptr);
    if (platform::g_remember && pattern != key) platform::Remember(shown, FillOriginal(key, args, nullptr));
    return shown;
}

std::string TrN(const char* key, std::int64_t count, std::initializer_list<TrArg> args) {
    const char* pattern = key;
    if (platform::English() && key && *key) {
        // ngettext takes an unsigned long; a negative count reads as its size.
        const auto n = static_cast<unsigned long>(count < 0 ? -count : count);
        pattern = dngettext(platform::kDomain, key, key, n);
    }
    const TrArg n("n", count);
    std::string shown = FillArgs(pattern ? pattern : "", args, &n);
    if (platform::g_remember && pattern != key) platform::Remember(shown, FillOriginal(key, args, &n));
    return shown;
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<TrArg> args) {
    return FillArgs(pattern, args, nullptr);
}
