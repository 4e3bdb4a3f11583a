// The pieces the order menus share: an order entry, a grey line, and the
// entries that recur from menu to menu (meeting, dismissal, praise and
// blame, and the resentment an appointment leaves behind).
#pragma once

#include <string>

class Character;
class CommandOrderObj;
class SelectOrderWindow;

namespace ordermenu {

// True while the person can still be given orders (still in the world).
bool Addressable(const Character* person);

// An order entry with its label; priced by the person's friendliness
// towards the player when `affinityOf` is given, else at face value.
CommandOrderObj& AddOrder(SelectOrderWindow& menu, const std::string& label, const Character* affinityOf = nullptr);
// An order that cannot be given now, or why nothing can: not clickable.
void AddGreyLine(SelectOrderWindow& menu, const std::string& label);

// "会談する": every menu of a person ends with it.
void AddMeeting(SelectOrderWindow& menu, Character& person);
// "罷免する", or "引退させる" for the old, who go without cost or grudge.
void AddDismissal(SelectOrderWindow& menu, Character& person, bool refresh);
// "賞賛する" and "非難する".
void AddPraiseAndBlame(SelectOrderWindow& menu, Character& person);

// After an appointment has been paid for and the menu closed: the
// appointed person is pleased and the one who loses the post is not; when
// they think differently, their camps feel it too. The loser's camp takes
// it the harder the more famous he is, unless `fixedLoserPenalty`.
void AppendResentment(CommandOrderObj& entry, Character& appointed, Character* loser, bool fixedLoserPenalty = false);

}  // namespace ordermenu
