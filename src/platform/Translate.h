// The game's texts in the player's language, from one GNU gettext catalogue.
//
// Japanese is the game's own language: every text is written in the code in
// Japanese and that text is its own key, shown as it stands when the
// language is Japanese (no catalogue is read then). English comes from
// po/en.po, compiled at build time to
// <folder>/en/LC_MESSAGES/vantor-keep.mo, the folder found as
// CatalogueFolders() says.
//
// Lookups (the names are the keywords tools/update-po gives xgettext):
//   Tr("閣下")                         a plain text
//   TrC("month", "1")                  a text whose English depends on where
//                                      it stands (same key, other context)
//   TrF("{name}が引退しました。", {{"name", who}})
//                                      a whole sentence with named
//                                      placeholders, so English may order
//                                      the parts its own way
//   TrN("{n}人の士官", count, {...})   a sentence with a count: English
//                                      picks its singular or plural form;
//                                      {n} is filled with the count
//   TrNoop("謙虚")                     marks a key kept in a table, looked
//                                      up later with Tr(table[i])
// A missing translation shows the Japanese key, never an empty text.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Language { Japanese, English };

// "ja" / "en" and back; nullopt for any other code.
std::optional<Language> LanguageFromCode(std::string_view code);
const char* LanguageCode(Language language);

// The language every later lookup answers in. Japanese always succeeds.
// English needs the compiled catalogue: when none is found or it cannot be
// read, SetLanguage is false, fills `error` with the reason, and the
// language stays as it was.
bool SetLanguage(Language language, std::string& error);
Language CurrentLanguage();

// The language a first start takes from the system's locale (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG, as gettext reads them): English when the first
// of them that is set names English, Japanese otherwise.
Language SystemLanguage();

// Folders holding <language>/LC_MESSAGES/vantor-keep.mo, searched in order:
// "locale" beside the program (a build, a game unpacked in one folder), then
// "../share/locale" from it (an installed game, any prefix), then the system's
// locale folder the build was configured for; the only place that knows them.
std::vector<std::string> CatalogueFolders();
// Looks in `folders` instead (tests, tools); an empty list restores the
// folders above. Takes effect at the next SetLanguage(English).
void SetCatalogueFolders(std::vector<std::string> folders);

// The game's own words behind an English text on screen, for the unattended
// players: they read the screen as a person does but judge it by the
// Japanese texts, so that they play the same game in either language.
// While remembering is on, every lookup in English keeps its result beside
// the Japanese it stands for (a filled TrF or TrN keeps the Japanese
// sentence filled with the same values). Off by default: it costs every
// lookup a little.
void RememberOriginals(bool on);
// `shown` with every remembered English text in it put back into Japanese,
// the longest first, each matched as whole words; blanks and line feeds
// count as one blank, so the lines of a wrapped text joined by blanks read
// as the text. A text in Japanese, or nothing remembered, stays as it is.
std::string OriginalOf(std::string_view shown);

}  // namespace platform

// One value for a placeholder of TrF and TrN: a text or a whole number.
struct TrArg {
    TrArg(std::string_view placeholder, std::string text) : name(placeholder), value(std::move(text)) {}
    TrArg(std::string_view placeholder, const char* text) : name(placeholder), value(text ? text : "") {}
    template <std::integral Number>
    TrArg(std::string_view placeholder, Number number) : name(placeholder), value(std::to_string(number)) {}
    std::string_view name;
    std::string value;
};

const char* Tr(const char* key);
// A key held in a string (a name read from a data list, a table entry).
std::string Tr(const std::string& key);
const char* TrC(const char* context, const char* key);
std::string TrF(const char* key, std::initializer_list<TrArg> args);
std::string TrN(const char* key, std::int64_t count, std::initializer_list<TrArg> args = {});
constexpr const char* TrNoop(const char* key) { return key; }
// The same for a key looked up later in a context: TrC(context, table[i]).
constexpr const char* TrNoopC(const char* context, const char* key) { return (void)context, key; }

// `pattern` with every {name} of `args` replaced by its value. A brace pair
// that names no argument stays as written, so a fault in a catalogue entry
// shows on screen instead of silently dropping a part of the sentence.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<TrArg> args);
