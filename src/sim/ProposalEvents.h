// The commanders' proposals and requests, checked once a day.
#pragma once

#include <array>
#include <vector>

class Character;
class RegionOrgan;

// The proposal checks of one day, in their order.
void RunDailyProposalChecks();

// The rules the checks weigh with, open to tests.
namespace proposals {
// Kingdom wins among the area's last ten battles.
int Wins(const RegionOrgan& area);
// A commander's offensive (or defensive) stance score.
int StanceScore(const Character& c, int wins, bool offensive);
// The other commander's opinion of a matter brought by `proposer`: of the
// front commander's proposals, or of the area commander's requests.
int Opinion(const Character& judge, const Character& proposer, int score, bool frontProposes);
// The treasury left after the upkeep and shares until the budget day.
double FreeMoney();
// The class a new regiment proposal names; 0 when no class can be chosen.
int ChooseRegimentClass(const Character& areaCommander, const RegionOrgan& area, double freeMoney);
// A researcher's desirability of the research categories 0..5.
std::array<int, 6> Desirability(const Character& researcher, const std::vector<Character*>& researchers);
}  // namespace proposals
