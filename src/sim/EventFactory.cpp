// The table of event type ids, as save files know them.
#include <functional>

#include "sim/EventMng.h"
#include "sim/CommandEvents.h"
#include "sim/CoreEvents.h"
#include "sim/CourtshipEvents.h"
#include "sim/EconomyEvents.h"
#include "sim/EndingEvents.h"
#include "sim/FacilityEvents.h"
#include "sim/FairyEvents.h"
#include "sim/FrontUpkeepEvents.h"
#include "sim/LifeCycleEvents.h"
#include "sim/RelationEvents.h"
#include "sim/ResearchEvents.h"
#include "sim/WarfareEvents.h"
#include "world/GameExit.h"

namespace {

using Maker = std::unique_ptr<Event> (*)();

template <class T>
std::unique_ptr<Event> Make() {
    return std::make_unique<T>();
}

struct FactoryRow {
    int typeId;
    Maker make;
};

constexpr FactoryRow kRows[] = {
    {0, &Make<EastStrategicAdvantageEvent>},
    {1, &Make<WestStrategicAdvantageEvent>},
    {2, &Make<SouthStrategicAdvantageEvent>},
    {3, &Make<RestCommandEvent>},
    {4, &Make<RestLossEvent>},
    {5, &Make<CombatHappenCheckEvent>},
    {6, &Make<IncreaseAgeEvent>},
    {7, &Make<CalcImportantParameter>},
    {8, &Make<ReplaceRegiment>},
    {9, &Make<IncreaseFloorEvent>},
    {11, &Make<GlobalHappenCheckEvent>},
    {12, &Make<AdvancingTactics>},
    {13, &Make<DefendingTactics>},
    {14, &Make<ChangeFriendly>},
    {15, &Make<CalcIncomeEvent>},
    {16, &Make<CalcExpenseEvent>},
    {17, &Make<DistributeYearBudget>},
    {18, &Make<ChatchPersonalInfoEvent>},
    {19, &Make<ResearchEvent>},
    {20, &Make<SetRelationEvent>},
    {21, &Make<ChangeCircumstance>},
    {22, &Make<ResearchDoctrine>},
    {23, &Make<SetResearchDoctrineEvent>},
    {24, &Make<ResearchEventDoctrine>},
    {25, &Make<ChangeOrganDoctrine>},
    {26, &Make<CreateNewRegiment>},
    {27, &Make<ChangeGold>},
    {28, &Make<ChangeBudgetPercent>},
    {29, &Make<SetSpouseEvent>},
    {30, &Make<ChangeResearchCategory>},
    {31, &Make<ChangeResistance>},
    {32, &Make<AdvancingMonsterRegiment>},
    {33, &Make<ChangeMonsterStance>},
    {34, &Make<GetMarshalFame>},
    {35, &Make<DismissAppointment>},
    {36, &Make<ChangeFriendlyThinking>},
    {37, &Make<ChangeCaptainFront>},
    {38, &Make<WindowInit>},
    {39, &Make<ChangeNormalGeneral>},
    {40, &Make<CancelDoctrineResearch>},
    {41, &Make<ChangeRelation>},
    {42, &Make<ChangeMilitary>},
    {43, &Make<ChangeFriendlyNotThinking>},
    {44, &Make<ReplaceOfficer>},
    {45, &Make<ChangeReplaceFlag>},
    {46, &Make<BreakRegiment>},
    {47, &Make<MoveRegiment>},
    {48, &Make<WindowRefleshEvent>},
    {49, &Make<RegistCharacterDeadEvent>},
    {50, &Make<CharacterDeadEvent>},
    {51, &Make<DebugEvent>},
    {52, &Make<RegistCharacterOverWorkEvent>},
    {53, &Make<CharacterOverWorkEvent>},
    {54, &Make<CureCharacterOverWorkEvent>},
    {55, &Make<RegistCharacterIllEvent>},
    {56, &Make<CharacterIllEvent>},
    {57, &Make<CureCharacterIllEvent>},
    {58, &Make<RegistChildCharacterEvent>},
    {59, &Make<ChildCharacterEvent>},
    {60, &Make<EstablishMilitaryAcademy>},
    {61, &Make<ActEstablishMilitaryAcademy>},
    {62, &Make<ChangeDirector>},
    {63, &Make<ChangeMilitaryAcademyState>},
    {64, &Make<EstablishHugeTemple>},
    {65, &Make<ActEstablishHugeTemple>},
    {66, &Make<ChangeHugeTempleState>},
    {67, &Make<HappenAppointmentEvent>},
    {68, &Make<CharacterWoundEvent>},
    {69, &Make<CureCharacterWoundEvent>},
    {70, &Make<ForceReplaceOfficer>},
    {71, &Make<SuggestPartnership>},
    {72, &Make<StartEvent>},
    {74, &Make<AutoChangeFriendly>},
    {75, &Make<HappenCheckEndingEvent>},
    {76, &Make<AutoSaveEvent>},
    {77, &Make<MeetingEvent>},
    // ChangeResource was given 78 as well; being immediate it is never saved,
    // so it carries 107 and this row stays ChangeFloor's.
    {78, &Make<ChangeFloor>},
    {79, &Make<ChangeFame>},
    {80, &Make<ChangeFameThinking>},
    {81, &Make<ChangeFriendlyAllThinking>},
    {82, &Make<SetMarshalRelation>},
    {83, &Make<ChangeMarshalFame>},
    {84, &Make<MarshalLoveEvent>},
    {85, &Make<MarryEvent>},
    {86, &Make<ElopementEnding>},
    {87, &Make<ChangeLeaderShip>},
    {88, &Make<ChangeTraitEvent>},
    {89, &Make<RegistChangeThinkingEvent>},
    {90, &Make<ChangeThinkingEvent>},
    {91, &Make<FairyKingdomRequestEvent>},
    {92, &Make<ChangeFairyAction>},
    {93, &Make<ChangeFairyFriendly>},
    {94, &Make<DismissMinister>},
    {95, &Make<ChangeGeneralRegion>},
    {96, &Make<AllRegimentAdvance>},
    {97, &Make<AllRegimentDefence>},
    {98, &Make<CreateNewCharacter>},
    {99, &Make<CreateMarshalChild>},
    {100, &Make<RegistCreateMarshalChild>},
    {101, &Make<HappenCheckMarshalChildEvent>},
    {102, &Make<AnyMessageEvent>},
    {103, &Make<ChangeVitallity>},
};

Maker Find(int typeId) {
    for (const FactoryRow& row : kRows)
        if (row.typeId == typeId) return row.make;
    return nullptr;
}

}  // namespace

bool IsKnownEventType(int typeId) { return Find(typeId) != nullptr; }

std::unique_ptr<Event> MakeEvent(int typeId) {
    if (Maker make = Find(typeId)) return make();
    GameExit::Quit(4, "a save file holds event type " + std::to_string(typeId) + ", which the game does not know");
    return std::make_unique<Event>();
}
