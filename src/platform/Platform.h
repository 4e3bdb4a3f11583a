// The game's only window onto the machine: window, drawing, text, images,
// input, timing and operating-system services. Nothing outside src/platform
// includes SDL; everything the game needs from it passes through here.
//
// All texts are UTF-8. Coordinates are in the 800 x 600 logical screen.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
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
// Calls nest: a second Init with the same back end only counts up and keeps
// every handle; Init with the other back end while running fails. Each
// successful Init is matched by one Shutdown; the last one frees everything
// (images, fonts, font registrations) and extra calls do nothing.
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
// A new handle showing part of `source`, clipped to it; kInvalidHandle on
// failure or an empty part. It shares the source's pixels and stays valid
// after the source is deleted; deleting it never affects the source.
int DeriveImage(int x, int y, int width, int height, int source);
void DeleteImage(int handle);
// Draws at (x, y); `transparent` honours the image's alpha.
void DrawImage(int x, int y, int handle, bool transparent);
// Draws stretched into (x1, y1)-(x2, y2) with bilinear filtering; x2 < x1 or
// y2 < y1 mirrors the picture.
void DrawExtendImage(int x1, int y1, int x2, int y2, int handle, bool transparent);

// Asynchronous loading: this platform loads synchronously, so the pending
// count is always 0; the switches are kept so callers read like the design.
void SetAsyncLoad(bool on);
int AsyncLoadPending();

// ---- fonts and text ------------------------------------------------------
// Registers a font file for this process; afterwards CreateFont can find it
// by its face name. Returns false when the file cannot be opened as a font.
// Works before Init too. RemoveFontFile takes the same path (relative paths
// are resolved against the current directory) and is false when the file
// was not registered.
bool RegisterFontFile(const std::string& path, const std::string& faceName);
bool RemoveFontFile(const std::string& path);
// Makes a font handle of `size` points (a 12-point font is about 12 pixels
// tall). A face name matches the name a file was registered under or the
// family name inside it. An empty or unknown face name uses the first
// registered font file if there is one, else a Japanese font the system
// knows (fontconfig). Returns kInvalidHandle when no font at all is usable.
// Asking again for the same face and size returns the same handle; handles
// live until Shutdown, and removing a registration does not close them.
int CreateFont(const std::string& faceName, int size);
// Draws `text` with its top-left at (x, y). Rendered texts are cached per
// font; a text not drawn for a few hundred frames is dropped again.
void DrawString(int x, int y, const std::string& text, int color, int font);
// While a sink is set, every text DrawString draws is also appended to it,
// in drawing order: the world dump and the tests read what the player
// reads. Null (the default) stops it.
void SetTextSink(std::vector<std::string>* sink);
// Width in pixels of `text` drawn in `font` (0 for an invalid font).
int GetTextWidth(const std::string& text, int font);
// Loads and renders the glyphs of every character of `text` now (a loading
// screen's time), so the first texts drawn with them later cost little.
void PrepareGlyphs(const std::string& text, int font);
int GetFontHeight(int font);
// True when the font has a glyph of its own for every character of `text`
// (false for an invalid font): a Latin face would draw no Japanese at all.
bool FontCanDraw(int font, const std::string& text);

// ---- input -----------------------------------------------------------------
// Input is read from the window; in headless mode every read returns zeros
// (the caller overlays scripted input of its own).
struct MouseState {
    int x = 0, y = 0;  // logical screen pixels, clamped to the screen
    int buttons = 0;   // bit 0 left, bit 1 right
};
MouseState ReadMouse();
// Wheel movement since the last call: positive forward, negative backward.
int ReadAndResetWheel();
// Fills a 256-byte table indexed by DirectInput scan codes, non-zero while down.
// A button or key pressed and released between two reads still shows as down
// in the next read, so a quick tap is never lost between frames.
void ReadKeyboard(std::uint8_t keys[256]);

// DirectInput scan codes the game names.
constexpr int kKeyEscape = 0x01;
constexpr int kKeyEnter = 0x1C;
constexpr int kKeySpace = 0x39;
constexpr int kKeyF1 = 0x3B;
constexpr int kKeyF2 = 0x3C;
constexpr int kKeyUp = 0xC8;
constexpr int kKeyLeft = 0xCB;
constexpr int kKeyRight = 0xCD;
constexpr int kKeyDown = 0xD0;

// DirectInput scan code of a key named as SDL names keys ("Escape", "Space",
// "A", "1", "F1", "Return", "Up", "Left Shift"...); -1 when unknown. For
// scripted input and tools; works without Init.
int KeyCodeFromName(const std::string& name);

// ---- operating-system services --------------------------------------------
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& path);
// Regular files in `folder` whose names match `pattern` (see MatchFileName),
// names only, sorted by byte order so results never depend on directory order.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern);
// Glob match of a file name: '*' any run, '?' one character. ASCII letters
// match either case, as file searches do on the game's original system
// ("*.ttf" finds IPAEXM.TTF).
bool MatchFileName(const std::string& pattern, const std::string& name);
// Folder holding the running executable.
std::string ExecutableDir();

// ---- where the game's files lie ---------------------------------------------
// The game reads its data (lists, pictures, the font) from the folder `data`
// of its start directory, and writes what it keeps (the save slots, in the
// folder `save`; and whatever else it comes to write) into the user's
// folder. An installed game never writes beside its program or its data.
struct GameFolders {
    std::string start;  // holds `data`; the current directory while the game runs
    // What the game writes goes here; empty when no home is known. By
    // default the data folder, relative to the current directory.
    std::string user = "data";
    // The user's folder is the player's own (an installed game): it and its
    // sub-folders are made on first use, private to the player. Otherwise it
    // is the `data` folder of a self-contained game folder (--root, a build),
    // which is never made: a missing one is the failure it always was.
    bool personal = false;
};

// What FindGameFolders looks at; FolderEnvironment::Current() reads this
// process's own.
struct FolderEnvironment {
    std::string programDir;   // the folder of the running program
    std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
    std::string home;         // $HOME, else the password database's, else empty
    static FolderEnvironment Current();
};

// The folders of a game started with `--root root` (empty when not given),
// the first of:
// 1. --root DIR: DIR, writing into DIR/data (tests, automation, bug
//    reports: every file of the run in one folder);
// 2. a `data` folder beside the program (a build folder): the program's
//    folder, writing into that data folder;
// 3. an installed game: `share/games/vantor-keep` beside the program's
//    `games` folder (any prefix, so a staged install runs), then
//    /usr/share/games/vantor-keep; writing into $XDG_DATA_HOME/vantor-keep
//    (an absolute $XDG_DATA_HOME only), else ~/.local/share/vantor-keep.
// False, with the places looked in, when no data folder is found.
bool FindGameFolders(const std::string& root, const FolderEnvironment& environment, GameFolders& folders,
                     std::string& error);
// Puts `folders` in use for the rest of the run.
void UseGameFolders(const GameFolders& folders);
// The user's folder: where everything the game writes goes (the save slots
// in its `save` folder), each kind of file in a folder of its own. Until
// UseGameFolders says otherwise (and after UseGameFolders({})) it is "data",
// relative to the current directory, which is the start directory while
// the game runs.
const std::string& UserDataDir();
// Makes UserDataDir()/`name` when it is missing, before a file is written
// into it: for the player's own folder each missing folder on the way, with
// permissions 0700; for a self-contained game folder nothing (a missing one
// stays missing). The system's error, empty on success.
std::error_code MakeUserFolder(const std::string& name);

// A modal message box with an empty caption and an OK button. The text also
// goes to standard error, and only there in headless mode or before Init.
void ShowMessageBox(const std::string& text);
// The single steps of writing a file in the place of another, so that a
// power cut leaves the old file or the new one and never an empty or a half
// one. The caller orders the steps (world/FileReplace.h); a test can put a
// recorder, or a disk that fails on cue, between the two. Each step gives
// the system's error, empty on success.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A file that is not there is no error; a folder is one (it is never
    // removed in a file's stead).
    virtual std::error_code RemoveFile(const std::string& path) = 0;
    // Creates `path` for writing; fails when anything is there already, so a
    // link left in its place is never followed.
    virtual std::error_code CreateNewFile(const std::string& path, int& handle) = 0;
    virtual std::error_code WriteFile(int handle, std::string_view bytes) = 0;
    // Returns once what was written is on the disk.
    virtual std::error_code SyncFile(int handle) = 0;
    virtual std::error_code CloseFile(int handle) = 0;
    // Puts `from` in the place of `to` in one step; both in one folder.
    virtual std::error_code RenameFile(const std::string& from, const std::string& to) = 0;
    // Returns once the folder's entries (a rename into it) are on the disk.
    virtual std::error_code SyncFolder(const std::string& folder) = 0;
};
// The machine's own files.
FileSystem& RealFileSystem();

// Why a file the game reads could not be opened.
enum class ReadRefusal {
    kNone,      // opened
    kMissing,   // nothing stands at the path
    kFolder,    // a folder stands there
    kNotAFile,  // a named pipe, a device, a socket or a link to nothing
    kDenied,    // the file may not be read
    kFailed,    // anything else (a loop of links, a read error...)
};
struct ReadableFile {
    std::FILE* file = nullptr;  // the caller closes it
    ReadRefusal refusal = ReadRefusal::kNone;
    std::string detail;  // what stands there or what failed, for standard error
};
// Opens `path` for reading only when it is a regular file (a link to one
// counts). Anything else is refused without being read from: opening a
// named pipe would wait for a writer for ever.
ReadableFile OpenRegularFile(const std::string& path);

// Stops the program at once with "vantor-keep: <why>" on standard error:
// for a fault in the program itself (a part used before it was set up),
// never for bad data, which the player is told about and survives.
[[noreturn]] void Abort(const std::string& why);

}  // namespace platform
