#include "sim/CommandOrderEvent.h"

#include "world/Fields.h"

void CommandOrderEvent::ownFields(FieldVisitor& v) {
    v("cost", cost_);
    moreFields(v);
}
