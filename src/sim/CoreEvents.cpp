/*
 * The standing events' bodies. The opening report posts its message and then removes itself. The
 * autosave decides by the calendar in its own tick. The other events pass the day's work to the
 * proposal, appointment and child-upbringing routines.
 */
#include "sim/CoreEvents.h"

#include "sim/AppointmentEvents.h"
#include "sim/ChildEvents.h"
#include "sim/EventMng.h"
#include "sim/ProposalEvents.h"
#include "sim/Reports.h"
#include "sim/SaveGame.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

void StartEvent::fire() {
    Reports::Raise(2,
                   Tr("　元帥就任おめでとうございます。これからあなたは軍事技術を高め、戦術を改良し、妖精王国との関係にも"
                   "留意しながら、適材適所を徹底させねばなりません。あなたの任務の第一は、国を守ることです。歴史に名を残す、"
                   "輝かしい名声を得ることを期待しております。このゲームはとても複雑な作りになっていますので、出来るだけ"
                   "ヘルプを読みながらプレイしてください。時間の進行と停止は、スペースキーで行います。"));
    EventMng::Get().AddMessage(Tr("元帥に就任しました"));
    PostOwnRemoval();
}

void AutoSaveEvent::tick() {
    const auto span = static_cast<std::uint32_t>(GameSetting::Get().autosaveSpan);
    const std::uint32_t day = WorldState::Get().day;
    // A span of 0 turns autosave off. With a span of 30, saves happen on days 30, 60 and 90, and
    // day 0 never saves.
    if (span != 0 && day != 0 && day % span == 0) fire();
}

void AutoSaveEvent::fire() { SaveGame(); }

void GlobalHappenCheckEvent::fire() { RunDailyProposalChecks(); }

void HappenAppointmentEvent::fire() { RunDailyAppointments(); }

void HappenCheckMarshalChildEvent::fire() {
    // Picked first, brought up after: coming of age moves the child out of
    // the list being walked.
    Character* picked = nullptr;
    for (const auto& child : WorldState::Get().children) {
        // Each child in list order gets a one-in-25 draw, and the first success ends the walk, so
        // children earlier in the list are picked more often.
        if (platform::Draw(24) == 0) {
            picked = child.get();
            break;
        }
    }
    if (picked) RunChildUpbringing(*picked);
}
