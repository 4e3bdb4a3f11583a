#include "sim/EndingEvents.h"

#include "sim/Endings.h"
#include "world/Character.h"

void HappenCheckEndingEvent::fire() {
    // A game ends once; the check keeps its place among the standing events.
    if (Endings::Reached() >= 0) return;
    if (const int kind = EndingDue(); kind >= 0) Endings::Show(BuildEnding(kind));
}

void ElopementEnding::fire() {
    if (partner && Endings::Reached() < 0) Endings::Show(BuildEnding(kEndingElopement, partner));
    PostOwnRemoval();
}

void ElopementEnding::describe(std::vector<DescribeLine>& lines) const {
    if (partner) lines.push_back({partner->fullName + "と駆け落ちします", NeutralColor()});
}
