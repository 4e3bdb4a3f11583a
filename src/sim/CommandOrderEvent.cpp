/*
 * Records a command's price first, then its subclass's own fields.
 */
#include "sim/CommandOrderEvent.h"

#include "world/Fields.h"

void CommandOrderEvent::ownFields(FieldVisitor& v) {
    // Paid in influence.
    v("cost", cost_, Range{-kCounterMax, kCounterMax});
    moreFields(v);
}
