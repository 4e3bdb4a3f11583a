// Shared drawing resources: the colour table, the five fonts made from the
// game's own font file, and the interface images of data/graph/parts.
#pragma once

#include <array>
#include <string>
#include <vector>

// ---- colours ---------------------------------------------------------------
struct ColorTable {
    int white = 0xFAFAFA;       // ordinary text
    int yellow = 0xFAFA64;      // hovered entries and clickable texts
    int grey = 0x969696;        // options not chosen, disabled entries
    int red = 0xFA6464;         // portrait frames, costs that cannot be paid
    int blue = 0x6464FA;        // title screen
    int skyBlue = 0x54B5EF;     // title screen
    int orangeRed = 0xF46840;   // order descriptions
    int lightGreen = 0x84E194;  // order descriptions
};

// Builds the colour table (once, at start-up).
void MakeColorTable();
const ColorTable& Colors();
int White();
int Yellow();
int Grey();

// ---- fonts -----------------------------------------------------------------
struct FontTable {
    int size12 = -1;  // tooltips, lists, pop-up texts, small labels
    int size14 = -1;  // the default text of windows and menus
    int size18 = -1;  // headings of the settings screens
    int size24 = -1;  // title screen, "Now Loading"
    int size32 = -1;  // title screen
};

// Registers the game's font file (first *.ttc, else *.ttf, else *.otf in
// data/font under the current directory, which must be the start directory)
// and makes the five fonts. Remembers that directory as the start directory.
// When neither that file nor a font of the system can draw Japanese, the
// player is told (the message names the file) and the game stops with
// kExitFontFile.
void InstallFonts();
// Loads the glyphs nearly every game screen draws in the 12- and 14-point
// fonts (kana, Latin letters and digits, punctuation and the kanji the game's
// own texts use most), so the first frames of a game do not stutter while
// the kit loads them one by one. Meant for a loading screen.
void PrepareCommonGlyphs();
// Removes the font registration at shutdown.
void RemoveFonts();
const FontTable& Fonts();
int Font12();
int Font14();
int Font18();
// The path registered at start-up ("" when none) and the face name the fonts
// were made with ("" when the file is not a known one).
const std::string& RegisteredFontPath();
const std::string& FontFaceName();

// The font file to register among the names found in data/font, in the
// order given: the first *.ttc, else the first *.ttf, else the first *.otf;
// "" when there is none. Extensions match in either case, as file searches do.
std::string PickFontFile(const std::vector<std::string>& fileNames);
// The face name of a known font file (exact, case-sensitive match); "" for
// any other file.
std::string FaceNameForFontFile(const std::string& fileName);

// ---- interface images ------------------------------------------------------
constexpr int kInterfaceImageCount = 24;
enum InterfaceImageId : int {
    kImageBaseWindow0 = 0,  // main-window backgrounds of types 0..4 are 0..4
    kImageEventMessageWindow = 5,
    kImageStateWindow = 6,
    kImageCharacterStateWindow = 7,
    kImageCloseButton = 8,
    kImageLeftButton = 9,
    kImageLeftButtonHovered = 10,
    kImageSlider = 11,
    kImageSliderKnob = 12,
    kImageRightButton = 13,
    kImageRightButtonHovered = 14,
    kImageCharacterPopUp = 15,
    kImageDevilKingdomWindow = 16,
    kImageFairyKingdomWindow = 17,
    kImageInformationWindow = 18,
    kImageSubMainWindow = 19,
    kImagePopUpSmall = 20,
    kImagePopUpMedium = 21,
    kImageBoy = 22,
    kImageGirl = 23,
};
// File names of the 24 images, in table order.
const std::array<const char*, kInterfaceImageCount>& InterfaceImageFiles();
// The 24 image handles, loaded from <start directory>/data/graph/parts the
// first time this is called. A missing or unreadable file leaves the
// platform's invalid handle (it draws nothing); all such files are reported
// together, once, on standard error.
const std::array<int, kInterfaceImageCount>& InterfaceImages();
int InterfaceImage(int index);

// ---- process state -------------------------------------------------------
// The directory the game started in, where data/ lies: the one set last,
// else the current directory when the fonts were installed, else the
// current directory.
std::string StartDirectory();
void SetStartDirectory(const std::string& path);

// Forgets the font handles and loaded images without touching the font
// registration: the handles die with the platform kit, so a program that
// shuts the kit down and starts it again (tests, tools) calls this between.
void ForgetLoadedResources();
