// Fitting texts to a width: cutting a text short and wrapping it into
// lines. Both walk the text one UTF-8 character at a time, so a multi-byte
// character is never split, and measure with the font that draws the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Bytes taken by the UTF-8 character that starts at `pos`: 1 to 4, never
// past the end of the text; a stray or broken byte counts as one character.
std::size_t Utf8CharLength(std::string_view text, std::size_t pos);

// The longest start of `text`, whole characters only, whose drawn width does
// not exceed (availableWidth - startX - 5).
std::string CutToFit(const std::string& text, int font, int startX, int availableWidth);

// How a text is broken into lines and cut short: by the Japanese rules
// (any character may end a line, save the marks below), or between words
// at blanks, as English is written. The interface's language chooses.
enum class LineBreaking { kJapanese, kWords };
LineBreaking CurrentLineBreaking();

// `text` as it fits in `maxWidth` drawn pixels: whole when it fits, else its
// longest start that fits together with a closing "…". The cut never leaves
// a "・" or a blank before the "…" (a name cut after "アルベルト・" reads as
// "アルベルト…"); between words it keeps the words that fit whole ("Goblin
// Infantry" cut reads "Goblin…"), unless not even the first word fits.
// Empty when not even "…" fits. Every text the game cuts short is cut with
// this, so the player can tell a cut text from a short one.
std::string CutWithEllipsis(const std::string& text, int font, int maxWidth,
                            LineBreaking breaking = CurrentLineBreaking());

// `text` broken into lines of at most (availableWidth - startX - 5) drawn
// pixels. By the Japanese rules each line starts with the first character
// that did not fit on the line before, except that no line starts with a
// closing mark (。、」）！？, the small kana, ー...) or ends with an opening one
// (「（...), and no word or number of Latin letters and digits is broken: the
// characters before the break then move down with it, so a report never
// ends with a "。" alone on its last line. A character wider than the limit
// gets a line of its own. Between words, a line ends at the last blank that
// lets it fit, the blanks at the break belong to neither line, and only a
// word wider than the whole line is broken. Either way a line feed always
// ends a line, and an empty text is one empty line.
std::vector<std::string> Wrap(const std::string& text, int font, int startX, int availableWidth,
                              LineBreaking breaking = CurrentLineBreaking());
