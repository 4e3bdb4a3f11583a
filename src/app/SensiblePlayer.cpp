#include "app/SensiblePlayer.h"

#include <algorithm>
#include <array>

#include "app/Hands.h"
#include "app/ScreenLook.h"
#include "platform/Translate.h"
#include "screens/MainScreen.h"
#include "screens/MainWindows.h"
#include "screens/RegimentListWindow.h"
#include "screens/ScrollList.h"
#include "sim/CourtshipEvents.h"
#include "sim/EndingEvents.h"
#include "sim/KingdomCommands.h"
#include "ui/CommandOrderObj.h"
#include "ui/Object.h"
#include "ui/SceneMng.h"
#include "ui/WidgetsText.h"
#include "ui/Window.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

// Days between two looks over the war.
constexpr std::uint32_t kCheckEvery = 2;
// A plan that has not reached its menu within this many frames is dropped.
constexpr int kPlanFrames = 40;
// Loss rates (hundredths of a percent, as the regiment list shows them
// divided by 100) that the rotation rules read.
// Officers start to fall once their regiment's loss passes about 30 %
// (the death reports name worn regiments), so a careful player brings a
// regiment back well before that.
constexpr int kFresh = 1500;      // fit to go forward
constexpr int kWorn = 2500;       // still fit to hold the front alone
constexpr int kSpent = 3500;      // comes back when a fitter one holds
constexpr int kTired = 3000;      // a front this worn defends
constexpr size_t kMostRegiments = 8;  // per area: upkeep grows with each
// A wife is sought while there is time to raise heirs, with influence left
// for a meeting (up to twice its price with a cold lady) and a rotation.
constexpr int kLastCourtingAge = 50;
constexpr int kCourtingInfluence = 25;
// The court asks after heirs when a lady is older than the first; past the
// second, children hardly come.
constexpr int kYoungBride = 30;
constexpr int kOldestBride = 40;

bool Holds(const std::string& text, const std::vector<std::string>& parts) {
    for (const std::string& part : parts)
        if (text.find(part) == std::string::npos) return false;
    return true;
}

bool HoldsAny(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

// The regiments of an area that are not on the move, by position. The
// regiment list shows each one's position (前線/後方) and loss rate.
struct Lines {
    std::vector<const Regiment*> front, rear;
};

Lines LinesOf(const RegionOrgan& area) {
    Lines lines;
    for (const auto& r : area.regiments) {
        if (r->advanceScheduled) continue;
        (r->rear == kRegimentFront ? lines.front : lines.rear).push_back(r.get());
    }
    auto byLoss = [](const Regiment* a, const Regiment* b) { return a->loss < b->loss; };
    std::sort(lines.front.begin(), lines.front.end(), byLoss);
    std::sort(lines.rear.begin(), lines.rear.end(), byLoss);
    return lines;
}

// How an answer carries a courtship on: a marriage the court proposes is
// taken, a warmer relation with the lady is preferred to a cooler one, and
// an answer that ends the courtship is not; the elopement, which ends the
// game, is never chosen, nor a marriage that would leave the player's fame
// (the main screen shows it) below zero: at the year's end a fame below -99
// dismisses him.
double CourtshipScore(const CommandOrderObj& entry) {
    double score = 0.0;
    bool marries = false;
    int fameChange = 0;
    for (const Event* command : entry.Commands()) {
        if (dynamic_cast<const MarryEvent*>(command)) marries = true;
        if (dynamic_cast<const ElopementEnding*>(command)) score -= 100;
        if (const auto* fame = dynamic_cast<const ChangeMarshalFame*>(command)) fameChange += fame->amount;
        if (const auto* relation = dynamic_cast<const SetMarshalRelation*>(command))
            score += relation->level <= 2 ? 1.0 + (2 - relation->level) * 0.5 : -1.0;
    }
    if (marries) score += MarshalState::Get().fame + fameChange < 0 ? -5 : 3;
    return score;
}

// A text on screen in the game's own words: the rules below match Japanese
// keywords, and read an English screen as the same game's.
std::string Read(const std::string& shown) { return platform::OriginalOf(shown); }

// The body as the pop-up shows it: the wrapped lines of its long text. The
// blanks English lines broke at are put back, so the lines read as the text.
std::string BodyOf(const Window& choice) {
    const bool words = platform::CurrentLanguage() == platform::Language::English;
    std::string body;
    for (const auto& o : choice.objects)
        if (const auto* text = dynamic_cast<const LongStringObj*>(o.get()))
            for (const auto& line : text->lines) {
                if (words && !body.empty()) body += ' ';
                body += line->label;
            }
    return Read(body);
}

Object* FindLabelled(Window& w, const char* label) {
    for (const auto& o : w.objects)
        if (!o->leftActions.empty() && Read(o->label) == label) return o.get();
    return nullptr;
}

}  // namespace

SensiblePlayer::SensiblePlayer(Hands& hands, std::uint64_t seed)
    : hands_(hands), random_(seed ^ 0x5E4518E0A1ULL) {}

// ---- choices ---------------------------------------------------------------

// The keywords of the rules are the game's own words, matched against texts
// read back into them (Read) and never drawn: "not shown" to the catalogue's
// tools.
int SensiblePlayer::ScoreAnswer(const std::string& body, const std::string& answer) {
    const bool declines = HoldsAny(answer, {"しない", "ない", "拒否", "断る", "却下", "我慢", "退け", "無視",  // not shown
                                            "突っぱね", "見送"});  // not shown
    const bool grants = !declines && HoldsAny(answer, {"叶える", "許可", "承認", "認める", "受け入れ", "応じる",  // not shown
                                                       "従う", "任せ", "賛成", "承諾", "同意", "命じる"});  // not shown
    // A request that rests worn troops is worth granting; a demand on the
    // money (budget, treasury, military spending) is refused unless the
    // treasury can bear it, which the caller weighs by price.
    const bool rests = HoldsAny(body, {"後方", "休養", "休ませ", "損耗", "交代", "撤退", "立て直"});  // not shown
    const bool costs = HoldsAny(body, {"予算", "資金", "軍事費", "国庫", "増額", "献金", "支援金", "金貨"});  // not shown
    // New tactics and better troops are how the war is held.
    const bool improves = HoldsAny(body, {"研究", "訓練", "育成", "新しい戦術"});  // not shown
    int score = 0;
    if (rests || improves) score += grants ? 2 : declines ? -1 : 0;
    if (costs) score += declines ? 2 : grants ? -1 : 0;
    return score;
}

const Object* SensiblePlayer::Answer(const Window& choice, const std::vector<const Object*>& answers) {
    if (answers.empty()) return nullptr;
    const std::string body = BodyOf(choice);
    const Object* best = nullptr;
    double bestScore = 0.0;
    std::string bestLabel;
    for (const Object* o : answers) {
        const auto& entry = static_cast<const CommandOrderObj&>(*o);
        const std::string label = Read(entry.label);
        double score = ScoreAnswer(body, label);
        // Influence is the player's means of giving orders: the cheaper
        // answer is better when the texts say nothing.
        score -= entry.GetValue() / 50.0;
        // A household is the player's own, and the court looks on it well.
        score += CourtshipScore(entry);
        for (const Event* command : entry.Commands()) {
            // The Fairy Kingdom's help is worth its price (the answer's
            // description reads "…を約束します"): combat support doubles the
            // kingdom's weight at the front, disruption calms the Demon
            // realm's hostility, trade feeds the economy, and the three
            // together open the way to a treaty.
            if (const auto* fairy = dynamic_cast<const ChangeFairyAction*>(command);
                fairy && fairy->promise &&
                (fairy->action == kFairyBattleSupport || fairy->action == kFairyDisruption ||
                 fairy->action == kFairyTreaty || fairy->action == kFairyTrade))
                score += 3;
        }
        if (!best || score > bestScore) best = o, bestScore = score, bestLabel = label;
    }
    ++answers_[bestLabel];
    return best;
}

// ---- order menus -----------------------------------------------------------

void SensiblePlayer::OnMenu(const Window& menu) {
    const int rightX = static_cast<int>(menu.x + 2), rightY = static_cast<int>(menu.y + 2);
    if (plan_.stage != 2 || WorldState::Get().timeStop > 0) {
        // Not ours, or a choice holds the menu shut: away with it.
        hands_.PressAt(rightX, rightY, 2);
        if (plan_.stage == 2) plan_.stage = 3;
        return;
    }
    plan_.stage = 3;  // whatever happens now, the menu answers the plan
    for (const auto& parts : plan_.wanted)
        for (const auto& o : menu.objects) {
            const auto* entry = dynamic_cast<const CommandOrderObj*>(o.get());
            if (!entry) continue;
            const std::string label = Read(entry->label);
            if (!Holds(label, parts)) continue;
            if (!entry->Affordable()) continue;
            if (hands_.PressAt(static_cast<int>(menu.x + entry->x + 2),
                               static_cast<int>(menu.y + entry->y + entry->height / 2), 1))
                ++orders_[label];
            return;
        }
    GiveUp();
    hands_.PressAt(rightX, rightY, 2);
}

// ---- acting ----------------------------------------------------------------

bool SensiblePlayer::Act() {
    SceneMng& scenes = SceneMng::Get();
    // A list or page open on screen: ours to work on or to close.
    for (auto it = scenes.windows.rbegin(); it != scenes.windows.rend(); ++it) {
        Window& w = **it;
        if (IsA(w, "RegimentListWindow") || IsA(w, "SomeRegionStateWindow") || IsA(w, "CenterStateWindow"))
            return WorkOnContainer(w);
    }
    if (plan_.via != Via::kNone) {
        if (plan_.stage == 0) return Open();
        if (plan_.stage == 3 || ++plan_.frames > kPlanFrames) {
            if (plan_.stage != 3) GiveUp();
            plan_ = Plan{};
        }
        return false;
    }
    const WorldState& world = WorldState::Get();
    if (world.day < nextCheckDay_ || world.timeStop > 0 || scenes.openSubWindows > 0) return false;
    nextCheckDay_ = world.day + kCheckEvery;
    return MakePlan() && Open();
}

bool SensiblePlayer::Open() {
    plan_.stage = 1;
    switch (plan_.via) {
        case Via::kOffice:
            plan_.stage = 2;
            return hands_.ClickSlot(plan_.slot);
        case Via::kRegionPage: return hands_.OpenRegionPage(plan_.region);
        case Via::kRegimentList: {
            const OnGameMainWindow* screen = MainScreen();
            if (!screen) return false;
            for (const auto& child : screen->children)
                if (Object* entry = FindLabelled(*child, "連隊リスト")) {  // not shown
                    const int x = static_cast<int>(child->x + entry->x + 2);
                    const int y = static_cast<int>(child->y + entry->y + entry->height / 2);
                    return !Covered(*screen, x, y) && hands_.PressAt(x, y, 1);
                }
            return false;
        }
        case Via::kNone: return false;
    }
    return false;
}

bool SensiblePlayer::WorkOnContainer(Window& container) {
    ScrollWindowClass* list = dynamic_cast<ScrollWindowClass*>(&container);
    if (auto* page = dynamic_cast<HaveScrollWindow*>(&container)) list = &page->List();
    if (list && plan_.stage == 1 && ++plan_.frames <= kPlanFrames) {
        const Hands::RowClick click = hands_.ClickInList(container, *list, [&](const SeparateWindow& row) {
            const Object* target = nullptr;
            bool regimentRow = false;
            for (const auto& o : row.objects) {
                // Known by id: a record's address says nothing once it is gone.
                if (o->regimentPointer && o->regimentPointer->id == plan_.regimentId) regimentRow = true;
                if (o->characterPointer && o->characterPointer->id == plan_.personId && !o->leftActions.empty())
                    target = o.get();
            }
            if (regimentRow)
                for (const auto& o : row.objects)
                    if (dynamic_cast<const ClickableStringObj*>(o.get()) && !o->leftActions.empty()) target = o.get();
            return target;
        });
        if (click == Hands::RowClick::kScrolled) return true;
        if (click != Hands::RowClick::kNoRow) {
            plan_.stage = 2;
            return click == Hands::RowClick::kPressed;
        }
    }
    // Done (or the target is gone): a right click away from its widgets
    // closes it.
    if (plan_.stage == 1) {
        GiveUp();
        if (std::string(plan_.rule) == "courtship") unfound_.insert(plan_.personId);
        plan_ = Plan{};
    }
    return hands_.CloseReport(container);
}

// ---- the rules -------------------------------------------------------------

bool SensiblePlayer::Due(const std::string& rule, int days) {
    const std::uint32_t today = WorldState::Get().day;
    auto it = lastDone_.find(rule);
    if (it != lastDone_.end() && today < it->second + static_cast<std::uint32_t>(days)) return false;
    lastDone_[rule] = today;
    return true;
}

bool SensiblePlayer::MakePlan() {
    plan_ = Plan{};
    return PlanRotation() || PlanStance() || PlanForming() || PlanBudget() || PlanDoctrine() || PlanPromotion() ||
           PlanResearch() || PlanCourtship() || PlanMeeting();
}

// Fresh regiments go forward, so that the damage of a battle is shared by
// more of them (the enemy's blows are spread over the regiments they meet);
// a spent one comes back when one still fit holds the front beside it; the
// front is never left empty.
bool SensiblePlayer::PlanRotation() {
    // Moving a regiment costs 5 influence; the main screen shows influence.
    if (MarshalState::Get().influence < 5) return false;
    for (RegionOrgan* area : Areas()) {
        const Lines lines = LinesOf(*area);
        const Regiment* move = nullptr;
        const char* entry = nullptr;
        if (!lines.rear.empty() && (lines.front.empty() || lines.rear.front()->loss <= kFresh)) {
            move = lines.rear.front();
            entry = "前線へ移動させる";  // not shown
        } else if (lines.front.size() >= 2) {
            const Regiment* worst = lines.front.back();
            const Regiment* best = lines.front.front();
            if (worst->loss >= kSpent && best->loss < kWorn) {
                move = worst;
                entry = "後方へ移動させる";  // not shown
            }
        }
        if (!move) continue;
        plan_.rule = "rotation";
        plan_.via = Via::kRegimentList;
        plan_.regimentId = move->id;
        plan_.wanted = {{entry}};
        return true;
    }
    return false;
}

// Attack only with a rested front of two or more; defend once it is worn.
bool SensiblePlayer::PlanStance() {
    if (MarshalState::Get().influence < 40) return false;
    for (RegionOrgan* area : Areas()) {
        if (area->stancePending || !area->frontCommander) continue;
        const Lines lines = LinesOf(*area);
        double mean = 0.0;
        for (const Regiment* r : lines.front) mean += r->loss;
        if (!lines.front.empty()) mean /= static_cast<double>(lines.front.size());
        const char* entry = nullptr;
        // The main screen's area window shows the stance.
        if (area->stance == kStanceAttack && (lines.front.empty() || mean > kTired)) entry = "防勢を命じる";  // not shown
        if (area->stance == kStanceDefence && lines.front.size() >= 2 && mean < kFresh) entry = "攻勢を命じる";  // not shown
        if (!entry || !Due(std::string("stance") + area->Name(), 30)) continue;
        plan_.rule = "stance";
        plan_.via = Via::kOffice;
        plan_.slot = &area->frontCommander;
        plan_.wanted = {{entry}};
        return true;
    }
    return false;
}

// The money the rest of the year leaves over: the budget is spent day by
// day and the regiments' upkeep comes on top (half in the rear). The budget
// window shows the budget; the upkeep of each class is on the forming
// entries, and the regiment list shows where each regiment stands.
static double Spare() {
    const FinanceState& finance = FinanceState::Get();
    const double yearLeft = (360 - WorldState::Get().day % 360) / 360.0;
    double upkeep = 0.0;
    for (RegionOrgan* area : Areas())
        for (const auto& r : area->regiments)
            upkeep += area->Upkeep(r->regimentClass) * (r->rear == kRegimentRear ? 0.5 : 1.0);
    return finance.treasury - (finance.annualBudget + upkeep) * yearLeft;
}

// A new regiment when the treasury (main screen) holds two years of its
// upkeep beyond what the rest of the year will spend (Spare), up to a cap
// per area; the class the area has least of.
bool SensiblePlayer::PlanForming() {
    if (MarshalState::Get().influence < 20) return false;
    // The new regiment goes where the war goes worst (the main screen shows
    // each area's territory).
    std::array<RegionOrgan*, 3> areas = Areas();
    std::stable_sort(areas.begin(), areas.end(),
                     [](const RegionOrgan* a, const RegionOrgan* b) { return a->territory < b->territory; });
    const double spare = Spare();
    for (RegionOrgan* area : areas) {
        if (area->newRegimentPending || !area->areaCommander || area->regiments.size() >= kMostRegiments) continue;
        if (spare < 2 * area->Upkeep(kClassInfantry)) continue;
        if (!Due(std::string("form") + area->Name(), 30)) continue;
        std::array<std::pair<int, const char*>, 4> classes{
            {{0, "歩兵"}, {0, "騎兵"}, {0, "法兵"}, {0, "召喚"}}};  // not shown
        const int classOf[] = {kClassInfantry, kClassCavalry, kClassMagicTroops, kClassSummon};
        for (const auto& r : area->regiments)
            for (size_t i = 0; i < 4; ++i)
                if (r->regimentClass == classOf[i]) ++classes[i].first;
        std::stable_sort(classes.begin(), classes.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        plan_.rule = "forming";
        plan_.via = Via::kOffice;
        plan_.slot = &area->areaCommander;
        for (const auto& [count, name] : classes) plan_.wanted.push_back({name, "編成を命じる"});  // not shown
        return true;
    }
    return false;
}

// Money first: the military rate is the share of the year's revenue that
// becomes the next budget. With the treasury (main screen) below a quarter
// of the budget it goes up; with more than a year and a half of budget
// lying idle it comes back down towards its start (a lower rate lets the
// economy grow), never below it.
bool SensiblePlayer::PlanBudget() {
    const FinanceState& finance = FinanceState::Get();
    const char* entry = nullptr;
    if (finance.treasury < finance.annualBudget / 4 && finance.militaryRate < 2.0) entry = "軍事費率の引き上げ";  // not shown
    if (finance.treasury > 1.5 * finance.annualBudget && finance.militaryRate > 1.0) entry = "軍事費率の低下";  // not shown
    if (!entry || MarshalState::Get().influence < 50 || !CentralOrgan::Get().primeMinister || !Due("budget", 90))
        return false;
    plan_.rule = "budget";
    plan_.via = Via::kOffice;
    plan_.slot = &CentralOrgan::Get().primeMinister;
    plan_.wanted = {{entry}};
    return true;
}

// Once a doctrine is researched, an area without one adopts the first its
// commander is offered.
bool SensiblePlayer::PlanDoctrine() {
    // A report told the player of every doctrine whose research completed.
    if (ResearchMng::Get().ResearchedDoctrineCount() == 0 || MarshalState::Get().influence < 40) return false;
    for (RegionOrgan* area : Areas()) {
        // The area's page shows its doctrine.
        if (area->doctrine != 0 || !area->areaCommander || !Due(std::string("doctrine") + area->Name(), 90))
            continue;
        plan_.rule = "doctrine";
        plan_.via = Via::kOffice;
        plan_.slot = &area->areaCommander;
        plan_.wanted = {{"を採用させる"}};  // not shown
        return true;
    }
    return false;
}

// The ablest colonel of an area (his page shows his command) is promoted,
// an area at a time, now and then.
bool SensiblePlayer::PlanPromotion() {
    if (MarshalState::Get().influence < 40 || !Due("promotion", 60)) return false;
    const int region = 1 + random_.Draw(2);
    const Character* best = nullptr;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->region == region && Listed(c.get()) && c->RoleKind() == kRoleMilitary && c->SubType() == kRankColonel &&
            (!best || c->EffectiveCommand() > best->EffectiveCommand()))
            best = c.get();
    if (!best) return false;
    plan_.rule = "promotion";
    plan_.via = Via::kRegionPage;
    plan_.region = region;
    plan_.personId = best->id;
    plan_.wanted = {{"昇進させる"}};  // not shown
    return true;
}

// Researchers who all study the same subject leave the others behind: the
// one studying the subject most of them share moves on to the least studied
// one (the capital's page shows who studies what).
bool SensiblePlayer::PlanResearch() {
    if (MarshalState::Get().influence < 60 || !Due("research", 120)) return false;
    std::array<std::vector<const Character*>, 6> bySubject;
    for (const auto& c : WorldState::Get().kingdom)
        if (Listed(c.get()) && c->RoleKind() == kRoleInvestigator && c->PostOf() != kPostResearchDirector &&
            c->role->ResearchSubject() >= 1 && c->role->ResearchSubject() <= 5)
            bySubject[static_cast<size_t>(c->role->ResearchSubject())].push_back(c.get());
    size_t most = 1, least = 1;
    for (size_t s = 1; s <= 5; ++s) {
        if (bySubject[s].size() > bySubject[most].size()) most = s;
        if (bySubject[s].size() < bySubject[least].size()) least = s;
    }
    if (bySubject[most].size() < bySubject[least].size() + 2) return false;
    plan_.rule = "research";
    plan_.via = Via::kRegionPage;
    plan_.region = 0;
    plan_.personId = bySubject[most].front()->id;
    plan_.wanted = {{ResearchMng::TechnologyName(static_cast<int>(least)) + "を研究させる"}};  // not shown
    return true;
}

// Unmarried, the player looks for a wife once the war has been seen to: he
// meets a lady he may court, for a meeting may turn into the court's
// suggestion of a courtship, and the court's counsel carries a courtship on
// from there. One lady at a time: while one holds his favour (好意 or
// warmer) he seeks no other. Of the ladies of 40 or younger the pages list
// he prefers those of 30 or younger (the court asks after heirs), and among
// them the one of the highest standing (fame times assets, on her page).
bool SensiblePlayer::PlanCourtship() {
    const MarshalState& marshal = MarshalState::Get();
    // The information window shows his age and his wife.
    if (marshal.Spouse() || marshal.age >= kLastCourtingAge || marshal.influence < kCourtingInfluence) return false;
    const CharacterMng& people = CharacterMng::Get();
    for (const Tie& t : marshal.relations) {
        if (t.kind != kTiePersonal || t.level > 2) continue;
        const Character* courted = WorldState::Get().FindCharacter(t.id);
        if (courted && people.Courtable(courted)) return false;
    }
    const Character* lady = nullptr;
    for (const auto& c : WorldState::Get().kingdom) {
        if (!Listed(c.get()) || c->sex != kSexFemale || c->age > kOldestBride || !marshal.IsFreeToCourt(c.get()) ||
            !people.Courtable(c.get()) || unfound_.count(c->id))
            continue;
        const bool younger = lady && c->age <= kYoungBride && lady->age > kYoungBride;
        const bool asYoung = lady && (c->age <= kYoungBride) == (lady->age <= kYoungBride);
        if (!lady || younger || (asYoung && c->Weight() > lady->Weight())) lady = c.get();
    }
    if (!lady || !Due("courtship", 30)) return false;
    plan_.rule = "courtship";
    plan_.wanted = {{"会談する"}};  // not shown
    if (Character* const* office = OfficeShowing(lady)) {
        plan_.via = Via::kOffice;
        plan_.slot = office;
    } else {
        plan_.via = Via::kRegionPage;
        plan_.region = lady->region;
        plan_.personId = lady->id;
    }
    return true;
}

// With influence to spare, the player meets the front commanders and the
// area commanders he does not yet know through and through: a meeting tells
// him about them.
bool SensiblePlayer::PlanMeeting() {
    if (MarshalState::Get().influence < 60 || !Due("meeting", 45)) return false;
    for (RegionOrgan* area : Areas())
        for (Character* const* slot : {&area->frontCommander, &area->areaCommander}) {
            const Character* c = *slot;
            if (!c) continue;
            bool known = true;
            for (int i = 1; i < kKnowledgeCount; ++i) known = known && c->IsKnown(i);
            if (known) continue;
            plan_.rule = "meeting";
            plan_.via = Via::kOffice;
            plan_.slot = slot;
            plan_.wanted = {{"会談する"}};  // not shown
            return true;
        }
    return false;
}

void SensiblePlayer::PrintSummary(std::ostream& out) const {
    out << "vantor-keep: sensible play:";
    for (const auto& [label, n] : orders_) out << ' ' << label << " x" << n << ';';
    out << " answered:";
    for (const auto& [label, n] : answers_) out << ' ' << label << " x" << n << ';';
    out << " plans given up:";
    for (const auto& [rule, n] : abandoned_) out << ' ' << rule << " x" << n << ';';
    out << '\n';
}
