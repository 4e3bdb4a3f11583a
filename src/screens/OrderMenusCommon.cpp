/*
 * Builds the order entries that several menus share. Each entry is a CommandOrderObj whose
 * commands run in the order they are appended: a registration, then any price, then payment and
 * closing, then an optional refresh. The private helpers wrap AppendRegist for friendliness
 * changes, either for one person or for the camp that thinks like them. AddJudgement, AddDismissal
 * and AppendResentment combine those helpers with a paid registration.
 */
#include "screens/OrderMenusCommon.h"

#include "platform/Translate.h"
#include "ui/Resources.h"
#include "sim/CommandsCommon.h"
#include "ui/RegistPeople.h"
#include "ui/PopUps.h"
#include "ui/Widgets.h"

namespace ordermenu {

namespace {

// AppendResentment uses this amount both ways: the appointed person gains it and the loser loses
// it. It is also the fixed camp penalty when fixedLoserPenalty is set.
constexpr int kAppointmentPleasure = 3;
constexpr int kFreeDismissalAge = DismissAppointment::kFreeAge;

// The camp of a famous loser resents more: one point per hundred of fame.
int CampPenalty(const Character& loser) { return -(loser.fame / 100) - 3; }

void AppendFriendly(CommandOrderObj& entry, Character& person, int amount) {
    AppendRegist<RegistChangeFriendly>(entry, [&](RegistAction& a) {
        a.character = &person;
        a.amount = amount;
    });
}

void AppendFriendlyThinking(CommandOrderObj& entry, Character& person, int amount) {
    AppendRegist<RegistChangeFriendlyThinking>(entry, [&](RegistAction& a) {
        a.character = &person;
        a.amount = amount;
    });
}

// Builds one praise or blame entry. A fame change by fameFactor carries the price of 10, then the
// approval shifts by sign, then payment, closing and refresh follow.
void AddJudgement(SelectOrderWindow& menu, Character& person, const char* label, double fameFactor, int sign) {
    CommandOrderObj& entry = AddOrder(menu, label, &person);
    auto* fame = AppendRegist<RegistChangeFame>(entry, [&](RegistAction& a) {
        a.character = &person;
        a.factor = fameFactor;
    });
    PriceCommand(*fame, 10);
    AppendApproval(entry, person, sign);
    AppendPaymentAndClose(entry);
    AppendRefresh(entry);
}

}  // namespace

// With sign +1, the person gains 3, their camp gains 1 and the other camps lose 1. Sign -1
// reverses each amount.
void AppendApproval(CommandOrderObj& entry, Character& person, int sign) {
    AppendFriendly(entry, person, 3 * sign);
    AppendFriendlyThinking(entry, person, sign);
    AppendRegist<RegistChangeFriendlyNotThinking>(entry, [&](RegistAction& a) {
        a.character = &person;
        a.amount = -sign;
    });
}

bool Addressable(const Character* person) { return commands::InPlay(person); }

CommandOrderObj& AddOrder(SelectOrderWindow& menu, const std::string& label, const Character* affinityOf) {
    CommandOrderObj& entry = *menu.AddEntry(label);
    // Without affinityOf the entry keeps whatever affinity AddEntry gave it.
    if (affinityOf) entry.affinity = affinityOf->Friendliness();
    return entry;
}

void AddGreyLine(SelectOrderWindow& menu, const std::string& label) {
    auto line = std::make_unique<ShowStringObj>();
    line->label = label;
    line->font = Font14();
    line->color0 = Grey();
    line->x = 5;
    line->FitWidth();
    line->height = 14;
    menu.AddObject(std::move(line));
}

void AddMeeting(SelectOrderWindow& menu, Character& person) {
    AddPaidOrder<RegistMeetingEvent>(menu, Tr("会談する"), &person, [&](RegistAction& a) { a.character = &person; });
}

void AddDismissal(SelectOrderWindow& menu, Character& person, bool refresh) {
    // Old people retire: the entry gets no friendliness penalties, only the dismissal itself and
    // the refresh.
    const bool old = person.age >= kFreeDismissalAge;
    CommandOrderObj& entry = AddPaidOrder<RegistDismissAppointment>(menu, old ? Tr("引退させる") : Tr("罷免する"), &person,
                                                                    [&](RegistAction& a) { a.character = &person; });
    if (!old) {
        AppendFriendly(entry, person, -3);
        // The camp penalty grows with fame: 250 fame gives -(2)-3 = -5, and 99 gives -3.
        AppendFriendlyThinking(entry, person, CampPenalty(person));
    }
    if (refresh) AppendRefresh(entry);
}

void AddPraiseAndBlame(SelectOrderWindow& menu, Character& person) {
    AddJudgement(menu, person, Tr("賞賛する"), 1.2, +1);
    AddJudgement(menu, person, Tr("非難する"), 0.8, -1);
}

void AppendResentment(CommandOrderObj& entry, Character& appointed, Character* loser, bool fixedLoserPenalty) {
    AppendFriendly(entry, appointed, kAppointmentPleasure);
    if (loser) AppendFriendly(entry, *loser, -kAppointmentPleasure);
    // A missing loser, or a loser of the same ideology, stops here, so no camp is touched.
    if (!loser || loser->ideology == appointed.ideology) return;
    AppendFriendlyThinking(entry, appointed, kAppointmentPleasure);
    AppendFriendlyThinking(entry, *loser, fixedLoserPenalty ? -kAppointmentPleasure : CampPenalty(*loser));
}

}  // namespace ordermenu
