// Image handles: loaded pictures and parts derived from them.
//
// A picture is decoded the first time one of its handles is drawn (or
// prepared). Loading reads only the size from the file's header (PNG, JPEG
// and BMP; any other kind is decoded at once), so the hundred portraits and
// the interface images cost nothing until a screen shows them, and a run
// without drawing never decodes one.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/SdlState.h"

namespace platform {

namespace {

// The pixels behind one or more handles, decoded on first use.
class Picture {
public:
    explicit Picture(std::string path) : path_(std::move(path)) {}
    explicit Picture(SDL_Texture* texture) : texture_(texture), tried_(true) {}
    ~Picture() {
        if (texture_) SDL_DestroyTexture(texture_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The texture, decoded now if this is the first use; null when the file
    // cannot be read (said once on standard error).
    SDL_Texture* Texture() {
        if (!tried_) {
            tried_ = true;
            texture_ = Decode(path_);
            if (!texture_) std::cerr << "vantor-keep: cannot read the picture " << path_ << ": " << IMG_GetError() << '\n';
        }
        return texture_;
    }

    static SDL_Texture* Decode(const std::string& path) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(path.c_str()), SDL_FreeSurface);
        if (!surface) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(detail::GetState().renderer, surface.get());
        if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

private:
    std::string path_;
    SDL_Texture* texture_ = nullptr;
    bool tried_ = false;
};

std::uint32_t BigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

std::uint32_t LittleEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// The size a JPEG declares in its first frame header, walking the segments
// before it.
bool JpegSize(std::FILE* file, int& width, int& height) {
    for (;;) {
        int c = std::fgetc(file);
        if (c != 0xFF) return false;
        while (c == 0xFF) c = std::fgetc(file);
        if (c == EOF) return false;
        const int marker = c;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return false;  // the image ends or its data starts first
        unsigned char length[2];
        if (std::fread(length, 1, 2, file) != 2) return false;
        const long skip = static_cast<long>(BigEndian(length, 2)) - 2;
        if (skip < 0) return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            unsigned char head[5];
            if (skip < 5 || std::fread(head, 1, 5, file) != 5) return false;
            height = static_cast<int>(BigEndian(head + 1, 2));
            width = static_cast<int>(BigEndian(head + 3, 2));
            return true;
        }
        if (std::fseek(file, skip, SEEK_CUR) != 0) return false;
    }
}

// The picture's size from its file's header without decoding it; false for
// a kind this does not know, a damaged header or a missing file.
bool ReadImageSize(const std::string& path, int& width, int& height) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return false;
    std::array<unsigned char, 26> head{};
    const size_t got = std::fread(head.data(), 1, head.size(), file.get());
    width = height = 0;
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (got >= 24 && std::equal(std::begin(kPng), std::end(kPng), head.begin()) &&
        std::equal(head.begin() + 12, head.begin() + 16, "IHDR")) {
        width = static_cast<int>(BigEndian(&head[16], 4));
        height = static_cast<int>(BigEndian(&head[20], 4));
    } else if (got >= 26 && head[0] == 'B' && head[1] == 'M') {
        const std::uint32_t info = LittleEndian(&head[14], 4);
        if (info == 12) {
            width = static_cast<int>(LittleEndian(&head[18], 2));
            height = static_cast<int>(LittleEndian(&head[20], 2));
        } else if (info >= 40) {
            width = static_cast<int>(LittleEndian(&head[18], 4));
            height = static_cast<int>(LittleEndian(&head[22], 4));
            if (height < 0 && height != INT32_MIN) height = -height;  // stored top-down
        }
    } else if (got >= 2 && head[0] == 0xFF && head[1] == 0xD8) {
        if (std::fseek(file.get(), 2, SEEK_SET) != 0 || !JpegSize(file.get(), width, height)) return false;
    }
    // Beyond what the kit draws: let the decoder judge the file.
    constexpr int kLargest = 1 << 14;
    return width > 0 && height > 0 && width <= kLargest && height <= kLargest;
}

// A handle is a region of a shared picture, so a derived part outlives the
// picture it was cut from and cutting never touches the parent.
struct Slot {
    std::shared_ptr<Picture> picture;
    SDL_Rect rect{};
    int generation = 0;
};

// Handle = generation << 16 | slot index: a stale handle to a reused slot is
// refused instead of drawing somebody else's picture.
constexpr int kSlotBits = 16;
constexpr int kMaxSlots = 1 << kSlotBits;
constexpr int kMaxGeneration = 0x7FFF;

struct ImageTable {
    std::vector<Slot> slots;
    std::vector<int> freeSlots;

    int Add(std::shared_ptr<Picture> picture, SDL_Rect rect) {
        int index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            if (static_cast<int>(slots.size()) >= kMaxSlots) return kInvalidHandle;
            index = static_cast<int>(slots.size());
            slots.emplace_back();
        }
        Slot& slot = slots[static_cast<size_t>(index)];
        slot.generation = slot.generation % kMaxGeneration + 1;
        slot.picture = std::move(picture);
        slot.rect = rect;
        return (slot.generation << kSlotBits) | index;
    }

    Slot* Find(int handle) {
        if (handle < 0) return nullptr;
        const int index = handle & (kMaxSlots - 1);
        const int generation = handle >> kSlotBits;
        if (index >= static_cast<int>(slots.size())) return nullptr;
        Slot& slot = slots[static_cast<size_t>(index)];
        if (!slot.picture || slot.generation != generation) return nullptr;
        return &slot;
    }

    void Remove(int handle) {
        if (Slot* slot = Find(handle)) {
            slot->picture.reset();
            freeSlots.push_back(handle & (kMaxSlots - 1));
        }
    }
};

ImageTable& Images() {
    static ImageTable table;
    return table;
}

void Copy(const Slot& slot, const SDL_Rect& dst, bool transparent, SDL_RendererFlip flip) {
    SDL_Texture* t = slot.picture->Texture();
    if (!t) return;
    SDL_SetTextureBlendMode(t, transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(detail::GetState().renderer, t, &slot.rect, &dst);
    else
        SDL_RenderCopyEx(detail::GetState().renderer, t, &slot.rect, &dst, 0.0, nullptr, flip);
}

}  // namespace

namespace detail {
void ShutdownImages() {
    auto& table = Images();
    table.slots.clear();
    table.freeSlots.clear();
}
}  // namespace detail

int LoadImage(const std::string& path) {
    if (!detail::Running()) return kInvalidHandle;
    int w = 0, h = 0;
    if (ReadImageSize(path, w, h)) {
        // Decoded later, perhaps after the current directory has moved.
        std::error_code ec;
        const std::filesystem::path whole = std::filesystem::absolute(path, ec);
        return Images().Add(std::make_shared<Picture>(ec ? path : whole.string()), SDL_Rect{0, 0, w, h});
    }
    SDL_Texture* texture = Picture::Decode(path);
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return kInvalidHandle;
    }
    return Images().Add(std::make_shared<Picture>(texture), SDL_Rect{0, 0, w, h});
}

bool PrepareImage(int handle) {
    if (!detail::Running()) return false;
    Slot* slot = Images().Find(handle);
    return slot && slot->picture->Texture();
}

bool GetImageSize(int handle, int& width, int& height) {
    const Slot* slot = Images().Find(handle);
    if (!slot) return false;
    width = slot->rect.w;
    height = slot->rect.h;
    return true;
}

int DeriveImage(int x, int y, int width, int height, int source) {
    const Slot* slot = Images().Find(source);
    if (!slot || width <= 0 || height <= 0) return kInvalidHandle;
    // The part is clipped to its source: it can never show pixels the
    // source handle does not own.
    const SDL_Rect& src = slot->rect;
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, src.w), bottom = std::min(y + height, src.h);
    if (right <= left || bottom <= top) return kInvalidHandle;
    auto picture = slot->picture;  // copy before Add may grow the table
    return Images().Add(std::move(picture), SDL_Rect{src.x + left, src.y + top, right - left, bottom - top});
}

void DeleteImage(int handle) { Images().Remove(handle); }

void DrawImage(int x, int y, int handle, bool transparent) {
    if (!detail::Running()) return;
    const Slot* slot = Images().Find(handle);
    if (!slot) return;
    Copy(*slot, SDL_Rect{x, y, slot->rect.w, slot->rect.h}, transparent, SDL_FLIP_NONE);
}

void DrawExtendImage(int x1, int y1, int x2, int y2, int handle, bool transparent) {
    if (!detail::Running()) return;
    const Slot* slot = Images().Find(handle);
    if (!slot || x1 == x2 || y1 == y2) return;
    // Reversed corners mirror the picture, as the classic kit does.
    int flip = SDL_FLIP_NONE;
    if (x2 < x1) {
        std::swap(x1, x2);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (y2 < y1) {
        std::swap(y1, y2);
        flip |= SDL_FLIP_VERTICAL;
    }
    Copy(*slot, SDL_Rect{x1, y1, x2 - x1, y2 - y1}, transparent, static_cast<SDL_RendererFlip>(flip));
}

void SetAsyncLoad(bool) {}
int AsyncLoadPending() { return 0; }

}  // namespace platform
