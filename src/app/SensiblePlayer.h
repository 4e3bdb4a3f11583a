// The careful player of --autoplay=sensible: a measuring instrument for the
// game's balance, not a cheat. It plays with the autoplayer's hands (the
// same synthetic clicks as a person's) and judges by what the screen shows:
// the regiment list's positions and loss rates, the figures of the main
// screen (treasury, influence), the entries an order menu offers and the
// texts of a choice. Where it reads a world record, that value is one the
// screen shows at that moment, and the code says where.
//
// Every other game day it looks over the war and makes at most one plan:
// open a menu (through an office, the regiment list or an area's page) and
// choose one entry by its label. Its rules, in the order it tries them, are
// written down in the README's developer section.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/Random.h"

class Character;
class Hands;
class Object;
class Regiment;
class Window;

class SensiblePlayer {
public:
    SensiblePlayer(Hands& hands, std::uint64_t seed);

    // The answer to a choice, judged by its body and answer texts; one of
    // `answers` (the priced entries, those the player can pay first).
    const Object* Answer(const Window& choice, const std::vector<const Object*>& answers);
    // With an order menu open: the entry the plan came for, or away with the
    // menu when it does not offer it.
    void OnMenu(const Window& menu);
    // With no pop-up waiting: carries the plan on, or looks over the war
    // when a check is due. True when it clicked this frame.
    bool Act();

    // What it did: orders by label, answers by label, plans that came to
    // nothing.
    void PrintSummary(std::ostream& out) const;

    // One rule of the answer to a choice, for tests: the score of an answer
    // text under a body text (higher is better).
    static int ScoreAnswer(const std::string& body, const std::string& answer);

private:
    enum class Via { kNone, kOffice, kRegimentList, kRegionPage };
    struct Plan {
        Via via = Via::kNone;
        Character* const* slot = nullptr;      // kOffice
        int regimentId = -1;                   // kRegimentList
        int personId = -1;                     // kRegionPage
        int region = 0;                        // kRegionPage
        // The entry to choose: the first label that holds every part of one
        // of these, tried in order.
        std::vector<std::vector<std::string>> wanted;
        const char* rule = "";
        int stage = 0;  // 0 to open, 1 container open, 2 target clicked
        int frames = 0;
    };

    bool MakePlan();
    bool PlanRotation();
    bool PlanStance();
    bool PlanForming();
    bool PlanDoctrine();
    bool PlanBudget();
    bool PlanPromotion();
    bool PlanMeeting();
    bool PlanResearch();
    bool PlanCourtship();
    bool Due(const std::string& rule, int days);
    bool Open();
    // On the open list or page: scrolls the target into view and clicks it,
    // or closes the container when the plan is done. True when it acted.
    bool WorkOnContainer(Window& container);

    Hands& hands_;
    platform::Random random_;
    Plan plan_;
    std::uint32_t nextCheckDay_ = 0;
    std::map<std::string, std::uint32_t> lastDone_;
    std::map<std::string, long> orders_;
    std::map<std::string, long> answers_;
    void GiveUp() { ++abandoned_[plan_.rule]; }
    std::map<std::string, long> abandoned_;
    // Ladies he looked for on their page and did not find there.
    std::set<int> unfound_;
};
