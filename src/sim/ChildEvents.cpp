#include "sim/ChildEvents.h"

// Not built yet: the child grows up without events.
void RunChildUpbringing(Character&) {}
