// The table of event type ids, as save files know them: one row a class,
// which states its own id.
#include <string>
#include <vector>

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

// One instantiation per event class, so each row can hold a plain function pointer and the table
// can be constexpr. Building any Event draws an id from the current manager's counter (Event's
// constructor calls TakeId), so every call here advances that counter, even when the caller
// overwrites the id afterwards.
template <class T>
std::unique_ptr<Event> Make() {
    return std::make_unique<T>();
}

// Pairs a save-file type id with the function that builds that class; Find compares only typeId.
struct FactoryRow {
    int typeId;
    Maker make;
};

// The id comes from the class's own kTypeId, so a row can never name a class with an id other than
// the one the class declares.
template <class T>
constexpr FactoryRow Row() {
    return {T::kTypeId, &Make<T>};
}

// Lookup is a linear scan, so row order matters only to KnownEventTypes, which reports ids in this
// order. A class without a row here can still run, but a save that holds its id cannot be loaded:
// MakeEvent stops the game for it.
constexpr FactoryRow kRows[] = {
    Row<EastStrategicAdvantageEvent>(),
    Row<WestStrategicAdvantageEvent>(),
    Row<SouthStrategicAdvantageEvent>(),
    Row<RestCommandEvent>(),
    Row<RestLossEvent>(),
    Row<CombatHappenCheckEvent>(),
    Row<IncreaseAgeEvent>(),
    Row<CalcImportantParameter>(),
    Row<ReplaceRegiment>(),
    Row<IncreaseFloorEvent>(),
    Row<GlobalHappenCheckEvent>(),
    Row<AdvancingTactics>(),
    Row<DefendingTactics>(),
    Row<ChangeFriendly>(),
    Row<CalcIncomeEvent>(),
    Row<CalcExpenseEvent>(),
    Row<DistributeYearBudget>(),
    Row<ChatchPersonalInfoEvent>(),
    Row<ResearchEvent>(),
    Row<SetRelationEvent>(),
    Row<ChangeCircumstance>(),
    Row<ResearchDoctrine>(),
    Row<SetResearchDoctrineEvent>(),
    Row<ResearchEventDoctrine>(),
    Row<ChangeOrganDoctrine>(),
    Row<CreateNewRegiment>(),
    Row<ChangeGold>(),
    Row<ChangeBudgetPercent>(),
    Row<SetSpouseEvent>(),
    Row<ChangeResearchCategory>(),
    Row<ChangeResistance>(),
    Row<AdvancingMonsterRegiment>(),
    Row<ChangeMonsterStance>(),
    Row<GetMarshalFame>(),
    Row<DismissAppointment>(),
    Row<ChangeFriendlyThinking>(),
    Row<ChangeCaptainFront>(),
    Row<WindowInit>(),
    Row<ChangeNormalGeneral>(),
    Row<CancelDoctrineResearch>(),
    Row<ChangeRelation>(),
    Row<ChangeMilitary>(),
    Row<ChangeFriendlyNotThinking>(),
    Row<ReplaceOfficer>(),
    Row<ChangeReplaceFlag>(),
    Row<BreakRegiment>(),
    Row<MoveRegiment>(),
    Row<WindowRefleshEvent>(),
    Row<RegistCharacterDeadEvent>(),
    Row<CharacterDeadEvent>(),
    Row<DebugEvent>(),
    Row<RegistCharacterOverWorkEvent>(),
    Row<CharacterOverWorkEvent>(),
    Row<CureCharacterOverWorkEvent>(),
    Row<RegistCharacterIllEvent>(),
    Row<CharacterIllEvent>(),
    Row<CureCharacterIllEvent>(),
    Row<RegistChildCharacterEvent>(),
    Row<ChildCharacterEvent>(),
    Row<EstablishMilitaryAcademy>(),
    Row<ActEstablishMilitaryAcademy>(),
    Row<ChangeDirector>(),
    Row<ChangeMilitaryAcademyState>(),
    Row<EstablishHugeTemple>(),
    Row<ActEstablishHugeTemple>(),
    Row<ChangeHugeTempleState>(),
    Row<HappenAppointmentEvent>(),
    Row<CharacterWoundEvent>(),
    Row<CureCharacterWoundEvent>(),
    Row<ForceReplaceOfficer>(),
    Row<SuggestPartnership>(),
    Row<StartEvent>(),
    Row<AutoChangeFriendly>(),
    Row<HappenCheckEndingEvent>(),
    Row<AutoSaveEvent>(),
    Row<MeetingEvent>(),
    // ChangeResource was given 78 as well; being immediate it is never saved,
    // so it carries 107 and this row stays ChangeFloor's.
    Row<ChangeFloor>(),
    Row<ChangeFame>(),
    Row<ChangeFameThinking>(),
    Row<ChangeFriendlyAllThinking>(),
    Row<SetMarshalRelation>(),
    Row<ChangeMarshalFame>(),
    Row<MarshalLoveEvent>(),
    Row<MarryEvent>(),
    Row<ElopementEnding>(),
    Row<ChangeLeaderShip>(),
    Row<ChangeTraitEvent>(),
    Row<RegistChangeThinkingEvent>(),
    Row<ChangeThinkingEvent>(),
    Row<FairyKingdomRequestEvent>(),
    Row<ChangeFairyAction>(),
    Row<ChangeFairyFriendly>(),
    Row<DismissMinister>(),
    Row<ChangeGeneralRegion>(),
    Row<AllRegimentAdvance>(),
    Row<AllRegimentDefence>(),
    Row<CreateNewCharacter>(),
    Row<CreateMarshalChild>(),
    Row<RegistCreateMarshalChild>(),
    Row<HappenCheckMarshalChildEvent>(),
    Row<AnyMessageEvent>(),
    Row<ChangeVitallity>(),
};

// Compares every pair of rows while compiling; the address test keeps a row from matching itself.
// Without it, two rows with one id would make Find always return the earlier one, so saves of the
// later class would load as the wrong class.
constexpr bool IdsUnique() {
    for (const FactoryRow& a : kRows)
        for (const FactoryRow& b : kRows)
            if (&a != &b && a.typeId == b.typeId) return false;
    return true;
}
static_assert(IdsUnique(), "two classes of the factory share a type id");

// Returns the first row whose id matches, or null for an id that no row carries, such as -1.
Maker Find(int typeId) {
    for (const FactoryRow& row : kRows)
        if (row.typeId == typeId) return row.make;
    return nullptr;
}

}  // namespace

bool IsKnownEventType(int typeId) { return Find(typeId) != nullptr; }

// Lists the ids in table order, one entry per row; the uniqueness check means the list has no
// repeats.
std::vector<int> KnownEventTypes() {
    std::vector<int> ids;
    for (const FactoryRow& row : kRows) ids.push_back(row.typeId);
    return ids;
}

// The plain Event after Quit means the caller always gets a non-null event to call read on. It
// carries no own fields of any subclass.
std::unique_ptr<Event> MakeEvent(int typeId) {
    if (Maker make = Find(typeId)) return make();
    GameExit::Quit(4, "a save file holds event type " + std::to_string(typeId) + ", which the game does not know");
    return std::make_unique<Event>();
}
