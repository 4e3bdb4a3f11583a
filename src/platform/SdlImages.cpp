// Image handles: loaded pictures and parts derived from them.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/SdlState.h"

namespace platform {

namespace {

struct TextureOwner {
    SDL_Texture* texture = nullptr;
    explicit TextureOwner(SDL_Texture* t) : texture(t) {}
    ~TextureOwner() {
        if (texture) SDL_DestroyTexture(texture);
    }
    TextureOwner(const TextureOwner&) = delete;
    TextureOwner& operator=(const TextureOwner&) = delete;
};

// A handle is a region of a shared texture, so a derived part outlives the
// picture it was cut from and cutting never touches the parent.
struct Slot {
    std::shared_ptr<TextureOwner> texture;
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

    int Add(std::shared_ptr<TextureOwner> texture, SDL_Rect rect) {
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
        slot.texture = std::move(texture);
        slot.rect = rect;
        return (slot.generation << kSlotBits) | index;
    }

    Slot* Find(int handle) {
        if (handle < 0) return nullptr;
        const int index = handle & (kMaxSlots - 1);
        const int generation = handle >> kSlotBits;
        if (index >= static_cast<int>(slots.size())) return nullptr;
        Slot& slot = slots[static_cast<size_t>(index)];
        if (!slot.texture || slot.generation != generation) return nullptr;
        return &slot;
    }

    void Remove(int handle) {
        if (Slot* slot = Find(handle)) {
            slot->texture.reset();
            freeSlots.push_back(handle & (kMaxSlots - 1));
        }
    }
};

ImageTable& Images() {
    static ImageTable table;
    return table;
}

void Copy(const Slot& slot, const SDL_Rect& dst, bool transparent, SDL_RendererFlip flip) {
    SDL_Texture* t = slot.texture->texture;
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
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!surface) return kInvalidHandle;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(detail::GetState().renderer, surface.get());
    if (!texture) return kInvalidHandle;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto owner = std::make_shared<TextureOwner>(texture);
    const int handle = Images().Add(std::move(owner), SDL_Rect{0, 0, surface->w, surface->h});
    return handle;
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
    auto texture = slot->texture;  // copy before Add may grow the table
    return Images().Add(std::move(texture), SDL_Rect{src.x + left, src.y + top, right - left, bottom - top});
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
