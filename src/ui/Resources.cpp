#include "ui/Resources.h"

#include <iostream>

#include "platform/Platform.h"
#include "world/GameExit.h"

namespace {

ColorTable g_colors;
FontTable g_fonts;
std::string g_registeredFontPath;
std::string g_faceName;
std::string g_startDirectory;

bool g_imagesLoaded = false;
std::array<int, kInterfaceImageCount> g_images = [] {
    std::array<int, kInterfaceImageCount> handles{};
    handles.fill(platform::kInvalidHandle);
    return handles;
}();

constexpr const char* kFontFolder = "data/font";
constexpr const char* kPartsFolder = "data/graph/parts";

struct KnownFace {
    const char* file;
    const char* face;
};
constexpr KnownFace kKnownFaces[] = {
    {"mogag.ttc", "MogaExGothic"},
    {"mobog.ttc", "MoboGothic"},
    {"font_1_kokumr_1.00_rls.ttf", "刻明朝 Regular"},
    {"f910-shin-comic-2.01.otf", "F910新コミック体"},
    {"Kokoro.otf", "こころ明朝体"},
    {"ipaexm.ttf", "IPAex明朝"},
};

}  // namespace

void MakeColorTable() {
    g_colors.white = platform::MakeColor(250, 250, 250);
    g_colors.yellow = platform::MakeColor(250, 250, 100);
    g_colors.grey = platform::MakeColor(150, 150, 150);
    g_colors.red = platform::MakeColor(250, 100, 100);
    g_colors.blue = platform::MakeColor(100, 100, 250);
    g_colors.skyBlue = platform::MakeColor(84, 181, 239);
    g_colors.orangeRed = platform::MakeColor(244, 104, 64);
    g_colors.lightGreen = platform::MakeColor(132, 225, 148);
}

const ColorTable& Colors() { return g_colors; }
int White() { return g_colors.white; }
int Yellow() { return g_colors.yellow; }
int Grey() { return g_colors.grey; }

std::string PickFontFile(const std::vector<std::string>& fileNames) {
    for (const char* pattern : {"*.ttc", "*.ttf", "*.otf"})
        for (const std::string& name : fileNames)
            if (platform::MatchFileName(pattern, name)) return name;
    return "";
}

std::string FaceNameForFontFile(const std::string& fileName) {
    for (const KnownFace& known : kKnownFaces)
        if (fileName == known.file) return known.face;
    return "";
}

void PrepareCommonGlyphs() {
    std::string text;
    auto append = [&](char32_t c) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    for (char32_t c = 0x20; c < 0x7F; ++c) append(c);    // Latin letters, digits, signs
    for (char32_t c = 0x3041; c <= 0x3096; ++c) append(c);  // hiragana
    for (char32_t c = 0x30A1; c <= 0x30FC; ++c) append(c);  // katakana, ・ and ー
    text += "　、。「」『』（）！？…％：／～";
    // The kanji of the game's own texts, most used first.
    text += "王兵国戦力下魔撃動精妖法歩軍大攻官率術閣研究隊後人騎任出方機前報部元闘連要帥防御勢支陛者命倍援発好士"
            "求線交地事新中間主学名族上領予関相経済成結優技算情宰来校統界果止度義佐言移白指一提面正今召喚設物案解神"
            "殿流射位時政声適友係司令巨火散低立滅使的化年絶少体過明重我以乱用三変改進配女告非家展将病手完対攪長敵揮"
            "同協合活効男労気引退子必失性拒土約民内全切異列開込最略有守状分通始平回治作資死亡第意様行多代可着達申建"
            "露入断突簡補模護諜読難戻定健総均産知公不費態所歴日帯残得逃共閉危助急打消罷免編加昇集奥易制高確利規況画"
            "尉無導場負傷供仕深信悪復向就史各見落返能条種先職想追増鎖月";
    for (int font : {g_fonts.size12, g_fonts.size14}) platform::PrepareGlyphs(text, font);
}

void InstallFonts() {
    g_startDirectory = platform::GetCurrentDir();
    g_registeredFontPath.clear();
    g_faceName.clear();

    const std::string file = PickFontFile(platform::FindFiles(kFontFolder, "*"));
    const std::string path = file.empty() ? std::string() : std::string(kFontFolder) + "/" + file;
    bool refused = false;
    if (!file.empty()) {
        const std::string face = FaceNameForFontFile(file);
        if (platform::RegisterFontFile(path, face)) {
            g_registeredFontPath = path;
            g_faceName = face;
        } else {
            // Nothing is registered, so nothing is removed at shutdown.
            refused = true;
        }
    }

    g_fonts.size12 = platform::CreateFont(g_faceName, 12);
    g_fonts.size14 = platform::CreateFont(g_faceName, 14);
    g_fonts.size18 = platform::CreateFont(g_faceName, 18);
    g_fonts.size24 = platform::CreateFont(g_faceName, 24);
    g_fonts.size32 = platform::CreateFont(g_faceName, 32);

    // Every screen speaks Japanese: without kana and kanji the title would
    // be a black screen and a game could not be read. One font made is as
    // good as all five (the same face).
    if (!platform::FontCanDraw(g_fonts.size14, "王国歴あア")) {
        std::string told, why;
        if (file.empty()) {
            told = std::string(kFontFolder) + "にフォントがありません。";
            why = std::string("no font file in ") + kFontFolder;
        } else if (refused) {
            told = path + "を読み込めません。";
            why = path + " cannot be read as a font";
        } else {
            told = path + "では日本語を表示できません。";
            why = path + " has no Japanese characters";
        }
        platform::ShowMessageBox(told);
        GameExit::Quit(kExitFontFile, why + ", and the system has no Japanese font to use instead");
    } else if (refused) {
        platform::ShowMessageBox("読み込み失敗");
    }

    platform::SetCurrentDir(g_startDirectory);
}

void RemoveFonts() {
    if (g_registeredFontPath.empty()) return;
    if (!platform::RemoveFontFile(g_registeredFontPath)) platform::ShowMessageBox("remove failure");
    g_registeredFontPath.clear();
}

const FontTable& Fonts() { return g_fonts; }
int Font12() { return g_fonts.size12; }
int Font14() { return g_fonts.size14; }
int Font18() { return g_fonts.size18; }
const std::string& RegisteredFontPath() { return g_registeredFontPath; }
const std::string& FontFaceName() { return g_faceName; }

const std::array<const char*, kInterfaceImageCount>& InterfaceImageFiles() {
    static const std::array<const char*, kInterfaceImageCount> files = {
        "basewindow04.png",       "basewindow03.png",       "basewindow02.png",
        "basewindow01.png",       "basewindow05.png",       "eventmessagewindow.png",
        "statewindow.png",        "characterstatewindow.png", "Xbutton.png",
        "leftbutton.png",         "selectleftbutton.png",   "slider.png",
        "bar.png",                "rightbutton.png",        "selectrightbutton.png",
        "charastatepopup.png",    "devilkingdomwindow.png", "fairykingdomwindow.png",
        "informationwindow.png",  "submainwindow.png",      "popupwindowsmall.png",
        "popupwindowmedium.png",  "boy.png",                "girl.png",
    };
    return files;
}

const std::array<int, kInterfaceImageCount>& InterfaceImages() {
    if (g_imagesLoaded) return g_images;
    g_imagesLoaded = true;
    // Whole paths instead of changing into the folder: nothing else in the
    // game has to put the current directory back afterwards.
    const std::string folder = StartDirectory() + "/" + kPartsFolder;
    std::string missing;
    for (int i = 0; i < kInterfaceImageCount; ++i) {
        const char* file = InterfaceImageFiles()[static_cast<size_t>(i)];
        g_images[static_cast<size_t>(i)] = platform::LoadImage(folder + "/" + file);
        if (g_images[static_cast<size_t>(i)] == platform::kInvalidHandle)
            missing += std::string(missing.empty() ? "" : ", ") + file;
    }
    if (!missing.empty())
        std::cerr << "vantor-keep: interface images missing or unreadable in " << folder << ": " << missing
                  << '\n';
    return g_images;
}

int InterfaceImage(int index) {
    if (index < 0 || index >= kInterfaceImageCount) return platform::kInvalidHandle;
    return InterfaceImages()[static_cast<size_t>(index)];
}

void SetStartDirectory(const std::string& path) { g_startDirectory = path; }

std::string StartDirectory() { return g_startDirectory.empty() ? platform::GetCurrentDir() : g_startDirectory; }

void ForgetLoadedResources() {
    g_fonts = FontTable{};
    g_images.fill(platform::kInvalidHandle);
    g_imagesLoaded = false;
}
