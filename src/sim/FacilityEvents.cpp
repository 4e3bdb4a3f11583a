/*
 * Defines the two Facility records and the event that completes one. Each record pairs a member
 * pointer into the FacilityState singleton with the catalogue keys for its reports and lines, and
 * a function that queues its own completion event. State() resolves that pointer, so founding,
 * opening, closing and completing a facility all read and write the same shared int.
 * CompleteFacility::fire sets that int to working, raises the completion report and message, then
 * posts its own removal, so each completion runs once.
 */
#include "sim/FacilityEvents.h"

#include "sim/EventMng.h"
#include "sim/Reports.h"
#include "platform/Translate.h"
#include "world/WorldRecords.h"

// The long texts are marked with TrNoop, so here they stay keys.
const char* const kAcademyFoundedText =
    TrNoop("　あなたが元帥となって以来の悲願であった、士官学校の構想を取りまとめるに至った。これは士官候補生達に指揮官としての"
    "心得を指導する機関であるだけでなく、将軍の研究補佐官の育成を担い、図上演習のための魔法陣も備えるものである。多大な"
    "維持費を必要とするため経済成長率は低下するだろうが、それを補って余りある軍事力の向上が約束されている。士官学校の完成"
    "によって、魔王国との戦いは新しい段階に到達するだろう。");
const char* const kAcademyCompletedText =
    TrNoop("　三年間建設を続けてきた士官学校が、ついに完成した。多数の将軍、そして入学者達が今後はこの学校を中心に訓練と研究を"
    "行うことになる。兵卒の指揮は刷新され、士官の連携は強化され、将軍の戦術が改良されていくだろう。王国軍は今日この日より、"
    "新しい時代を迎えるのである。");
const char* const kTempleFoundedText =
    TrNoop("　魔王軍との戦いにおいて、魔法技術の発展が重要であることは明らかだった。しかし王国の魔法技術研究の仕組みは、旧態然と"
    "したものであった。魔法の素質を必要としない簡易魔法の発明以来、研究体制は改革されてこなかった。魔王軍の侵略意図が明ら"
    "かになった今こそ、技術の発展を促進しなければならない。巨大な神殿を建設し、莫大な魔力を集積することによって新魔法の発明"
    "の助けとするべきだろう。必要となる資材も資金も多く、経済には負担がかかるだろうが、王国の未来のためには必要不可欠なもの"
    "である。");
const char* const kTempleCompletedText =
    TrNoop("　巨大神殿の建設に着手してから三年が過ぎた。次世代の新魔法の母体となる神殿が完成した。魔法技術の研究速度は飛躍的に向上"
    "し、魔王軍との大規模な戦いに対する切り札となるだろう。");

// The completion lambdas capture nothing, so each converts to the plain function pointer that
// scheduleCompletion holds; each one queues the completion event type of its own facility.
const Facility kMilitaryAcademy{&FacilityState::academy,
                                kAcademyFoundedText,
                                TrNoop("士官学校の創設に着手しました"),
                                kAcademyCompletedText,
                                TrNoop("士官学校が完成しました"),
                                TrNoop("士官学校の設立を始めます"),
                                TrNoop("士官学校を開校します"),
                                TrNoop("士官学校を閉鎖します"),
                                [] { EventMng::Get().Add<ActEstablishMilitaryAcademy>(); }};
const Facility kHugeTemple{&FacilityState::temple,
                           kTempleFoundedText,
                           TrNoop("巨大神殿の建設に着手しました"),
                           kTempleCompletedText,
                           TrNoop("巨大神殿が完成しました"),
                           TrNoop("巨大神殿の建設を始めます"),
                           TrNoop("巨大神殿を稼動します"),
                           TrNoop("巨大神殿を閉鎖します"),
                           [] { EventMng::Get().Add<ActEstablishHugeTemple>(); }};

// Applies the member pointer to the live FacilityState singleton, so the returned reference is
// that singleton's field, and a write through it changes the shared state that every order and
// event sees.
int& Facility::State() const { return FacilityState::Get().*state; }

void CompleteFacility::fire() {
    // kFacilityWorking is set whatever the state was before, so a facility is open as soon as its
    // completion fires.
    facility_.State() = kFacilityWorking;
    Reports::Raise(2, Tr(facility_.completedText), Tr("重要"));
    EventMng::Get().AddMessage(Tr(facility_.completedMessage));
    PostOwnRemoval();
}
