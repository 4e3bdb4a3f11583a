/*
 * Runs each event's countdown and its save record. tick counts up to period and fires. write and
 * read store the shared fields, then hand over to the subclass's writeOwn and readOwn hooks.
 */
#include "events/Event.h"

#include "events/EventMng.h"
#include "world/BinaryFile.h"

// Every event takes a fresh id from EventMng, even one about to be filled by read; read then
// replaces it with the saved id.
Event::Event() : id(EventMng::Get().TakeId()) {}

// counter runs from 0 to period, so a period of 0 fires on every tick and 359 fires on every
// 360th.
void Event::tick() {
    if (counter == period) {
        counter = 0;
        fire();
    } else {
        ++counter;
    }
}

// typeId goes first but read never reads it, so whoever loads a record must take the typeId before
// calling read.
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
