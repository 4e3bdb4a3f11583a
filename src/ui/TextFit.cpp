#include "ui/TextFit.h"

#include "platform/Platform.h"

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

// The longest start of `text`, whole characters only, at most `limit` wide.
std::string LongestStartWithin(const std::string& text, int font, int limit) {
    std::string result;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = Utf8CharLength(text, pos);
        const std::size_t before = result.size();
        result.append(text, pos, len);
        if (platform::GetTextWidth(result, font) > limit) {
            result.resize(before);
            break;
        }
        pos += len;
    }
    return result;
}

bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string CutToFit(const std::string& text, int font, int startX, int availableWidth) {
    return LongestStartWithin(text, font, availableWidth - startX - 5);
}

std::string CutWithEllipsis(const std::string& text, int font, int maxWidth) {
    if (platform::GetTextWidth(text, font) <= maxWidth) return text;
    static constexpr std::string_view kEllipsis = "…";
    const int room = maxWidth - platform::GetTextWidth(std::string(kEllipsis), font);
    if (room < 0) return {};
    std::string cut = LongestStartWithin(text, font, room);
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
        "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "％", "｡", "､", ")", "]", "}", ",", ".", "!",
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

// Where the last whole character of `line` starts.
std::size_t LastCharStart(const std::string& line) {
    std::size_t pos = 0, last = 0;
    while (pos < line.size()) {
        last = pos;
        pos += Utf8CharLength(line, pos);
    }
    return last;
}

}  // namespace

std::vector<std::string> Wrap(const std::string& text, int font, int startX, int availableWidth) {
    const int limit = availableWidth - startX - 5;
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = Utf8CharLength(text, pos);
        if (text[pos] == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            pos += len;
            continue;
        }
        const std::string_view ch(text.data() + pos, len);
        std::string candidate = line;
        candidate.append(ch);
        if (!line.empty() && platform::GetTextWidth(candidate, font) > limit) {
            // The line breaks here. A closing mark may not open the next line
            // and an opening one may not close this one: the characters
            // before the break move down with it, as long as something is
            // left of this line (else it breaks where it is).
            std::string kept = line, carried;
            auto carry = [&] {
                const std::size_t last = LastCharStart(kept);
                carried.insert(0, kept, last, std::string::npos);
                kept.resize(last);
            };
            auto firstCarried = [&] { return std::string_view(carried.data(), Utf8CharLength(carried, 0)); };
            if (MayNotStartALine(ch)) {
                do {
                    carry();
                } while (!kept.empty() && MayNotStartALine(firstCarried()));
            }
            // A word or a number goes down whole.
            const bool inWord = carried.empty() ? IsWordCharacter(ch) : IsWordCharacter(firstCarried());
            while (inWord && !kept.empty() && IsWordCharacter(std::string_view(kept).substr(LastCharStart(kept))))
                carry();
            while (!kept.empty() && MayNotEndALine(std::string_view(kept).substr(LastCharStart(kept)))) carry();
            if (!kept.empty()) {
                line = std::move(kept);
            } else {
                carried.clear();
            }
            lines.push_back(std::move(line));
            line = carried;
            line.append(ch);
        } else {
            line = std::move(candidate);
        }
        pos += len;
    }
    lines.push_back(std::move(line));
    return lines;
}
