#include "world/WorldState.h"

#include <algorithm>

#include "platform/Translate.h"
#include "world/Character.h"
#include "world/Fields.h"
#include "world/GameWorld.h"

WorldState& WorldState::Get() { return GameWorld::Current().state; }

void Fields(FieldVisitor& v, WorldState& w) {
    v("day", w.day);
    // Below the slowest speed's day: the speed may have been changed in the
    // system window since the day began (the next frame starts a new day).
    v("sub_tick", w.subTick, Range{0, 29});
    // The day counter is written twice; reading keeps the second copy. An
    // int32 in the file: a damaged one must not wrap to a day in the far
    // future.
    if (v.Saves()) {
        std::int32_t day = static_cast<std::int32_t>(w.day);
        v("day", day, Range{0, kLastDay});
        w.day = static_cast<std::uint32_t>(day);
    }
    v.Shown("date", w.dateText);
    v.Shown("running", w.running);
    v.Shown("time_stop", w.timeStop);
    v.Shown("pause_key", w.pauseKeyEnabled);
}

WorldState::~WorldState() = default;

void WorldState::Reset() {
    kingdom.clear();
    departed.clear();
    children.clear();
    demons.clear();
    fairies.clear();
    day = 0;
    subTick = 0;
    timeStop = 0;
    running = false;
    pauseKeyEnabled = true;
    RebuildDateText();
}

void WorldState::AdvanceDay() {
    ++day;
    RebuildDateText();
}

namespace {

std::string FillDate(const char* pattern, std::uint32_t d) {
    const std::uint32_t year = 600 + d / 360;
    const std::uint32_t month = (d / 30) % 12 + 1;
    const std::uint32_t dayOfMonth = d % 30 + 1;
    // The month is its number in Japanese and its name in English. Looked
    // up at each call: the language can change while the game runs.
    const char* const months[12] = {TrC("month", "1"),  TrC("month", "2"),  TrC("month", "3"),
                                    TrC("month", "4"),  TrC("month", "5"),  TrC("month", "6"),
                                    TrC("month", "7"),  TrC("month", "8"),  TrC("month", "9"),
                                    TrC("month", "10"), TrC("month", "11"), TrC("month", "12")};
    return FillPlaceholders(pattern, {{"year", year}, {"month", months[month - 1]}, {"day", dayOfMonth}});
}

}  // namespace

std::string WorldState::FormatDate(std::uint32_t d, bool withEra) {
    return FillDate(withEra ? Tr("王国歴 {year}年 {month}月 {day}日") : Tr("{year}年 {month}月 {day}日"), d);
}

std::string WorldState::FormatPanelDate(std::uint32_t d) {
    return FillDate(TrC("panel", "王国歴 {year}年 {month}月 {day}日"), d);
}

namespace {
Character* FindIn(const CharacterList& list, int id) {
    for (const auto& c : list)
        if (c->id == id) return c.get();
    return nullptr;
}
}  // namespace

void WorldState::IndexPeople() const {
    indexedDestroyed_ = Character::DestroyedCount();
    const size_t cap = IndexCap();
    byId_.clear();
    // In lookup order, so the first holder of an id wins, as the walk finds it.
    for (const CharacterList* list : {&kingdom, &departed, &children}) {
        for (const auto& c : *list) {
            if (!c || c->id < 0 || static_cast<size_t>(c->id) >= cap) continue;
            const auto at = static_cast<size_t>(c->id);
            if (at >= byId_.size()) byId_.resize(at + 1, nullptr);
            if (!byId_[at]) byId_[at] = c.get();
        }
    }
}

Character* WorldState::FindCharacter(int id) const {
    const size_t people = PeopleCount();
    if (Character::DestroyedCount() != indexedDestroyed_ || people < indexedPeople_) IndexPeople();
    indexedPeople_ = people;
    if (id >= 0 && static_cast<size_t>(id) < byId_.size())
        if (Character* c = byId_[static_cast<size_t>(id)]; c && c->id == id) return c;
    // Not in the index: an id that nobody holds, a newcomer, or an id given
    // after the person was entered. The walk answers; a person found is
    // entered for the next time.
    Character* c = FindIn(kingdom, id);
    if (!c) c = FindIn(departed, id);
    if (!c) c = FindIn(children, id);
    if (c && id >= 0 && static_cast<size_t>(id) < IndexCap()) {
        const auto at = static_cast<size_t>(id);
        if (at >= byId_.size()) byId_.resize(at + 1, nullptr);
        byId_[at] = c;
    }
    return c;
}

Character* WorldState::FindDemon(int id) const { return FindIn(demons, id); }
Character* WorldState::FindFairy(int id) const { return FindIn(fairies, id); }

Character* WorldState::FindAnyCharacter(int id) const {
    if (Character* c = FindCharacter(id)) return c;
    if (Character* c = FindDemon(id)) return c;
    return FindFairy(id);
}

CharacterList* WorldState::ListOf(const Character* c) {
    for (CharacterList* list : AllLists())
        for (const auto& p : *list)
            if (p.get() == c) return list;
    return nullptr;
}

bool WorldState::MoveCharacter(const Character* c, CharacterList& to) {
    CharacterList* from = ListOf(c);
    if (!from) return false;
    if (from == &to) return true;
    auto it = std::find_if(from->begin(), from->end(), [&](const auto& p) { return p.get() == c; });
    to.push_back(std::move(*it));
    from->erase(it);
    return true;
}
