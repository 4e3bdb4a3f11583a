// The pieces the order menus share: an order entry, a grey line, and the
// entries that recur from menu to menu (meeting, dismissal, praise and
// blame, and the resentment an appointment leaves behind).
#pragma once

#include <string>
#include <utility>

#include "ui/RegistActions.h"

class Character;
class SelectOrderWindow;

namespace ordermenu {

// True while the person can still be given orders (still in the world).
bool Addressable(const Character* person);

// An order entry with its label; priced by the person's friendliness
// towards the player when `affinityOf` is given, else at face value.
CommandOrderObj& AddOrder(SelectOrderWindow& menu, const std::string& label, const Character* affinityOf = nullptr);
// The common order: an entry carrying one registration action, whose cells
// `fill` sets, then the payment and the closing of the menu. More commands
// may follow on the returned entry.
template <class Regist, class Fill>
CommandOrderObj& AddPaidOrder(SelectOrderWindow& menu, const std::string& label, const Character* affinityOf,
                              Fill&& fill) {
    CommandOrderObj& entry = AddOrder(menu, label, affinityOf);
    AppendRegist<Regist>(entry, std::forward<Fill>(fill));
    AppendPaymentAndClose(entry);
    return entry;
}
// An order that cannot be given now, or why nothing can: not clickable.
void AddGreyLine(SelectOrderWindow& menu, const std::string& label);

// "会談する": every menu of a person ends with it.
void AddMeeting(SelectOrderWindow& menu, Character& person);
// "罷免する", or "引退させる" for the old, who go without cost or grudge.
void AddDismissal(SelectOrderWindow& menu, Character& person, bool refresh);
// "賞賛する" and "非難する".
void AddPraiseAndBlame(SelectOrderWindow& menu, Character& person);

// Praise or blame (sign +1 or -1) as the person and the camps feel it: the
// person by three, those who think as he does by one, the others the other
// way by one.
void AppendApproval(CommandOrderObj& entry, Character& person, int sign);

// After an appointment has been paid for and the menu closed: the
// appointed person is pleased and the one who loses the post is not; when
// they think differently, their camps feel it too. The loser's camp takes
// it the harder the more famous he is, unless `fixedLoserPenalty`.
void AppendResentment(CommandOrderObj& entry, Character& appointed, Character* loser, bool fixedLoserPenalty = false);

}  // namespace ordermenu
