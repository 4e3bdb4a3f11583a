// The game's only window onto the machine: window, drawing, text, images,
// input, timing and operating-system services. Nothing outside src/platform
// includes SDL; everything the game needs from it passes through here.
//
// All texts are UTF-8. Coordinates are in the 800 x 600 logical screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kInvalidHandle = -1;

enum class Backend {
    Window,    // a real window paced at 60 frames a second
    Headless,  // an off-screen 800 x 600 surface, no pacing, no window
};

struct InitOptions {
    Backend backend = Backend::Window;
    std::string caption = "Vantor Keep";
};

// Starts the kit. On failure returns false and fills `error` with the reason.
bool Init(const InitOptions& options, std::string& error);
void Shutdown();
bool IsHeadless();

// Pumps window messages. Returns false once the window has been closed.
bool ProcessMessages();

// Frame: clear the target, draw, present. Present paces the loop to 60 frames
// a second in window mode (whatever the display refresh), never in headless.
void ClearScreen();
void Present();

// Writes the current back buffer (the frame drawn so far) as a PNG.
bool SaveScreenshot(const std::string& path, std::string& error);
// Colour (0xRRGGBB) of one pixel of the back buffer; for tests and tools.
int ReadPixel(int x, int y);

// ---- colours, boxes, images --------------------------------------------
// A colour is 0xRRGGBB.
int MakeColor(int red, int green, int blue);

// Rectangle from (x1, y1) to (x2, y2), exclusive of x2/y2 like the kit's box.
void DrawBox(int x1, int y1, int x2, int y2, int color, bool filled);
void DrawLine(int x1, int y1, int x2, int y2, int color);

// Loads an image file (png, jpg, bmp). Returns kInvalidHandle on failure;
// the caller decides whether to report it.
int LoadImage(const std::string& path);
// Size of an image; false for an invalid handle.
bool GetImageSize(int handle, int& width, int& height);
// A new handle showing part of `source`; kInvalidHandle on failure.
int DeriveImage(int x, int y, int width, int height, int source);
void DeleteImage(int handle);
// Draws at (x, y); `transparent` honours the image's alpha.
void DrawImage(int x, int y, int handle, bool transparent);
// Draws stretched into (x1, y1)-(x2, y2) with bilinear filtering.
void DrawExtendImage(int x1, int y1, int x2, int y2, int handle, bool transparent);

// Asynchronous loading: this platform loads synchronously, so the pending
// count is always 0; the switches are kept so callers read like the design.
void SetAsyncLoad(bool on);
int AsyncLoadPending();

// ---- fonts and text ------------------------------------------------------
// Registers a font file for this process; afterwards CreateFont can find it
// by its face name. Returns false when the file cannot be opened as a font.
bool RegisterFontFile(const std::string& path, const std::string& faceName);
bool RemoveFontFile(const std::string& path);
// Makes a font handle of `size` points. An empty or unknown face name uses the
// registered font file if there is one, else a Japanese font the system
// knows (fontconfig). Returns kInvalidHandle when no font at all is usable.
int CreateFont(const std::string& faceName, int size);
void DrawString(int x, int y, const std::string& text, int color, int font);
// Width in pixels of `text` drawn in `font` (0 for an invalid font).
int GetTextWidth(const std::string& text, int font);
int GetFontHeight(int font);

// ---- input -----------------------------------------------------------------
struct MouseState {
    int x = 0, y = 0;  // logical screen pixels
    int buttons = 0;   // bit 0 left, bit 1 right
};
MouseState ReadMouse();
// Wheel movement since the last call: positive forward, negative backward.
int ReadAndResetWheel();
// Fills a 256-byte table indexed by DirectInput scan codes, non-zero while down.
void ReadKeyboard(std::uint8_t keys[256]);

// DirectInput scan codes the game names.
constexpr int kKeyEscape = 0x01;
constexpr int kKeySpace = 0x39;

// ---- operating-system services --------------------------------------------
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& path);
// Files in `folder` whose names match `pattern` (glob: * and ?), names only,
// sorted by byte order so results never depend on directory order.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern);
// Folder holding the running executable.
std::string ExecutableDir();
// A modal message box with an empty caption and an OK button. In headless
// mode (or when no display is available) the text goes to standard error.
void ShowMessageBox(const std::string& text);

}  // namespace platform
