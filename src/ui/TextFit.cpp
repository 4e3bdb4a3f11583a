#include "ui/TextFit.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/Platform.h"
#include "platform/Translate.h"

std::size_t Utf8CharLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t want = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
        want = 4;
    else if (lead >= 0xE0)
        want = lead <= 0xEF ? 3 : 1;
    else if (lead >= 0xC2)
        want = 2;
    if (want == 1) return 1;
    // A sequence cut short or broken by a non-continuation byte: keep the
    // lead byte alone so the walk goes on from the next byte.
    if (pos + want > text.size()) return 1;
    for (std::size_t i = 1; i < want; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
    return want;
}

namespace {

// The end (a byte offset) of the longest run of whole characters from
// `begin`, not past `end`, whose drawn width is at most `limit`; `begin` when
// not even the first character fits. Measuring every longer and longer run
// would measure each line once per character: the sum of the characters'
// widths (each measured once and kept) finds the place instead, and one or
// two measurements of the run around it settle it (bearings and kerning make
// a run of Latin letters a little narrower than its letters one by one).
std::size_t FitEnd(const std::string& text, std::size_t begin, std::size_t end, int font, int limit) {
    std::vector<std::size_t> bounds{begin};
    for (std::size_t pos = begin; pos < end;) {
        pos += Utf8CharLength(text, pos);
        bounds.push_back(std::min(pos, end));
    }
    const std::size_t count = bounds.size() - 1;
    auto width = [&](std::size_t chars) {
        return chars == 0 ? 0 : platform::GetTextWidth(text.substr(begin, bounds[chars] - begin), font);
    };
    std::size_t fits = 0;
    for (int sum = 0; fits < count; ++fits) {
        sum += platform::GetTextWidth(text.substr(bounds[fits], bounds[fits + 1] - bounds[fits]), font);
        if (sum > limit) break;
    }
    if (fits > 0 && width(fits) > limit) {
        do --fits;
        while (fits > 0 && width(fits) > limit);
    } else {
        while (fits < count && width(fits + 1) <= limit) ++fits;
    }
    return bounds[fits];
}

// The longest start of `text`, whole characters only, at most `limit` wide.
std::string LongestStartWithin(const std::string& text, int font, int limit) {
    return text.substr(0, FitEnd(text, 0, text.size(), font, limit));
}

bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string CutToFit(const std::string& text, int font, int startX, int availableWidth) {
    return LongestStartWithin(text, font, availableWidth - startX - 5);
}

LineBreaking CurrentLineBreaking() {
    return platform::CurrentLanguage() == platform::Language::English ? LineBreaking::kWords
                                                                      : LineBreaking::kJapanese;
}

std::string CutWithEllipsis(const std::string& text, int font, int maxWidth, LineBreaking breaking) {
    if (platform::GetTextWidth(text, font) <= maxWidth) return text;
    static constexpr std::string_view kEllipsis = "…";
    const int room = maxWidth - platform::GetTextWidth(std::string(kEllipsis), font);
    if (room < 0) return {};
    std::string cut = LongestStartWithin(text, font, room);
    // A word cut in two reads as another word: keep the whole words only.
    if (breaking == LineBreaking::kWords && cut.size() < text.size() && text[cut.size()] != ' ') {
        const std::size_t blank = cut.rfind(' ');
        if (blank != std::string::npos && cut.find_first_not_of(' ') < blank) cut.resize(blank);
    }
    // A separator or a blank left at the end would read as part of the name.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view tail : {"・", "･", "　", " "})
            if (EndsWith(cut, tail)) {
                cut.resize(cut.size() - tail.size());
                trimmed = true;
            }
    }
    return cut + std::string(kEllipsis);
}

namespace {

// Marks no line may start with: closing brackets and punctuation, the small
// kana, the iteration and prolonged-sound marks.
bool MayNotStartALine(std::string_view ch) {
    static constexpr std::string_view kMarks[] = {
        "。", "、", "，", "．", "・", "：", "；", "？", "！", "）", "」", "』", "】", "〕", "］",
        "｝", "〉", "》", "”", "’", "ー", "～", "…", "‥", "々", "ゝ", "ゞ", "ヽ", "ヾ", "ぁ",
        "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ",
        "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "％", "｡", "､", "･", ")", "]", "}", ",", ".", "!",
        "?", ":", ";", "%"};
    for (std::string_view mark : kMarks)
        if (ch == mark) return true;
    return false;
}

// Marks no line may end with: opening brackets.
bool MayNotEndALine(std::string_view ch) {
    static constexpr std::string_view kMarks[] = {"（", "「", "『", "【", "〔", "［", "｛",
                                                  "〈", "《", "“", "‘", "(", "[", "{"};
    for (std::string_view mark : kMarks)
        if (ch == mark) return true;
    return false;
}

// A letter or digit of Latin text: a run of them is a word or a number,
// never broken.
bool IsWordCharacter(std::string_view ch) {
    if (ch.size() != 1) return false;
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Where the character before `pos` starts, walking from `begin`.
std::size_t PreviousCharStart(const std::string& text, std::size_t begin, std::size_t pos) {
    std::size_t last = begin;
    for (std::size_t p = begin; p < pos; p += Utf8CharLength(text, p)) last = p;
    return last;
}

std::string_view CharAt(const std::string& text, std::size_t pos) {
    return std::string_view(text).substr(pos, Utf8CharLength(text, pos));
}

// A line of text[begin, end) breaks before `end`: where it really breaks. A
// closing mark may not open the next line, an opening one may not close this
// one, and a word or number of Latin text stays whole: the characters before
// the break move down with it, as long as something is left of this line
// (else it breaks where it is).
std::size_t BreakBefore(const std::string& text, std::size_t begin, std::size_t end) {
    std::size_t at = end;
    auto carry = [&] { at = PreviousCharStart(text, begin, at); };
    auto lastKept = [&] { return CharAt(text, PreviousCharStart(text, begin, at)); };
    const std::string_view next = CharAt(text, end);
    if (MayNotStartALine(next)) {
        do {
            carry();
        } while (at > begin && MayNotStartALine(CharAt(text, at)));
    }
    if (IsWordCharacter(CharAt(text, at)))
        while (at > begin && IsWordCharacter(lastKept())) carry();
    while (at > begin && MayNotEndALine(lastKept())) carry();
    return at > begin ? at : end;
}

}  // namespace

namespace {

// Where a line of words that starts at `start` and fits up to `fit` ends:
// after the last word that fits whole, the blanks after it left out; the
// second value is where the next line starts, past those blanks. A word
// wider than the whole line is cut where it stops fitting.
std::pair<std::size_t, std::size_t> BreakBetweenWords(const std::string& text, std::size_t start, std::size_t fit) {
    std::size_t blank = fit;
    while (blank > start && text[blank] != ' ') --blank;
    std::size_t lineEnd = blank;
    while (lineEnd > start && text[lineEnd - 1] == ' ') --lineEnd;
    if (lineEnd == start) return {fit, fit};
    return {lineEnd, blank};
}

}  // namespace

std::vector<std::string> Wrap(const std::string& text, int font, int startX, int availableWidth,
                              LineBreaking breaking) {
    const int limit = availableWidth - startX - 5;
    const bool words = breaking == LineBreaking::kWords;
    std::vector<std::string> lines;
    for (std::size_t pos = 0;;) {
        std::size_t lineFeed = text.find('\n', pos);
        const std::size_t end = lineFeed == std::string::npos ? text.size() : lineFeed;
        std::size_t start = pos;
        do {
            std::size_t fit = FitEnd(text, start, end, font, limit);
            // A character wider than the whole limit still gets a line.
            if (fit == start) fit = std::min(end, start + Utf8CharLength(text, start));
            std::size_t cut = end, next = end;
            if (fit < end && words)
                std::tie(cut, next) = BreakBetweenWords(text, start, fit);
            else if (fit < end)
                cut = next = BreakBefore(text, start, fit);
            lines.push_back(text.substr(start, cut - start));
            start = next;
            // The blanks a line of words broke at open no line.
            if (words && start > pos)
                while (start < end && text[start] == ' ') ++start;
        } while (start < end);
        if (lineFeed == std::string::npos) break;
        pos = lineFeed + 1;
    }
    return lines;
}
