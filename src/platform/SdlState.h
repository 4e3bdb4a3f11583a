// State shared by the SDL-backed parts of the platform layer. Private to
// src/platform: nothing outside this folder may include it.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/Platform.h"

namespace platform::detail {

struct State {
    int initCount = 0;  // Init/Shutdown nest so several users can share one kit
    Backend backend = Backend::Headless;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Headless: the surface the software renderer draws on, and its pixels.
    SDL_Surface* surface = nullptr;
    void* pixels = nullptr;
    // Window: the 800 x 600 picture every draw goes to; Present scales it
    // into the window. Keeps screenshots identical to the headless ones.
    SDL_Texture* target = nullptr;
    bool quitSeen = false;
    std::uint64_t frame = 0;  // counts Present calls; ages the text cache
};

State& GetState();
inline bool Running() { return GetState().initCount > 0 && GetState().renderer != nullptr; }

// Hooks the video part calls at start-up, per frame and at shutdown.
void ResetInput();
void ShutdownImages();
void ShutdownText();
void AgeTextCache(std::uint64_t frame);

}  // namespace platform::detail
