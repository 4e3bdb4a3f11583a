// The world state: owner of every person of the game, the day counter with
// its calendar, and the flags that decide whether game time flows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Character;
class BinaryWriter;
class BinaryReader;

using CharacterList = std::vector<std::unique_ptr<Character>>;

class WorldState {
public:
    // The current game's (see GameWorld).
    static WorldState& Get();
    ~WorldState();

    CharacterList kingdom;   // every living person of the kingdom, in creation order
    CharacterList departed;  // people who died or retired
    CharacterList children;  // the player's own children
    CharacterList demons;    // the Demon King's people
    CharacterList fairies;   // the Fairy King

    std::uint32_t day = 0;
    int subTick = 0;
    std::string dateText;
    bool running = false;
    int timeStop = 0;            // open windows that hold time; may go negative
    bool pauseKeyEnabled = true;

    // Destroys every character and puts the clock back to day 0, stopped.
    void Reset();
    void AdvanceDay();
    void RebuildDateText() { dateText = FormatPanelDate(day); }
    // "王国歴 600年 1月 1日" for day 0; without the era name when asked.
    static std::string FormatDate(std::uint32_t day, bool withEra);
    // The date of the information panel: the era form in Japanese, a form
    // short enough for the panel's line in English ("January 1, Year 600").
    static std::string FormatPanelDate(std::uint32_t day);

    // Time advances in a frame when nothing holds it and the player lets it
    // run, or to finish a day whose sub-tick is 10.
    bool TimeFlows() const { return (timeStop <= 0 && running) || subTick == 10; }
    // Time stands still for the player (the date's "stopped" colour).
    bool ClockShownRunning() const { return TimeFlows(); }

    // Lookups by character id. Null when nothing matches; the callers that
    // treat a miss as fatal report it with their own exit code.
    Character* FindCharacter(int id) const;          // kingdom, departed, children
    Character* FindDemon(int id) const;
    Character* FindFairy(int id) const;
    Character* FindAnyCharacter(int id) const;       // all five lists

    // The list that holds a character, or null.
    // The five lists in save order: kingdom, departed, children, demons,
    // fairies.
    std::array<CharacterList*, 5> AllLists() { return {&kingdom, &departed, &children, &demons, &fairies}; }
    std::array<const CharacterList*, 5> AllLists() const {
        return {&kingdom, &departed, &children, &demons, &fairies};
    }
    CharacterList* ListOf(const Character* c);
    // Moves a character from one list to the end of another, keeping it alive.
    bool MoveCharacter(const Character* c, CharacterList& to);

private:
    friend class GameWorld;
    WorldState() = default;

    // The people of the kingdom, departed and children lists by id. The
    // daily events look people up by id thousands of times a day, and the
    // departed list grows all game long. People move between these lists
    // but are never destroyed during a game, so an entry stays good while
    // nobody is destroyed and nobody leaves the three lists; the index is
    // made afresh when either may have happened (people destroyed, or fewer
    // of them than at the last lookup). Newcomers are entered as they are
    // first looked up, and any id the index does not hold is looked up the
    // slow way.
    mutable std::vector<Character*> byId_;
    mutable size_t indexedPeople_ = 0;
    mutable std::uint64_t indexedDestroyed_ = static_cast<std::uint64_t>(-1);
    size_t PeopleCount() const { return kingdom.size() + departed.size() + children.size(); }
    // Ids are handed out densely from 0; a stray large one (a save file's)
    // is left to the slow way rather than sizing the index after it.
    size_t IndexCap() const { return 4 * PeopleCount() + 1024; }
    void IndexPeople() const;
};

class FieldVisitor;
// The head of the save file after the settings: the clock. The five lists of
// people follow it (world/CharacterRecord.h).
void Fields(FieldVisitor& v, WorldState& w);

// Shorthand for the game's one world state.
inline WorldState& World() { return WorldState::Get(); }
