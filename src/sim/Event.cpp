#include "sim/Event.h"

#include "sim/EventMng.h"
#include "platform/Platform.h"
#include "world/BinaryFile.h"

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

void Event::write(BinaryWriter& out) const {
    out.WriteInt(typeId);
    out.WriteInt(id);
    out.WriteInt(period);
    out.WriteInt(group);
    out.WriteInt(counter);
    writeOwn(out);
}

void Event::read(BinaryReader& in) {
    id = in.ReadInt();
    period = in.ReadInt();
    group = in.ReadInt();
    counter = in.ReadInt();
    readOwn(in);
}

void Event::PostOwnRemoval() const { EventMng::Get().PostRemoval(id); }
