// A known start for the tests of the economy and the war: the realm test's
// data folder and reset records, reports captured, helpers that place
// officers and Demon regiments by hand, and probes that replay the game's
// draws so a test can know them in advance.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sim/EventMng.h"
#include "sim/Reports.h"
#include "platform/Random.h"
#include "support/Draws.h"
#include "world/RealmFixture.h"
#include "world/WorldRecords.h"

namespace front_test {

using test_draws::Raised;
using test_draws::Seed;
using test_draws::SeedFor;
using test_draws::SeedWhere;

// True when the game's generator stands where `probe` stands: both made the
// same draws.
inline bool SameDraws(const platform::Random& probe) {
    platform::Random game = platform::GameRandom();
    platform::Random mirror = probe;
    return game.Next() == mirror.Next();
}

class FrontTest : public realm_test::RealmTest {
protected:
    void SetUp() override {
        RealmTest::SetUp();
        Raised::All().clear();
        // The intelligence check fails (and still draws) unless a test pays.
        FinanceState::Get().shares[6] = 0;
    }
    // A kingdom officer of the rank, serving in the regiment (null: none).
    static Character& Officer(int rank, Regiment* regiment, int region = kRegionEast, int command = 5) {
        Character& c = Add(std::make_unique<Military>(rank), region);
        c.command = command;
        c.stamina = 5;
        c.fullName = "士官" + std::to_string(c.id);
        if (regiment) {
            c.role->AssignRegiment(regiment->id);
            regiment->officers.push_back(c.id);
            regiment->RefreshCommander();
        }
        return c;
    }

    // A general holding a post of the area (3 area commander, 4 front
    // commander) or none.
    static Character& General(RegionOrgan& area, int post, int command = 5) {
        Character& c = Officer(kRankGeneral, nullptr, area.RegionId(), command);
        c.role->post = post;
        area.SetHolder(post, &c);
        return c;
    }

    // A Demon regiment of the front facing the area, with a commander of
    // command 5 and full command.
    static Regiment& DemonRegiment(RegionOrgan& area, int rear = kRegimentFront, int row = 28) {
        auto r = std::make_unique<Regiment>();
        r->ApplySpecRow(row);
        r->rear = rear;
        r->commandControl = 10000;
        Character& officer = Add(std::make_unique<Monster>(kPostDemonOfficerLow), 0, &WorldState::Get().demons);
        officer.command = officer.stamina = 5;
        r->commander = &officer;
        RegimentList& front = DevilKingdomState::Get().Front(area.RegionId());
        front.push_back(std::move(r));
        return *front.back();
    }

    // A kingdom regiment of the class put in the area by hand, without a
    // spec row (its values are the test's).
    static Regiment& PlainRegiment(RegionOrgan& area, int regimentClass, int rear = kRegimentFront) {
        auto r = std::make_unique<Regiment>();
        r->regimentClass = regimentClass;
        r->name = "第" + std::to_string(r->id) + "連隊";
        r->rear = rear;
        return *area.AddRegiment(std::move(r));
    }

    // Events of a type waiting in the incoming queue, in order.
    static std::vector<Event*> Incoming(int typeId) {
        std::vector<Event*> found;
        for (const auto& e : EventMng::Get().incoming)
            if (e->typeId == typeId) found.push_back(e.get());
        return found;
    }
};

}  // namespace front_test
