/*
 * Builds the full-screen window of each scene: the title with its save slots, the loading notice,
 * the new-game settings, the system entries, the in-game main screen and the ending. Option lines
 * share AddOptionGroup, which puts each option in one of five columns 100 pixels apart and moves
 * it right when the option before it reaches into its column. OnGameMainWindow owns the nine grid
 * windows as children: it places them, then passes updating, drawing, hit testing and hover lookup
 * to each of them in grid order. Its destructor holds the pop-ups and unregisters the children
 * from SceneMng. EndingMainWindow takes over the objects SceneMng collected and reveals them in
 * turn as frames pass.
 */
#include "screens/MainWindows.h"

#include <algorithm>
#include <cstring>

#include "platform/Platform.h"
#include "platform/Translate.h"
#include "screens/EventMessageWindow.h"
#include "screens/HelpWindow.h"
#include "screens/WarHistoryWindow.h"
#include "sim/Endings.h"
#include "sim/SaveGame.h"
#include "ui/CharacterText.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "ui/HoverEffects.h"
#include "ui/Object.h"
#include "ui/PopUps.h"
#include "ui/ScreenGameUi.h"
#include "screens/SettingEffects.h"
#include "ui/Widgets.h"
#include "ui/WidgetsSettings.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

namespace {

// A clickable text centred on x = centre, yellow while hovered, running
// `action` when clicked.
Object* AddCentredEntry(Window& window, const std::string& text, int font, double centre, double y, double height,
                        std::unique_ptr<Effect> action) {
    auto entry = std::make_unique<ClickableStringObj>();
    entry->label = text;
    entry->font = font;
    entry->FitWidth();
    // Integer centring: an entry 121 pixels wide at centre 400 gets x = 400 - 60 = 340.
    entry->x = static_cast<int>(centre) - static_cast<int>(entry->width) / 2;
    entry->y = y;
    entry->height = height;
    entry->AddHoverAction(std::make_unique<ChangeFontColorEffect>(entry.get()));
    entry->AddLeftAction(std::move(action));
    // The added object is returned so the title screen can place the slot's state beside its load
    // entry.
    return window.AddObject(std::move(entry));
}

void AddText(Window& window, const std::string& text, int font, int color, double x, double y) {
    auto line = std::make_unique<ShowStringObj>();
    line->label = text;
    line->font = font;
    line->color0 = color;
    line->x = x;
    line->y = y;
    window.AddObject(std::move(line));
}

// Beside a title's load entry, what its slot holds: the date of the save,
// "空き" (the entry then greyed and deaf to the mouse) or, for a file whose
// start cannot be read, "読み込めません" (a click then says why).
void AddSlotState(Window& window, Object& entry, const SaveSlotSummary& slot) {
    std::string text;
    int color = Colors().skyBlue;
    // There are three cases: no file (a grey, disabled entry), a file whose start cannot be read
    // (red text, entry still clickable), or a readable file (its date in sky blue).
    if (!slot.present) {
        text = Tr("空き");
        color = Grey();
        entry.color0 = Grey();
        entry.leftClickable = entry.rightClickable = entry.hoverable = false;
    } else if (!slot.readable) {
        text = Tr("読み込めません");
        color = Colors().red;
    } else {
        text = WorldState::FormatDate(slot.day, true);
    }
    // Placed 16 pixels right of the entry and 6 pixels lower, to sit level with the larger entry
    // text.
    AddText(window, text, Font14(), color, entry.x + entry.width + 16, entry.y + 6);
}

// Five columns 100 pixels apart, starting at x = 56.
constexpr double kOptionX[5] = {56, 156, 256, 356, 456};
// The least room between two options whose texts are wider than their
// column (English ones).
constexpr double kOptionGap = 12;

// The place of the next option of a line: its column, or further right
// when the option before it reaches into it.
double NextOptionX(int index, const Object* before) {
    double x = kOptionX[index];
    // Example: an option at 56 that is 120 wide ends at 176; the next column, 156, is less than
    // 176 + 12 = 188, so the next option goes at 188.
    if (before) x = std::max(x, before->x + before->width + kOptionGap);
    return x;
}

// The options' texts are keys of the catalogue, shown in the player's
// language.
template <class Selector, class Setter, class Value>
void AddOptionGroup(Window& window, const char* heading, double headingY,
                    std::initializer_list<std::pair<const char*, Value>> options) {
    AddText(window, Tr(heading), Font14(), White(), 6, headingY);
    int i = 0;
    const Object* before = nullptr;
    // The selector and the setter receive the same paired value; the options appear in list order,
    // not in the order of their values.
    for (const auto& [text, value] : options) {
        auto option = std::make_unique<Selector>(value);
        option->label = Tr(text);
        option->FitWidth();
        option->height = 14;
        option->x = NextOptionX(i++, before);
        before = option.get();
        option->y = headingY + 19;
        option->AddLeftAction(std::make_unique<Setter>(value));
        option->AddHoverAction(std::make_unique<ChangeFontColorEffect>(option.get()));
        window.AddObject(std::move(option));
    }
}

}  // namespace

// ---- title -------------------------------------------------------------------

void StartMainWindow::Init() {
    ClearObjects();
    const FontTable& fonts = Fonts();
    const std::string name = "Vantor Keep";
    // The title is centred on x = 400 and the version is shown beside it.
    AddText(*this, name, fonts.size32, Colors().blue, 400 - platform::GetTextWidth(name, fonts.size32) / 2, 200);
    AddText(*this, "ver " + std::to_string(GameSetting::Get().version), fonts.size12, Colors().skyBlue, 500, 218);

    AddCentredEntry(*this, "New Game", fonts.size24, 400, 300, 24, std::make_unique<SettingGameEffect>());
    for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
        const std::string path = SaveSlotPath(slot);
        // The load entries are 30 pixels apart from y = 345, so slot 3 sits at 405.
        const double y = 345 + 30 * (slot - 1);
        Object* entry = AddCentredEntry(*this, "Load Game " + std::to_string(slot), fonts.size24, 400, y, 24,
                                        std::make_unique<LoadFileEffect>(path));
        // Each slot's summary is read once, when the title is built.
        AddSlotState(*this, *entry, ReadSaveSlotSummary(path));
    }
    AddCentredEntry(*this, "Exit Game", fonts.size24, 400, 500, 24, std::make_unique<ExitGameEffect>());
}

void LoadingMainWindow::Init() {
    ClearObjects();
    auto text = std::make_unique<ShowStringObj>();
    text->label = "Now Loading";
    text->font = Fonts().size24;
    text->color0 = White();
    text->x = 400 - platform::GetTextWidth(text->label, text->font) / 2;
    text->y = 300;
    AddObject(std::move(text));
}

// ---- settings ------------------------------------------------------------------

void AddSettingGroups(Window& window) {
    AddOptionGroup<SelectDifficultObj, SetDifficultEffect, int>(
        window, TrNoop("難易度"), 25,
        {{TrNoop("すごく簡単"), 3},
         {TrNoop("　　簡単"), 1},
         {TrNoop("　　普通"), 0},
         {TrNoop("　難しい"), 2},
         {TrNoop("すごく難しい"), 4}});
    // Each value is the share of women in percent, from the ratio on the label: 男1:女2 gives 2 / 3,
    // rounded to 67.
    AddOptionGroup<SelectFemaleRateObj, SetFemaleRateEffect, int>(window, TrNoop("男女比率"), 77,
                                                                  {{TrNoop("男3:女1"), 25},
                                                                   {TrNoop("男2:女1"), 33},
                                                                   {TrNoop("男1:女1"), 50},
                                                                   {TrNoop("男1:女2"), 67},
                                                                   {TrNoop("男1:女3"), 75}});
    AddOptionGroup<SelectGameSpeedObj, SetGameSpeedEffect, int>(
        window, TrNoop("ゲームスピード"), 129,
        {{TrNoop("最速"), 12}, {TrNoop("速い"), 18}, {TrNoop("ゆっくり"), 24}, {TrNoop("遅い"), 30}});
    // The headings are 52 pixels apart at 25, 77, 129, 181 and 233, and each line's options sit 19
    // pixels below its heading.
    AddOptionGroup<SelectGameStopFlagObj, SetGameStopFlagEffect, bool>(
        window, TrNoop("報告時に時間を止めますか"), 181, {{TrNoop("止める"), true}, {TrNoop("止めない"), false}});
    // The autosave spans are in days, 30 to a month and 360 to a year, with 0 for none.
    AddOptionGroup<SelectSaveSpanObj, SetSaveSpanEffect, int>(window, TrNoop("オートセーブ"), 233,
                                                              {{TrNoop("なし"), 0},
                                                               {TrNoop("1ヶ月ごと"), 30},
                                                               {TrNoop("3ヶ月ごと"), 90},
                                                               {TrNoop("半年ごと"), 180},
                                                               {TrNoop("1年ごと"), 360}});
}

static void AddLanguageLine(Window& window, double headingY) {
    // Each language is named in its own words and the heading in both: the
    // way back for a player who cannot read the language on show. Never
    // translated.
    AddText(window, "言語 / Language", Font14(), White(), 6, headingY);  // not shown
    const std::pair<const char*, platform::Language> languages[] = {
        {"日本語", platform::Language::Japanese},  // not shown
        {"English", platform::Language::English},
    };
    int i = 0;
    for (const auto& [name, language] : languages) {
        auto option = std::make_unique<SelectLanguageObj>(language);
        option->label = name;
        option->FitWidth();
        option->height = 14;
        // Uses the fixed columns directly, with no shift for overlap.
        option->x = kOptionX[i++];
        option->y = headingY + 19;
        option->AddLeftAction(std::make_unique<SetLanguageEffect>(language));
        option->AddHoverAction(std::make_unique<ChangeFontColorEffect>(option.get()));
        window.AddObject(std::move(option));
    }
}

void AddSystemEntries(Window& window) {
    AddText(window, Tr("セーブスロット選択"), Font14(), White(), 6, 285);
    for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
        const std::string path = SaveSlotPath(slot);
        auto option = std::make_unique<SelectSaveSlotObj>(path);
        option->label = TrF("スロット{n}", {{"n", slot}});
        option->FitWidth();
        option->height = 14;
        // Slot n goes in column n - 1, at the fixed y of 304.
        option->x = kOptionX[slot - 1];
        option->y = 304;
        option->AddLeftAction(std::make_unique<SetSaveSlotEffect>(path));
        option->AddHoverAction(std::make_unique<ChangeFontColorEffect>(option.get()));
        window.AddObject(std::move(option));
    }
    AddCentredEntry(window, Tr("戦況の推移"), Font18(), 300, 340, 18, std::make_unique<OpenWarHistoryWindowEffect>());
    AddCentredEntry(window, Tr("ヘルプ"), Font18(), 300, 370, 18, std::make_unique<OpenHelpWindowEffect>());
    AddCentredEntry(window, Tr("セーブ"), Font18(), 300, 400, 18, std::make_unique<SaveFileEffect>());
    AddCentredEntry(window, Tr("タイトル画面に戻る"), Font18(), 300, 430, 18, std::make_unique<ReturnTitleSceneEffect>());
}

void SettingMainWindow::Init() {
    ClearObjects();
    backgroundImage = InterfaceImage(kImageStateWindow);
    const std::string title = Tr("初期設定");
    AddText(*this, title, Font14(), White(), static_cast<int>(width) / 2 - platform::GetTextWidth(title, Font14()) / 2,
            0);
    AddSettingGroups(*this);
    // In the new-game settings, the language line takes y 285, the row where the system entries
    // put the save-slot heading.
    AddLanguageLine(*this, 285);
    AddCentredEntry(*this, Tr("この設定でゲームを始める"), Font18(), 300, 400, 18,
                    std::make_unique<LoadingNewGameEffect>());
    AddCentredEntry(*this, Tr("タイトル画面に戻る"), Font18(), 300, 430, 18, std::make_unique<ReturnTitleSceneEffect>());
}

// ---- the main screen ---------------------------------------------------------------

OnGameMainWindow::~OnGameMainWindow() {
    // The pop-ups are held before the children go, and the children are unregistered so SceneMng
    // keeps no pointer to a destroyed window.
    ScreenGameUi::Instance().HoldPopUps();
    SceneMng& scenes = SceneMng::Get();
    for (const auto& child : children) scenes.ForgetWindow(child.get());
    children.clear();
}

void OnGameMainWindow::Init() {
    ClearObjects();
    // Clearing the children means a second Init builds the grid only once.
    children.clear();
    struct Place {
        std::unique_ptr<Window> window;
        double x, y, w, h;
        int image;  // background; -1 for the areas, whose terrain decides
    };
    // The tiles cover 800 x 600 with no overlap: the event log takes the left 200-pixel column at
    // full height, and the others fill 200-wide cells to its right.
    Place grid[] = {
        {std::make_unique<EventMessageWindow>(), 0, 0, 200, 600, kImageEventMessageWindow},
        {std::make_unique<CenterAreaWindow>(), 400, 0, 200, 300, kImageBaseWindow0},
        {std::make_unique<EastAreaWindow>(), 600, 150, 200, 300, -1},
        {std::make_unique<WestAreaWindow>(), 200, 150, 200, 300, -1},
        {std::make_unique<SouthAreaWindow>(), 400, 300, 200, 300, -1},
        {std::make_unique<DevilKingdomWindow>(), 200, 450, 200, 150, kImageDevilKingdomWindow},
        {std::make_unique<FairyKingdomWindow>(), 600, 450, 200, 150, kImageFairyKingdomWindow},
        {std::make_unique<InformationWindow>(), 600, 0, 200, 150, kImageInformationWindow},
        {std::make_unique<SubMainWindow>(), 200, 0, 200, 150, kImageSubMainWindow},
    };
    for (Place& p : grid) {
        Window& w = *p.window;
        w.x = p.x;
        w.y = p.y;
        w.width = p.w;
        w.height = p.h;
        // At -1 the background is left to AreaWindow::Init, which sets it from the terrain.
        if (p.image >= 0) w.backgroundImage = InterfaceImage(p.image);
        children.push_back(std::move(p.window));
        // Each child is placed and sized before its Init, because Init lays out by width (centred
        // titles, the territory's position).
        w.Init();
    }
    ScreenGameUi::Instance().ShowPopUps();
}

void OnGameMainWindow::UpdateObjects() {
    for (const auto& child : children) child->UpdateObjects();
}

void OnGameMainWindow::DrawBack() {
    for (const auto& child : children) child->DrawBack();
}

void OnGameMainWindow::DrawObjects() {
    for (const auto& child : children) child->DrawObjects();
}

void OnGameMainWindow::DrawHover() {
    for (const auto& child : children) child->DrawHover();
}

Window* OnGameMainWindow::HitTest() {
    // The first child in grid order that reports a hit wins; while a sub-window is open, every
    // child returns null.
    for (const auto& child : children)
        if (Window* hit = child->HitTest()) return hit;
    return nullptr;
}

Object* OnGameMainWindow::FindHovered() {
    for (const auto& child : children)
        if (Object* hovered = child->FindHovered()) return hovered;
    return nullptr;
}

Window* OnGameMainWindow::Child(const char* className) const {
    // This compares the most-derived ClassName, so the area windows match "EastAreaWindow" and the
    // like, but never "AreaWindow".
    for (const auto& child : children)
        if (std::strcmp(child->ClassName(), className) == 0) return child.get();
    return nullptr;
}

// ---- the ending screen ----------------------------------------------------------

void EndingMainWindow::Init() {
    frameCounter = 0;
    ClearObjects();
    SceneMng& scenes = SceneMng::Get();
    // The collected objects move into this window, and the emptied list is cleared from SceneMng.
    for (auto& o : scenes.endingObjects) objects.push_back(std::move(o));
    scenes.endingObjects.clear();
}

void EndingMainWindow::DrawBack() {
    Window::DrawBack();
    const std::string hint = Tr("Esc キーでタイトル画面に戻ります");
    const int font = Font12();
    // Drawn every frame, centred, 25 pixels above the window's bottom edge.
    platform::DrawString(static_cast<int>(x + width / 2) - platform::GetTextWidth(hint, font) / 2,
                         static_cast<int>(y + height) - 25, hint, Grey(), font);
}

void EndingMainWindow::Step() {
    ++frameCounter;
    for (const auto& o : objects)
        if (o->GetRevealIndex() * 120 < frameCounter) o->visible = true;
}
