// The menus of the army: a regiment, the two commanders of an area, a
// general without post and an officer of a regiment.
#include <cmath>

#include "screens/OrderMenus.h"
#include "screens/OrderMenusCommon.h"
#include "sim/PostCommands.h"
#include "platform/Translate.h"
#include "ui/RegistArmy.h"
#include "ui/RegistPeople.h"
#include "ui/RegistRealm.h"
#include "ui/PopUps.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"

using namespace ordermenu;

namespace {

// A regiment's two lines of the front: the move it can make as an entry,
// the one it cannot as a grey line, in the order front, rear.
void AddLineMoves(SelectOrderWindow& menu, Regiment& regiment) {
    const bool atFront = regiment.rear == kRegimentFront;
    auto addMove = [&](const char* label) {
        AddPaidOrder<RegistReplaceRegiment>(menu, label, nullptr, [&](RegistAction& a) { a.regiment = &regiment; });
    };
    if (atFront) {
        AddGreyLine(menu, Tr("前線へ移動させる"));
        addMove(Tr("後方へ移動させる"));
    } else {
        addMove(Tr("前線へ移動させる"));
        AddGreyLine(menu, Tr("後方へ移動させる"));
    }
}

// Regiments of the area on the given side with no move under way.
int WaitingRegiments(const RegionOrgan& area, int rear) {
    int n = 0;
    for (const auto& r : area.regiments)
        if (r->rear == rear && !r->advanceScheduled) ++n;
    return n;
}

// An order to the whole area, priced by the commander's friendliness.
template <class Regist>
void AddAreaOrder(SelectOrderWindow& menu, const char* label, RegionOrgan& area, const Character& commander) {
    AddPaidOrder<Regist>(menu, label, &commander, [&](RegistAction& a) { a.area = &area; });
}

void AddCommanderDismissal(SelectOrderWindow& menu, Character& commander, const Window* window) {
    // The main screen reads its offices live; only a list window that
    // opened the menu has to be rebuilt.
    AddDismissal(menu, commander, window != nullptr);
}

}  // namespace

bool OpenRegimentOrderWindow::Build(SelectOrderWindow& menu) {
    // The list that opened the menu may be older than the regiment's last
    // move: the area that holds it now is the one that counts.
    RegionOrgan* home = regiment ? OwningArea(regiment) : nullptr;
    if (!home) return false;  // disbanded, or never the kingdom's

    if (regiment->advanceScheduled) {
        AddGreyLine(menu, Tr("現在、移動中です"));
        return true;
    }
    AddLineMoves(menu, *regiment);

    for (RegionOrgan* destination : Areas()) {
        if (destination == home) continue;
        const std::string label = TrF("{region}へ移動する", {{"region", Tr(destination->Name())}});
        CommandOrderObj& entry = AddPaidOrder<RegistMoveRegiment>(menu, label, nullptr, [&](RegistAction& a) {
            a.regiment = regiment;
            a.area = destination;
        });
        if (window)
            AppendRegist<RegistWindowInit>(entry, [&](RegistAction& a) {
                a.window = window;
                a.area = home;
            });
    }

    CommandOrderObj& entry = AddPaidOrder<RegistBreakRegiment>(menu, Tr("連隊を解散する"), nullptr, [&](RegistAction& a) {
        a.regiment = regiment;
        a.area = home;
    });
    AppendRefresh(entry);
    return true;
}

bool OpenCaptainGeneralOrderWindow::Build(SelectOrderWindow& menu) {
    if (!area || !Addressable(area->areaCommander)) return false;
    Character& commander = *area->areaCommander;

    if (area->newRegimentPending) {
        AddGreyLine(menu, Tr("連隊を編成中です"));
    } else {
        const ResearchMng& research = ResearchMng::Get();
        for (int regimentClass : {kClassInfantry, kClassCavalry, kClassMagicTroops, kClassSummon}) {
            if (research.LevelOfClass(regimentClass) < 1) continue;
            const std::string label = TrF("{class}の編成を命じる", {{"class", Tr(RegimentClassName(regimentClass))}});
            CommandOrderObj& entry = AddOrder(menu, label, &commander);
            AppendRegist<RegistCreateNewRegiment>(entry, [&](RegistAction& a) {
                a.number = regimentClass;
                a.area = area;
            });
            AppendRegist<RegistChangeGold>(
                entry, [&](RegistAction& a) { a.amount = -static_cast<int>(std::trunc(area->Upkeep(regimentClass))); });
            AppendPaymentAndClose(entry);
        }
    }

    auto addDoctrine = [&](const std::string& label, int doctrine) {
        AddPaidOrder<RegistChangeOrganDoctrine>(menu, label, &commander, [&](RegistAction& a) {
            a.number = doctrine;
            a.area = area;
        });
    };
    if (area->doctrine != 0) addDoctrine(Tr("戦術を放棄させる"), 0);
    const ResearchMng& research = ResearchMng::Get();
    for (int doctrine = 1; doctrine < kDoctrineCount; ++doctrine)
        if (research.IsResearched(doctrine) && doctrine != area->doctrine)
            addDoctrine(TrF("{doctrine}を採用させる", {{"doctrine", Tr(ResearchMng::DoctrineName(doctrine))}}), doctrine);

    AddCommanderDismissal(menu, commander, window);
    AddMeeting(menu, commander);
    return true;
}

bool OpenFrontGeneralOrderWindow::Build(SelectOrderWindow& menu) {
    if (!area || !Addressable(area->frontCommander)) return false;
    Character& commander = *area->frontCommander;

    if (area->stancePending) {
        AddGreyLine(menu, Tr("作戦変更中です"));
    } else if (area->stance == kStanceAttack) {
        AddGreyLine(menu, Tr("攻勢を命じる"));
        AddAreaOrder<RegistDefendingTactics>(menu, Tr("防勢を命じる"), *area, commander);
    } else {
        AddAreaOrder<RegistAdvancingTactics>(menu, Tr("攻勢を命じる"), *area, commander);
        AddGreyLine(menu, Tr("防勢を命じる"));
    }

    // A single regiment is moved from its own menu.
    if (WaitingRegiments(*area, kRegimentRear) > 1)
        AddAreaOrder<RegistAllRegimentAdvance>(menu, Tr("全部隊進軍"), *area, commander);
    if (WaitingRegiments(*area, kRegimentFront) > 1)
        AddAreaOrder<RegistAllRegimentDefence>(menu, Tr("全軍退却"), *area, commander);

    // Swapping the two commands needs someone in the other one.
    if (Character* areaCommander = area->areaCommander; Addressable(areaCommander)) {
        CommandOrderObj& entry = AddPaidOrder<RegistChangeCaptainFront>(menu, Tr("方面司令官に任命する"), nullptr,
                                                                        [&](RegistAction& a) { a.area = area; });
        AppendResentment(entry, commander, areaCommander);
    }

    AddCommanderDismissal(menu, commander, window);
    AddMeeting(menu, commander);
    return true;
}

bool OpenNormalGeneralOrderWindow::Build(SelectOrderWindow& menu) {
    if (!Addressable(character)) return false;
    Character& general = *character;
    if (!area) area = AreaOf(general.region);

    if (area) {
        struct Office {
            const char* label;
            int post;
        };
        for (const Office office : {Office{TrNoop("方面司令官に任命する"), kPostAreaCommander},
                                    Office{TrNoop("前線司令官に任命する"), kPostFrontCommander}}) {
            Character* holder = area->Holder(office.post);
            if (!Addressable(holder)) continue;  // nobody to take the post from
            CommandOrderObj& entry =
                AddPaidOrder<RegistChangeNormalGeneral>(menu, Tr(office.label), nullptr, [&](RegistAction& a) {
                    a.area = area;
                    a.character = &general;
                    a.postSlot = office.post;
                });
            AppendResentment(entry, general, holder);
            AppendRefresh(entry);
        }
    }

    for (RegionOrgan* destination : Areas()) {
        if (destination->RegionId() == general.region) continue;
        CommandOrderObj& entry = AddPaidOrder<RegistChangeGeneralRegion>(
            menu, TrF("{region}に異動させる", {{"region", Tr(destination->Name())}}), nullptr, [&](RegistAction& a) {
                a.area = destination;
                a.character = &general;
            });
        AppendRefresh(entry);
    }

    AddDismissal(menu, general, true);
    AddMeeting(menu, general);
    return true;
}

bool OpenMilitaryOrderWindow::Build(SelectOrderWindow& menu) {
    if (!Addressable(character)) return false;
    Character& officer = *character;

    // A colonel whose regiment was disbanded has nobody to be promoted over:
    // the order would cost influence and change nothing.
    if (PromotableColonelsRegiment(&officer)) {
        CommandOrderObj& entry = AddPaidOrder<RegistChangeMilitary>(menu, Tr("昇進させる"), nullptr,
                                                                    [&](RegistAction& a) { a.character = &officer; });
        AppendApproval(entry, officer, +1);
        AppendRefresh(entry);
    }

    const bool allowed = officer.role->TransferAllowed();
    AddPaidOrder<RegistChangeReplaceFlag>(menu, allowed ? Tr("異動を禁止する") : Tr("異動を許可する"), &officer,
                                          [&](RegistAction& a) {
                                              a.character = &officer;
                                              a.flag = !allowed;
                                          });

    AddMeeting(menu, officer);
    return true;
}
