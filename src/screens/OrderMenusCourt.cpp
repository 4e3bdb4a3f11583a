// The menus of the court: the king, the prime minister, the research
// director, a governor, a researcher and a scholar.
#include <array>

#include "platform/Translate.h"
#include "screens/OrderMenus.h"
#include "screens/OrderMenusCommon.h"
#include "ui/RegistRealm.h"
#include "ui/PopUps.h"
#include "world/CentralOrgan.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"

using namespace ordermenu;

namespace {

// A facility order: founding for 1200, closing and reopening for 50 (the
// commands carry their prices).
template <class Regist>
void AddFacilityOrder(SelectOrderWindow& menu, const char* label, const Character& king, int state) {
    AddPaidOrder<Regist>(menu, label, &king, [&](RegistAction& a) { a.number = state; });
}

// What the king can be asked about one facility: founding it, then closing
// and reopening it once finished; nothing while it is being built.
template <class Found, class Change>
void AddFacilityOrders(SelectOrderWindow& menu, const Character& king, int present, const char* found,
                       const char* close, const char* reopen) {
    switch (present) {
        case kFacilityNone: AddFacilityOrder<Found>(menu, found, king, 0); break;
        case kFacilityWorking: AddFacilityOrder<Change>(menu, close, king, kFacilityClosed); break;
        case kFacilityClosed: AddFacilityOrder<Change>(menu, reopen, king, kFacilityWorking); break;
        default: break;
    }
}

// What the prime minister asks for a change of the military expense rate,
// by his ideology (絶滅, 非戦, 穏健, 主戦): a rise is dear to a pacifist, a
// cut cheap.
constexpr std::array<int, 4> kRaisePrice{20, 50, 40, 30};
constexpr std::array<int, 4> kLowerPrice{6, 3, 4, 5};
constexpr double kRaisePoints = 0.1;
constexpr double kLowerPoints = -0.3;
// A cut is offered only while the rate stays above zero after it.
constexpr double kLowestRateToCut = 0.3;

int PriceByIdeology(const std::array<int, 4>& prices, const Character& minister) {
    const int ideology = minister.ideology >= 0 && minister.ideology < 4 ? minister.ideology : kIdeologyModerate;
    return prices[static_cast<size_t>(ideology)];
}

void AddRateOrder(SelectOrderWindow& menu, const char* label, const Character& minister, double points, int price) {
    CommandOrderObj& entry = AddOrder(menu, label, &minister);
    auto* rate = AppendRegist<RegistChangeBudgetPercent>(entry, [&](RegistAction& a) { a.factor = points; });
    PriceCommand(*rate, price);
    AppendPaymentAndClose(entry);
}

}  // namespace

bool OpenKingOrderWindow::Build(SelectOrderWindow& menu) {
    Character* king = CentralOrgan::Get().king;
    if (!Addressable(king)) return false;

    const FacilityState& facilities = FacilityState::Get();
    AddFacilityOrders<RegistEstablishMilitaryAcademy, RegistChangeMilitaryAcademyState>(
        menu, *king, facilities.academy, Tr("士官学校の設立を求める"), Tr("士官学校の閉鎖を求める"), Tr("士官学校の開校を求める"));
    AddFacilityOrders<RegistEstablishHugeTemple, RegistChangeHugeTempleState>(
        menu, *king, facilities.temple, Tr("巨大神殿の建設を求める"), Tr("巨大神殿の閉鎖を求める"), Tr("巨大神殿の稼働を求める"));
    AddMeeting(menu, *king);
    return true;
}

bool OpenMinisterOrderWindow::Build(SelectOrderWindow& menu) {
    Character* minister = CentralOrgan::Get().primeMinister;
    if (!Addressable(minister)) return false;

    AddRateOrder(menu, Tr("軍事費率の引き上げを要求する"), *minister, kRaisePoints,
                 PriceByIdeology(kRaisePrice, *minister));
    if (FinanceState::Get().militaryRate > kLowestRateToCut)
        AddRateOrder(menu, Tr("軍事費率の低下を提案する"), *minister, kLowerPoints,
                     PriceByIdeology(kLowerPrice, *minister));
    AddPraiseAndBlame(menu, *minister);
    AddMeeting(menu, *minister);
    return true;
}

bool OpenDirectorOrderWindow::Build(SelectOrderWindow& menu) {
    Character* director = CentralOrgan::Get().researchDirector;
    if (!Addressable(director)) return false;
    AddDismissal(menu, *director, true);
    AddMeeting(menu, *director);
    return true;
}

bool OpenGovernorOrderWindow::Build(SelectOrderWindow& menu) {
    if (!area || !Addressable(area->governor)) return false;
    AddPraiseAndBlame(menu, *area->governor);
    AddMeeting(menu, *area->governor);
    return true;
}

bool OpenInvestigatorOrderWindow::Build(SelectOrderWindow& menu) {
    if (!Addressable(character)) return false;
    Character& researcher = *character;

    const int present = researcher.role->ResearchSubject();
    for (int subject = kSubjectInfantry; subject <= kSubjectBarrier; ++subject) {
        if (subject == present) continue;
        const std::string label = TrF("{subject}を研究させる", {{"subject", Tr(ResearchMng::TechnologyName(subject))}});
        AddPaidOrder<RegistChangeResearchCategory>(menu, label, &researcher, [&](RegistAction& a) {
            a.character = &researcher;
            a.number = subject;
        });
    }

    CommandOrderObj& entry = AddPaidOrder<RegistChangeDirector>(menu, Tr("所長に任命する"), nullptr,
                                                                [&](RegistAction& a) { a.character = &researcher; });
    Character* director = CentralOrgan::Get().researchDirector;
    AppendResentment(entry, researcher, Addressable(director) ? director : nullptr, true);
    AppendRefresh(entry);

    AddMeeting(menu, researcher);
    return true;
}

bool OpenScholarOrderWindow::Build(SelectOrderWindow& menu) {
    if (!Addressable(character)) return false;
    AddMeeting(menu, *character);
    return true;
}
