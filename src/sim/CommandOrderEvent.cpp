#include "sim/CommandOrderEvent.h"

#include <nlohmann/json.hpp>

#include "world/BinaryFile.h"

void CommandOrderEvent::writeOwn(BinaryWriter& out) const {
    out.WriteInt(cost_);
    writeMore(out);
}

void CommandOrderEvent::readOwn(BinaryReader& in) {
    cost_ = in.ReadInt();
    readMore(in);
}

void CommandOrderEvent::dumpOwn(nlohmann::json& j) const { j["cost"] = cost_; }
