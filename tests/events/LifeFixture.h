// A known start for the tests of the people's events: the realm test's data
// folder and reset records, reports captured as requests, and helpers that
// place people by hand and steer the game's next draws.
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

namespace life_test {

using test_draws::DrewExactly;
using test_draws::Raised;
using test_draws::Seed;
using test_draws::SeedFor;
using test_draws::SeedWhere;

class LifeTest : public realm_test::RealmTest {
protected:
    void SetUp() override {
        RealmTest::SetUp();
        Raised::All().clear();
        // The intelligence check fails unless a test pays for it.
        FinanceState::Get().shares[6] = 0;
    }
    // The daily intelligence spending beats every draw.
    static void IntelligenceAlwaysSucceeds() {
        FinanceState::Get().shares[6] = 100;
        FinanceState::Get().annualBudget = 360.0 * 1000.0;
    }

    static Character& Person(std::unique_ptr<CharacterClass> role, int age, int region = kRegionCapital,
                             int sex = kSexMale) {
        Character& c = Add(std::move(role), region);
        c.sex = sex;
        c.age = age;
        c.stamina = 5;
        c.fullName = "P" + std::to_string(c.id);
        return c;
    }
    static Character& Politician(int age, int region = kRegionCapital, int sex = kSexMale) {
        return Person(std::make_unique<::Politician>(), age, region, sex);
    }

    // Events created since the last call, taken from the incoming queue.
    static EventList TakeCreated() {
        EventList created = std::move(EventMng::Get().incoming);
        EventMng::Get().incoming.clear();
        return created;
    }
};

}  // namespace life_test
