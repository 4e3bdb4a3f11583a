#include "sim/Event.h"

#include "sim/EventMng.h"
#include "platform/Platform.h"
#include "world/BinaryFile.h"
#include "world/Fields.h"

// The white, light green and orange red of the game's colour table.
int NeutralColor() { return platform::MakeColor(250, 250, 250); }
int FavourableColor() { return platform::MakeColor(132, 225, 148); }
int UnfavourableColor() { return platform::MakeColor(244, 104, 64); }

Event::Event() : id(EventMng::Get().TakeId()) {}

void Event::tick() {
    if (counter == period) {
        counter = 0;
        fire();
    } else {
        ++counter;
    }
}

void Fields(FieldVisitor& v, Event& e) {
    if (!v.Loads()) v("type", e.typeId);
    v("id", e.id, Range{0, kIdMax});
    v("period", e.period, Range{0, kLastDay});
    v("group", e.group, Range{0, 9});
    v("counter", e.counter, Range{0, kLastDay});
}

void Event::write(BinaryWriter& out) const {
    Save(out, *this);
    writeOwn(out);
}

void Event::read(BinaryReader& in) {
    Load(in, *this);
    readOwn(in);
}

void Event::dump(nlohmann::json& j) const {
    DumpInto(j, *this);
    dumpOwn(j);
}

// The walkers only read the event; the list takes it by non-const reference
// so that one list serves all three.
void Event::writeOwn(BinaryWriter& out) const {
    SaveWriter v(out);
    const_cast<Event*>(this)->ownFields(v);
}

void Event::readOwn(BinaryReader& in) {
    SaveReader v(in);
    ownFields(v);
}

void Event::dumpOwn(nlohmann::json& j) const {
    DumpWriter v(j);
    const_cast<Event*>(this)->ownFields(v);
}

void Event::PostOwnRemoval() const { EventMng::Get().PostRemoval(id); }
