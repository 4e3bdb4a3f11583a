// Start-up, the frame, boxes and lines, screenshots and the 60 Hz pacing.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/Platform.h"
#include "platform/SdlState.h"

namespace platform {

namespace detail {
// Every platform function shares this one State, a function-local static built on first call and
// kept for the life of the process, so a Shutdown followed by Init reuses it.
State& GetState() {
    static State state;
    return state;
}
}  // namespace detail

using detail::GetState;

namespace {

// Pacing keeps a deadline that advances by exactly 1/60 s per frame from an
// anchor, so rounding never accumulates into drift.
struct Pacer {
    bool started = false;
    // Performance-counter value at the start of the current run of frames; every deadline is
    // measured from here.
    Uint64 anchor = 0;
    // Frames waited for since the anchor; with the anchor it fixes the next deadline.
    Uint64 frames = 0;

    // The next Wait re-anchors and returns at once, so the first frame after Init never waits for
    // a stale deadline.
    void Reset() { started = false; }

    // Blocks until the next 1/60 s deadline; the first call after a reset only records the anchor.
    void Wait() {
        const Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 now = SDL_GetPerformanceCounter();
        if (!started) {
            started = true;
            anchor = now;
            frames = 0;
            return;
        }
        ++frames;
        // Multiplying before dividing keeps each deadline exact: with freq 10,000,000 and frames 3
        // this is anchor + 500,000, not three rounded 166,666 steps.
        const Uint64 deadline = anchor + frames * freq / 60;
        // After a long stall (window dragged, debugger) start afresh rather
        // than racing through the missed frames.
        if (now > deadline + freq / 12) {
            anchor = now;
            frames = 0;
            return;
        }
        while (now < deadline) {
            // With 3.5 ms left this is 3 and SDL_Delay(2) sleeps; with 1.2 ms it is 1 and
            // SDL_Delay(0) only yields, so the loop spins near the deadline.
            const Uint64 leftMs = (deadline - now) * 1000 / freq;
            // Sleep while the scheduler's slack cannot overshoot; spin-yield
            // through the last millisecond.
            SDL_Delay(leftMs >= 2 ? static_cast<Uint32>(leftMs - 1) : 0);
            now = SDL_GetPerformanceCounter();
        }
    }
};

// Lets ReleaseAll call TTF_Quit only once TTF_Init has succeeded.
bool ttfStarted = false;

Pacer& GetPacer() {
    static Pacer pacer;
    return pacer;
}

// Splits 0xRRGGBB into opaque channels, e.g. 0x336699 gives 0x33, 0x66, 0x99; no blending, so
// drawing replaces pixels.
void SetDrawColor(SDL_Renderer* r, int color) {
    SDL_SetRenderDrawColor(r, static_cast<Uint8>((color >> 16) & 0xFF), static_cast<Uint8>((color >> 8) & 0xFF),
                           static_cast<Uint8>(color & 0xFF), 255);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

// Each handle is checked before it is destroyed, so this can run from any point where Init
// stopped. Textures go before their renderer and the renderer before the window, and the counters
// and input are reset so the next Init starts from nothing.
void ReleaseAll() {
    auto& s = GetState();
    detail::ShutdownText();
    detail::ShutdownImages();
    if (s.target) SDL_DestroyTexture(s.target);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.surface) SDL_FreeSurface(s.surface);
    // The surface only wraps this block, so the block is freed after the surface and separately.
    std::free(s.pixels);
    s.pixels = nullptr;
    if (s.window) SDL_DestroyWindow(s.window);
    s.target = nullptr;
    s.renderer = nullptr;
    s.surface = nullptr;
    s.window = nullptr;
    if (ttfStarted) TTF_Quit();
    ttfStarted = false;
    IMG_Quit();
    SDL_Quit();
    s.initCount = 0;
    s.quitSeen = false;
    s.frame = 0;
    GetPacer().Reset();
    detail::ResetInput();
}

// Builds the message from SDL's error first, then tears down; returning false lets Init write
// return Fail(...).
bool Fail(std::string& error, const std::string& what) {
    error = what + ": " + SDL_GetError();
    ReleaseAll();
    return false;
}

}  // namespace

// Reference counted: a second Init with the same back end only bumps the count and needs a
// matching Shutdown.
bool Init(const InitOptions& options, std::string& error) {
    auto& s = GetState();
    if (s.initCount > 0) {
        if (s.backend != options.backend) {
            error = "the platform is already running with the other back end";
            return false;
        }
        ++s.initCount;
        return true;
    }
    s.backend = options.backend;
    const bool headless = options.backend == Backend::Headless;

    // Hints are set before any renderer exists; vsync is off because the Pacer sets the frame
    // rate.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // The headless kit never opens a window, so it needs no video driver.
    if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO) != 0) return Fail(error, "cannot start SDL");
    const int imgWanted = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init returns the loaders it did start; PNG and JPEG are both required.
    if ((IMG_Init(imgWanted) & imgWanted) != imgWanted) return Fail(error, "cannot start SDL_image");
    if (TTF_Init() != 0) return Fail(error, "cannot start SDL_ttf");
    ttfStarted = true;

    if (!headless) {
        // Without a display SDL quietly falls back to an invisible off-screen
        // driver; a window nobody can see is a failure unless asked for.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // An off-screen or dummy driver passes only when SDL_VIDEODRIVER names that same driver.
        if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
            error = "no display available for the window (set DISPLAY, or use the headless back end)";
            ReleaseAll();
            return false;
        }
    }

    if (headless) {
        // Pixels from calloc come as untouched zero pages: a run that never
        // draws never pays for the 2 MB, and a black screen needs no
        // clearing (the alpha a clear would set shows nowhere).
        s.pixels = std::calloc(static_cast<size_t>(kScreenWidth) * kScreenHeight, 4);
        if (!s.pixels) return Fail(error, "cannot allocate the off-screen surface");
        // Rows are kScreenWidth * 4 bytes, four bytes per ARGB8888 pixel, matching the calloc
        // size.
        s.surface = SDL_CreateRGBSurfaceWithFormatFrom(s.pixels, kScreenWidth, kScreenHeight, 32, kScreenWidth * 4,
                                                       SDL_PIXELFORMAT_ARGB8888);
        if (!s.surface) return Fail(error, "cannot create the off-screen surface");
        s.renderer = SDL_CreateSoftwareRenderer(s.surface);
        if (!s.renderer) return Fail(error, "cannot create the software renderer");
    } else {
        s.window = SDL_CreateWindow(options.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kScreenWidth, kScreenHeight, SDL_WINDOW_RESIZABLE);
        if (!s.window) return Fail(error, "cannot open the window");
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // Falls back to the software renderer when no accelerated one is available.
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!s.renderer) return Fail(error, "cannot create a renderer for the window");
        // The fixed-size frame is scaled into the resizable window, with bars where the aspect
        // differs.
        SDL_RenderSetLogicalSize(s.renderer, kScreenWidth, kScreenHeight);
        // All drawing goes to this back buffer; Present copies it to the window.
        s.target = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth,
                                     kScreenHeight);
        if (!s.target) return Fail(error, "cannot create the back buffer");
        SDL_SetTextureBlendMode(s.target, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(s.target, SDL_ScaleModeLinear);
        if (SDL_SetRenderTarget(s.renderer, s.target) != 0) return Fail(error, "cannot draw to the back buffer");
    }
    // The count becomes 1 only after every step has succeeded; each failure path left it at 0
    // through ReleaseAll.
    s.initCount = 1;
    s.quitSeen = false;
    s.frame = 0;
    GetPacer().Reset();
    detail::ResetInput();
    // The window's back buffer starts undefined and is cleared; the headless pixels are already
    // zero.
    if (!headless) ClearScreen();
    return true;
}

void Shutdown() {
    auto& s = GetState();
    if (s.initCount <= 0) return;
    // Only the call that brings the count to zero releases anything; calls while not running do
    // nothing.
    if (--s.initCount > 0) return;
    ReleaseAll();
}

bool IsHeadless() { return GetState().backend == Backend::Headless; }

void ClearScreen() {
    if (!detail::Running()) return;
    auto* r = GetState().renderer;
    // Clears the clip rectangle first, so a clip left by earlier drawing cannot keep part of the
    // frame uncleared.
    SDL_RenderSetClipRect(r, nullptr);
    SetDrawColor(r, 0);
    SDL_RenderClear(r);
}

void Present() {
    if (!detail::Running()) return;
    auto& s = GetState();
    ++s.frame;
    // The frame number advances before the text cache ages, so text used this frame counts as
    // current.
    detail::AgeTextCache(s.frame);
    if (s.backend == Backend::Headless) {
        // Headless drawing must reach the surface now so that ReadPixel and screenshots see it.
        SDL_RenderFlush(s.renderer);
        return;
    }
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    // Clears the window to black so the letterbox bars show nothing from earlier frames.
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.target, nullptr, nullptr);
    // Waits after the copy and before presenting, so the frame appears on its deadline.
    GetPacer().Wait();
    SDL_RenderPresent(s.renderer);
    // Points drawing back at the back buffer for the next frame.
    SDL_SetRenderTarget(s.renderer, s.target);
}

bool SaveScreenshot(const std::string& path, std::string& error) {
    if (!detail::Running()) {
        error = "the platform is not running";
        return false;
    }
    auto* r = GetState().renderer;
    // The surface is freed on every return path.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!shot) {
        error = std::string("cannot make the screenshot surface: ") + SDL_GetError();
        return false;
    }
    // RGB24 drops the back buffer's alpha, which may be anything after an
    // opaque image copy; a screenshot must never come out see-through.
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
        error = std::string("cannot read the back buffer: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

int ReadPixel(int x, int y) {
    // Out-of-range or failed reads return 0, the same as a black pixel.
    if (!detail::Running() || x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    Uint32 pixel = 0;
    SDL_Rect rect{x, y, 1, 1};
    if (SDL_RenderReadPixels(GetState().renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return 0;
    // Drops alpha, giving 0xRRGGBB as MakeColor builds it.
    return static_cast<int>(pixel & 0xFFFFFF);
}

int MakeColor(int red, int green, int blue) {
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    // Each channel is clamped first: (300, -5, 128) gives 255, 0, 128, so 0xFF0080.
    return (clamp(red) << 16) | (clamp(green) << 8) | clamp(blue);
}

// Corners may come in any order; x2 and y2 lie just outside the box. From (10, 5) and (4, 20) it
// draws x 4 to 9 and y 5 to 19; zero width or height draws nothing.
void DrawBox(int x1, int y1, int x2, int y2, int color, bool filled) {
    if (!detail::Running()) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    auto* r = GetState().renderer;
    SetDrawColor(r, color);
    SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    if (filled)
        SDL_RenderFillRect(r, &rect);
    else
        SDL_RenderDrawRect(r, &rect);
}

// The endpoints are not sorted or checked; SDL draws both ends.
void DrawLine(int x1, int y1, int x2, int y2, int color) {
    if (!detail::Running()) return;
    auto* r = GetState().renderer;
    SetDrawColor(r, color);
    SDL_RenderDrawLine(r, x1, y1, x2, y2);
}

}  // namespace platform
