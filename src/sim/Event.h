// A scheduled event: the unit of everything that happens in the simulation.
// An event waits `period` ticks, then fires; one-shots post their own removal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class BinaryWriter;
class BinaryReader;
class Character;
class FieldVisitor;
class Regiment;
class RegionOrgan;
class Window;

// One line of an order's description, shown by the order menus.
struct DescribeLine {
    std::string text;
    int color = 0;
};

// The colours of description lines: plain statements, gains, losses.
int NeutralColor();
int FavourableColor();
int UnfavourableColor();

class Event {
public:
    Event();
    virtual ~Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    virtual void fire() {}
    // Counts up to the period, then fires and starts counting again.
    virtual void tick();

    // Parameter setters; each class overrides the ones it uses.
    virtual void setToRear(int) {}
    virtual void setRegiment(Regiment*) {}
    virtual void setRegimentClass(int) {}
    virtual void setResearchCategory(int) {}
    virtual void setArea(RegionOrgan*) {}
    virtual void setDoctrine(int) {}
    virtual void setCharacter(Character*) {}
    virtual void setCharacterPair(Character*, Character*) {}
    virtual void setPostSlot(int) {}
    virtual void setMessage(const std::string&) {}
    virtual void setFlag(bool) {}
    virtual void setWindow(Window*) {}
    virtual void setFacilityState(int) {}
    virtual void setFairyAction(int) {}
    virtual void setRelationKind(int) {}
    virtual void setTrait(int) {}
    virtual void setIdeology(int) {}
    virtual void describe(std::vector<DescribeLine>&) const {}
    virtual void setTraitChances(const std::vector<int>&) {}
    virtual int cost() const { return 0; }
    virtual void setCost(int) {}
    virtual void setAmount(int) {}
    virtual void setFactor(double) {}
    // The marks an order leaves on the world the moment it is registered
    // (chosen in a menu or as a choice's answer), so that the menus show it
    // as under way until it fires. Called by EventMng::Register only.
    virtual void registered() {}

    // Save record: the base fields (Fields below), then the class's own.
    void write(BinaryWriter& out) const;
    // Reads the base fields (the type id was read by the manager), then own.
    void read(BinaryReader& in);
    // The world dump: the base fields, then the class's own, by name.
    void dump(nlohmann::json& j) const;

    // The class's own fields, listed once in save order for the save, the
    // load and the dump (world/Fields.h); a subclass lists its base class's
    // fields where the file has them (CommandOrderEvent: the price, then
    // moreFields). The three below walk this list.
    virtual void ownFields(FieldVisitor&) {}
    void writeOwn(BinaryWriter& out) const;
    void readOwn(BinaryReader& in);
    void dumpOwn(nlohmann::json& j) const;

    std::int32_t id = 0;
    std::int32_t period = 0;
    std::int32_t counter = 0;
    std::int32_t group = 0;
    std::int32_t typeId = -1;

protected:
    // Each class's constructor states its type id, period and schedule group.
    void Setup(int type, int periodDays, int scheduleGroup) {
        typeId = type;
        period = periodDays;
        group = scheduleGroup;
    }
    // A one-shot asks to be deleted in the next removal phase.
    void PostOwnRemoval() const;
};

// The base record of every event: the type id (read by the manager to pick
// the class, so not read again), id, period, group and counter.
void Fields(FieldVisitor& v, Event& e);
