#include "world/WorldState.h"

#include <algorithm>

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
    places_.clear();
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

std::string WorldState::FormatDate(std::uint32_t d, bool withEra) {
    const std::uint32_t year = 600 + d / 360;
    const std::uint32_t month = (d / 30) % 12 + 1;
    const std::uint32_t dayOfMonth = d % 30 + 1;
    std::string text = withEra ? "王国歴 " : "";
    text += std::to_string(year) + "年 " + std::to_string(month) + "月 " + std::to_string(dayOfMonth) + "日";
    return text;
}

namespace {
Character* FindIn(const CharacterList& list, int id) {
    for (const auto& c : list)
        if (c->id == id) return c.get();
    return nullptr;
}
}  // namespace

Character* WorldState::At(const Place& place, int id) const {
    const CharacterList& list = *PeopleLists()[static_cast<size_t>(place.list)];
    if (place.index >= list.size()) return nullptr;
    Character* c = list[place.index].get();
    return c && c->id == id ? c : nullptr;
}

void WorldState::IndexPeople() const {
    places_.clear();
    const auto lists = PeopleLists();
    for (size_t l = 0; l < lists.size(); ++l)
        for (size_t i = 0; i < lists[l]->size(); ++i)
            if (const Character* c = (*lists[l])[i].get()) places_.try_emplace(c->id, Place{static_cast<int>(l), i});
}

Character* WorldState::FindCharacter(int id) const {
    if (const auto it = places_.find(id); it != places_.end())
        if (Character* c = At(it->second, id)) return c;
    // Not indexed, or no longer where the index says: the lists have changed
    // since. Look the slow way, and index them afresh when the person is
    // there after all; people of other lists are not looked for again.
    Character* c = FindIn(kingdom, id);
    if (!c) c = FindIn(departed, id);
    if (!c) c = FindIn(children, id);
    if (c) IndexPeople();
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
