// Time to open each order menu (and empty it again), and to hover an entry
// (its tooltip built, measured and drawn), in a new world with the game's
// fonts on the headless kit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "sim/NewGame.h"
#include "ui/Resources.h"
#include "screens/OrderMenus.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "ui/CommandOrderObj.h"
#include "screens/MainScreen.h"
#include "ui/PopUps.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/DataLists.h"
#include "world/GameExit.h"
#include "world/Portraits.h"
#include "world/RegionOrgan.h"
#include "world/WorldState.h"

namespace {

// The headless kit, the fonts and a new world from the build folder's data,
// once for the whole run.
bool EnterWorld(benchmark::State& state) {
    // A function-local static is initialised once per process, so every benchmark and argument
    // shares this one world and this one result. If any step fails, the result stays false for the
    // whole run and every later caller skips.
    static bool ready = [] {
        std::string error;
        if (!platform::Init(platform::InitOptions{platform::Backend::Headless, "bench"}, error)) return false;
        std::error_code ec;
        std::filesystem::current_path(VK_BENCH_BINARY_DIR, ec);
        // The data check uses a relative path, so it only means something after the change of
        // directory succeeded; an error code from that change also makes the run not ready.
        if (ec || !std::filesystem::is_directory("data/list")) return false;
        SetStartDirectory(VK_BENCH_BINARY_DIR);
        ConnectGame(Options{});
        MakeColorTable();
        InstallFonts();
        NameLists::Get().Load();
        RegimentSpecTable::Get().Load();
        PortraitStore::Get().Load();
        PortraitStore::Get().Finish();
        GameExit::Get().Reset();
        // The random source is seeded just before the world is built, with the same 7 that
        // NewWorldBench uses, so the build starts from the same draw each run.
        platform::GameRandom().Seed(7);
        BuildNewWorld();
        // A failed build is signalled through GameExit's quit flag rather than a return value, so
        // readiness is that flag being clear after the build.
        return !GameExit::Get().quit;
    }();
    if (!ready) state.SkipWithError("no headless kit, data folder or world");
    return ready;
}

// Scans the kingdom in stored order and returns the first character the predicate accepts, or null
// when none does. The pointer stays owned by the world.
Character* FirstWith(const std::function<bool(const Character&)>& wanted) {
    for (const auto& c : WorldState::Get().kingdom)
        if (wanted(*c)) return c.get();
    return nullptr;
}

// The opening action of menu `kind`, in the order of OrderMenus.h.
std::unique_ptr<OpenOrderWindowEffect> Opener(int kind) {
    // Kinds 0 to 3 act on the east area; the person menus (4 to 7) and the top offices (8 to 10)
    // do not use it.
    RegionOrgan& east = EastArea();
    switch (kind) {
        case 0: {
            auto open = std::make_unique<OpenRegimentOrderWindow>();
            // The regiment is null when the east area has none; the area itself is always set.
            open->regiment = east.regiments.empty() ? nullptr : east.regiments.front().get();
            open->area = &east;
            return open;
        }
        case 1: return MakeOfficeOrderAction(kOfficeAreaCommander, &east, nullptr);
        case 2: return MakeOfficeOrderAction(kOfficeFrontCommander, &east, nullptr);
        case 3: return MakeOfficeOrderAction(kOfficeGovernor, &east, nullptr);
        case 4:
            // If nobody matches, a null person is passed on. The caller treats a null opener as
            // "nobody to address" and skips.
            return MakePersonOrderAction(FirstWith([](const Character& c) {
                return c.RoleKind() == kRoleMilitary && c.SubType() == kRankGeneral && c.PostOf() == kPostNone;
            }));
        case 5:
            return MakePersonOrderAction(FirstWith(
                [](const Character& c) { return c.RoleKind() == kRoleMilitary && c.SubType() == kRankColonel; }));
        case 6:
            return MakePersonOrderAction(FirstWith(
                [](const Character& c) { return c.RoleKind() == kRoleInvestigator && c.PostOf() == kPostNone; }));
        case 7:
            return MakePersonOrderAction(FirstWith([](const Character& c) { return c.RoleKind() == kRoleScholar; }));
        case 8: return MakeOfficeOrderAction(kOfficeKing, nullptr, nullptr);
        case 9: return MakeOfficeOrderAction(kOfficePrimeMinister, nullptr, nullptr);
        // The default covers kind 10 and also any out-of-range kind.
        default: return MakeOfficeOrderAction(kOfficeResearchDirector, nullptr, nullptr);
    }
}

// Indexed by kind for the label: the 11 names must stay in the same order as the cases in Opener.
const char* const kMenuNames[] = {"regiment", "area commander", "front commander",  "governor",
                                  "general",  "officer",        "researcher",       "scholar",
                                  "king",     "prime minister", "research director"};

// The opener is built once, outside the timed loop, so only Execute, the line count and Close are
// measured.
void BM_OpenOrderMenu(benchmark::State& state) {
    if (!EnterWorld(state)) return;
    const int kind = static_cast<int>(state.range(0));
    std::unique_ptr<OpenOrderWindowEffect> open = Opener(kind);
    if (!open) {
        state.SkipWithError("nobody to address in this world");
        return;
    }
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    size_t lines = 0;
    for (auto _ : state) {
        open->Execute();
        lines = menu.objects.size();
        // Closing inside the loop empties the shared menu, so every Execute fills an empty window
        // instead of adding to the last one.
        menu.Close();
    }
    state.SetLabel(std::string(kMenuNames[kind]) + ", " + std::to_string(lines) + " lines");
}

// The tooltip of the entry with the most commands: praise of the prime
// minister (fame, three friendliness changes and the refresh).
void BM_HoverOrderEntry(benchmark::State& state) {
    if (!EnterWorld(state)) return;
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    // Kind 9 is the prime minister's menu.
    Opener(9)->Execute();
    CommandOrderObj* praise = nullptr;
    for (const auto& o : menu.objects)
        if (o->label == "賞賛する") praise = dynamic_cast<CommandOrderObj*>(o.get());
    if (!praise) {
        state.SkipWithError("no praise entry");
        menu.Close();
        return;
    }
    // The tooltip is drawn against the open menu's own position and size, so the menu has to stay
    // open until the loop ends.
    for (auto _ : state) praise->DrawHover(menu.x, menu.y, menu.width, menu.height);
    state.SetLabel(std::to_string(praise->Commands().size()) + " commands");
    // Closing leaves the shared menu singleton empty for whichever benchmark runs next.
    menu.Close();
}

}  // namespace

// DenseRange registers one benchmark for each kind from 0 to 10.
BENCHMARK(BM_OpenOrderMenu)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverOrderEntry)->Unit(benchmark::kMicrosecond);
