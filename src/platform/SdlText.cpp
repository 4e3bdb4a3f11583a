// Fonts and text: the process's font registrations, the system font lookup,
// font handles and the caches that make drawing the same texts every frame
// cheap.
//
// A new text is drawn from the font's glyphs, each loaded and rendered once
// and kept: the kit's own glyph cache holds 256 glyphs, so with Japanese
// text it loads nearly every glyph again for every new text, and a report
// of a few lines cost several milliseconds to measure and draw.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Platform.h"
#include "platform/SdlState.h"

namespace platform {

namespace {

struct FontFile {
    std::string path;  // absolute
    long index = 0;    // face inside a collection (.ttc)
};

struct Registration {
    std::string givenPath;
    FontFile file;
    std::string faceName;               // the name the caller registered it under
    std::vector<std::string> families;  // the family name of each face inside
};

struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
};

struct CachedWidth {
    int width = 0;
    std::uint64_t lastUsed = 0;
};

// One glyph as the kit lays it out and renders it alone: its extent from
// the pen position and its advance, and its picture (white, with alpha), whose
// left edge lies at min(0, minx) from the pen.
struct Glyph {
    int minx = 0, maxx = 0, advance = 0;
    SDL_Surface* picture = nullptr;
    bool pictureTried = false;
};

struct Font {
    TTF_Font* ttf = nullptr;
    std::string key;
    bool kerning = false;
    std::unordered_map<std::string, CachedText> texts;
    std::unordered_map<std::string, CachedWidth> widths;
    std::unordered_map<char32_t, Glyph> glyphs;
};

// Texts unused for this many frames are dropped; the caps bound memory when
// a caller never presents (tools, tests) or shows endless distinct texts.
constexpr std::uint64_t kMaxAgeFrames = 300;
constexpr std::uint64_t kSweepEveryFrames = 64;
constexpr size_t kMaxTextsPerFont = 2048;
constexpr size_t kMaxWidthsPerFont = 8192;

std::vector<Registration>& Registry() {
    static std::vector<Registration> registry;
    return registry;
}

std::vector<Font>& Fonts() {
    static std::vector<Font> fonts;
    return fonts;
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    if (ec) return path;
    return abs.lexically_normal().string();
}

// SDL_ttf counts its start-ups, so a registration made before Init can borrow
// it briefly without disturbing the kit's own.
class TtfSession {
public:
    TtfSession() : ok_(TTF_Init() == 0) {}
    ~TtfSession() {
        if (ok_) TTF_Quit();
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

std::optional<FontFile> FindSystemFont(const std::string& face) {
    static std::map<std::string, std::optional<FontFile>> memo;
    if (auto it = memo.find(face); it != memo.end()) return it->second;

    static FcConfig* config = FcInitLoadConfigAndFonts();
    std::optional<FontFile> found;
    if (config) {
        FcPattern* pattern = FcPatternCreate();
        const std::string family = face.empty() ? "serif" : face;
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcFontSet* set = FcFontSort(config, pattern, FcTrue, nullptr, &result);
        std::optional<FontFile> firstScalable;
        for (int i = 0; set && i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            FcChar8* file = nullptr;
            FcBool scalable = FcFalse;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
            if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
            int index = 0;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            FontFile candidate{reinterpret_cast<const char*>(file), index};
            if (!firstScalable) firstScalable = candidate;
            // Prefer a face that really holds kanji and kana over whatever
            // the family name alone would have picked.
            FcCharSet* chars = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x738B) &&
                FcCharSetHasChar(chars, 0x3042)) {
                found = candidate;
                break;
            }
        }
        if (!found) found = firstScalable;
        if (set) FcFontSetDestroy(set);
        FcPatternDestroy(pattern);
    }
    memo[face] = found;
    return found;
}

std::optional<FontFile> ChooseFontFile(const std::string& face) {
    const auto& registry = Registry();
    if (!face.empty()) {
        for (const auto& reg : registry) {
            if (reg.faceName != face) continue;
            FontFile file = reg.file;
            for (size_t i = 0; i < reg.families.size(); ++i)
                if (reg.families[i] == face) file.index = static_cast<long>(i);
            return file;
        }
        for (const auto& reg : registry)
            for (size_t i = 0; i < reg.families.size(); ++i)
                if (reg.families[i] == face) return FontFile{reg.file.path, static_cast<long>(i)};
    }
    if (!registry.empty()) return registry.front().file;
    return FindSystemFont(face);
}

Font* FindFont(int handle) {
    auto& fonts = Fonts();
    if (handle < 0 || handle >= static_cast<int>(fonts.size())) return nullptr;
    return &fonts[static_cast<size_t>(handle)];
}

template <typename Map>
void DropOlderThan(Map& map, std::uint64_t oldest) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.lastUsed < oldest) {
            if constexpr (std::is_same_v<typename Map::mapped_type, CachedText>) SDL_DestroyTexture(it->second.texture);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

template <typename Map>
void MakeRoom(Map& map, size_t cap, std::uint64_t frame) {
    if (map.size() < cap) return;
    DropOlderThan(map, frame);
    if (map.size() >= cap) DropOlderThan(map, frame + 1);  // everything
}

// The characters of a UTF-8 text; a broken sequence is one U+FFFD, as the
// kit reads it.
std::vector<char32_t> Decode(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool whole = length > 0 && lead < 0xF8 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(whole ? c : 0xFFFD);
        i += whole ? length : 1;
    }
    return out;
}

Glyph& GlyphOf(Font& font, char32_t c) {
    auto [it, added] = font.glyphs.try_emplace(c);
    if (added) {
        int miny = 0, maxy = 0;
        TTF_GlyphMetrics32(font.ttf, static_cast<Uint32>(c), &it->second.minx, &it->second.maxx, &miny, &maxy,
                           &it->second.advance);
    }
    return it->second;
}

SDL_Surface* PictureOf(Font& font, char32_t c) {
    Glyph& glyph = GlyphOf(font, c);
    if (!glyph.pictureTried) {
        glyph.pictureTried = true;
        glyph.picture = TTF_RenderGlyph32_Blended(font.ttf, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
        if (glyph.picture) SDL_SetSurfaceBlendMode(glyph.picture, SDL_BLENDMODE_BLEND);
    }
    return glyph.picture;
}

// Where each character's pen stands and the text's extent, laid out the way
// the kit lays out a line.
struct Layout {
    std::vector<int> pens;
    int minx = 0, maxx = 0;
    int Width() const { return maxx - minx; }
};

Layout LayOut(Font& font, const std::vector<char32_t>& chars) {
    Layout layout;
    layout.pens.reserve(chars.size());
    int x = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (font.kerning && i > 0)
            x += TTF_GetFontKerningSizeGlyphs32(font.ttf, static_cast<Uint32>(chars[i - 1]),
                                                static_cast<Uint32>(chars[i]));
        const Glyph& glyph = GlyphOf(font, chars[i]);
        layout.pens.push_back(x);
        layout.minx = std::min(layout.minx, x + glyph.minx);
        layout.maxx = std::max(layout.maxx, x + std::max(glyph.maxx, glyph.advance));
        x += glyph.advance;
    }
    return layout;
}

// The text in white with alpha, put together from the glyphs' pictures.
SDL_Surface* RenderFromGlyphs(Font& font, const std::string& text) {
    const std::vector<char32_t> chars = Decode(text);
    const Layout layout = LayOut(font, chars);
    int height = TTF_FontHeight(font.ttf);
    for (char32_t c : chars)
        if (SDL_Surface* picture = PictureOf(font, c)) height = std::max(height, picture->h);
    const int width = std::max(layout.Width(), 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    for (size_t i = 0; i < chars.size(); ++i) {
        SDL_Surface* picture = PictureOf(font, chars[i]);
        if (!picture) continue;
        SDL_Rect at{layout.pens[i] + std::min(0, GlyphOf(font, chars[i]).minx) - layout.minx, 0, picture->w,
                    picture->h};
        SDL_BlitSurface(picture, nullptr, surface, &at);
    }
    // Blending darkened the colour of faint edges with the empty background;
    // the text is white throughout and only its alpha says where the ink is.
    if (SDL_LockSurface(surface) == 0) {
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) row[x] |= 0x00FFFFFFu;
        }
        SDL_UnlockSurface(surface);
    }
    return surface;
}

}  // namespace

namespace detail {

void ShutdownText() {
    for (auto& font : Fonts()) {
        for (auto& [text, cached] : font.texts) SDL_DestroyTexture(cached.texture);
        for (auto& [c, glyph] : font.glyphs) SDL_FreeSurface(glyph.picture);
        if (font.ttf) TTF_CloseFont(font.ttf);
    }
    Fonts().clear();
    Registry().clear();
}

void AgeTextCache(std::uint64_t frame) {
    if (frame % kSweepEveryFrames != 0 || frame < kMaxAgeFrames) return;
    for (auto& font : Fonts()) {
        DropOlderThan(font.texts, frame - kMaxAgeFrames);
        DropOlderThan(font.widths, frame - kMaxAgeFrames);
    }
}

}  // namespace detail

bool RegisterFontFile(const std::string& path, const std::string& faceName) {
    TtfSession ttf;
    if (!ttf.ok()) return false;
    TTF_Font* first = TTF_OpenFontIndex(path.c_str(), 12, 0);
    if (!first) return false;
    Registration reg;
    reg.givenPath = path;
    reg.file = FontFile{Absolute(path), 0};
    reg.faceName = faceName;
    const long faces = TTF_FontFaces(first);
    TTF_CloseFont(first);
    for (long i = 0; i < faces; ++i) {
        std::string family;
        if (TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 12, i)) {
            if (const char* name = TTF_FontFaceFamilyName(f)) family = name;
            TTF_CloseFont(f);
        }
        reg.families.push_back(family);
    }
    Registry().push_back(std::move(reg));
    return true;
}

bool RemoveFontFile(const std::string& path) {
    auto& registry = Registry();
    const std::string abs = Absolute(path);
    for (auto it = registry.begin(); it != registry.end(); ++it) {
        if (it->givenPath == path || it->file.path == abs) {
            registry.erase(it);
            return true;
        }
    }
    return false;
}

int CreateFont(const std::string& faceName, int size) {
    if (!detail::Running() || size <= 0) return kInvalidHandle;
    const auto file = ChooseFontFile(faceName);
    if (!file) return kInvalidHandle;
    const std::string key = file->path + '\n' + std::to_string(file->index) + '\n' + std::to_string(size);
    auto& fonts = Fonts();
    for (size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i].key == key) return static_cast<int>(i);
    // At 72 dpi a size in points is the em in pixels: a 12-point font is
    // about 12 pixels tall, as the game's layout expects.
    TTF_Font* ttf = TTF_OpenFontIndex(file->path.c_str(), size, file->index);
    if (!ttf) return kInvalidHandle;
    // Full hinting snaps the thin horizontal strokes of kanji onto the same
    // pixel row at 12-14 px and loses some; light hinting keeps them.
    TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
    Font font;
    font.ttf = ttf;
    font.key = key;
    // Only a font with kerning pairs pays for asking about every pair.
    font.kerning = TTF_GetFontKerningSizeGlyphs32(ttf, 'A', 'V') != 0 || TTF_GetFontKerningSizeGlyphs32(ttf, 'T', 'o') != 0;
    fonts.push_back(std::move(font));
    return static_cast<int>(fonts.size() - 1);
}

namespace {

std::vector<std::string>* g_textSink = nullptr;

}  // namespace

void SetTextSink(std::vector<std::string>* sink) { g_textSink = sink; }

void DrawString(int x, int y, const std::string& text, int color, int font) {
    if (!detail::Running() || text.empty()) return;
    Font* f = FindFont(font);
    if (!f) return;
    if (g_textSink) g_textSink->push_back(text);
    auto& state = detail::GetState();
    auto it = f->texts.find(text);
    if (it == f->texts.end()) {
        MakeRoom(f->texts, kMaxTextsPerFont, state.frame);
        // Rendered once in white and tinted per draw: one texture serves
        // every colour the text is shown in.
        SDL_Surface* surface = RenderFromGlyphs(*f, text);
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(state.renderer, surface);
        const int w = surface->w, h = surface->h;
        SDL_FreeSurface(surface);
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = f->texts.emplace(text, CachedText{texture, w, h, state.frame}).first;
    }
    CachedText& cached = it->second;
    cached.lastUsed = state.frame;
    SDL_SetTextureColorMod(cached.texture, static_cast<Uint8>((color >> 16) & 0xFF),
                           static_cast<Uint8>((color >> 8) & 0xFF), static_cast<Uint8>(color & 0xFF));
    SDL_Rect dst{x, y, cached.width, cached.height};
    SDL_RenderCopy(state.renderer, cached.texture, nullptr, &dst);
}

int GetTextWidth(const std::string& text, int font) {
    Font* f = FindFont(font);
    if (!f || text.empty()) return 0;
    const std::uint64_t frame = detail::GetState().frame;
    if (auto it = f->widths.find(text); it != f->widths.end()) {
        it->second.lastUsed = frame;
        return it->second.width;
    }
    // Texts are drawn from their glyphs, so they are measured from them too.
    const int w = LayOut(*f, Decode(text)).Width();
    MakeRoom(f->widths, kMaxWidthsPerFont, frame);
    f->widths.emplace(text, CachedWidth{w, frame});
    return w;
}

void PrepareGlyphs(const std::string& text, int font) {
    Font* f = FindFont(font);
    if (!f || !detail::Running()) return;
    for (char32_t c : Decode(text)) PictureOf(*f, c);
}

int GetFontHeight(int font) {
    Font* f = FindFont(font);
    return f ? TTF_FontHeight(f->ttf) : 0;
}

bool FontCanDraw(int font, const std::string& text) {
    Font* f = FindFont(font);
    if (!f) return false;
    for (char32_t c : Decode(text))
        if (!TTF_GlyphIsProvided32(f->ttf, static_cast<Uint32>(c))) return false;
    return true;
}

}  // namespace platform
