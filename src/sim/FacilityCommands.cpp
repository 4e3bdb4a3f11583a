#include "sim/FacilityCommands.h"

#include "sim/CommandsCommon.h"
#include "sim/EventMng.h"
#include "sim/FacilityEvents.h"
#include "sim/Reports.h"
#include "world/WorldRecords.h"

using namespace commands;

namespace {

constexpr int kBeingBuilt = 1;
constexpr int kWorking = 2;
constexpr int kClosed = 3;

// The facility goes under construction and its completion is scheduled.
template <class Completion>
void Found(int& state, const char* text, const char* message) {
    state = kBeingBuilt;
    Reports::Raise(2, text, "重要");
    EventMng::Get().Add<Completion>();
    EventMng::Get().AddMessage(message);
}

// Only a finished facility is opened or closed; the menus offer nothing
// else, and any other value would leave the state meaningless.
void SetState(int& state, int value) {
    if (value == kWorking || value == kClosed) state = value;
}

}  // namespace

void EstablishMilitaryAcademy::fire() {
    Found<ActEstablishMilitaryAcademy>(FacilityState::Get().academy, kAcademyFoundedText, "士官学校の創設に着手しました");
    PostOwnRemoval();
}

void EstablishMilitaryAcademy::describe(std::vector<DescribeLine>& lines) const {
    AddLine(lines, "士官学校の設立を始めます", NeutralColor());
}

void ChangeMilitaryAcademyState::fire() {
    SetState(FacilityState::Get().academy, state);
    PostOwnRemoval();
}

void ChangeMilitaryAcademyState::describe(std::vector<DescribeLine>& lines) const {
    if (state == kWorking) AddLine(lines, "士官学校を開校します", NeutralColor());
    if (state == kClosed) AddLine(lines, "士官学校を閉鎖します", NeutralColor());
}

void EstablishHugeTemple::fire() {
    Found<ActEstablishHugeTemple>(FacilityState::Get().temple, kTempleFoundedText, "巨大神殿の建設に着手しました");
    PostOwnRemoval();
}

void EstablishHugeTemple::describe(std::vector<DescribeLine>& lines) const {
    AddLine(lines, "巨大神殿の建設を始めます", NeutralColor());
}

void ChangeHugeTempleState::fire() {
    SetState(FacilityState::Get().temple, state);
    PostOwnRemoval();
}

void ChangeHugeTempleState::describe(std::vector<DescribeLine>& lines) const {
    if (state == kWorking) AddLine(lines, "巨大神殿を稼動します", NeutralColor());
    if (state == kClosed) AddLine(lines, "巨大神殿を閉鎖します", NeutralColor());
}
