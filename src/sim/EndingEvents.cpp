#include "sim/EndingEvents.h"

#include "sim/Endings.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/LatinNames.h"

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
    if (partner) lines.push_back({TrF("{name}と駆け落ちします", {{"name", ShownFullName(*partner)}}), NeutralColor()});
}
