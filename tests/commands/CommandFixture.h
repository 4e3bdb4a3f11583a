// A realm for the command tests: the scratch data of the realm tests, named
// people placed by hand, regiments with their officers, and the day driver.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sim/CommandEvents.h"
#include "sim/EventMng.h"
#include "sim/Reports.h"
#include "platform/Random.h"
#include "world/RealmFixture.h"

namespace command_test {

// The type ids of the event classes, in the order given.
template <class... Events>
std::vector<int> TypeIds() {
    return {Events::kTypeId...};
}

class CommandTest : public realm_test::RealmTest {
protected:

    // A person with a full name and a given name that tell who it is.
    static Character& Person(std::unique_ptr<CharacterClass> role, const std::string& name, int region = 0) {
        Character& c = Add(std::move(role), region);
        c.givenName = name;
        c.fullName = "姓 " + name;
        return c;
    }
    static std::unique_ptr<CharacterClass> WithPost(std::unique_ptr<CharacterClass> role, int post) {
        role->post = post;
        return role;
    }

    // An officer of the rank who joins the regiment (in its list and role).
    static Character& Officer(Regiment& regiment, int rank, int region, const std::string& name) {
        Character& c = Person(std::make_unique<Military>(rank), name, region);
        c.role->AssignRegiment(regiment.id);
        regiment.officers.push_back(c.id);
        return c;
    }

    // Builds a command, sets it up and hands it to the incoming queue.
    template <class T, class F>
    static T* Register(F&& setUp) {
        auto command = std::make_unique<T>();
        setUp(*command);
        T* raw = command.get();
        EventMng::Get().Add(std::move(command));
        return raw;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) EventMng::Get().RunFrame();
    }
    // Runs whole days at the default speed of 12 frames.
    static void Days(int n) { Frames(12 * n); }

    // The days on which a message with this text was logged.
    static std::vector<std::uint32_t> MessageDays(const std::string& text) {
        std::vector<std::uint32_t> days;
        for (const MessageEntry& m : EventMng::Get().messages)
            if (m.text == text) days.push_back(m.day);
        return days;
    }
};

// A seed at which the game's first draw in 0..n gives `value`.
inline std::uint64_t SeedForFirstDraw(int n, int value) {
    for (std::uint64_t seed = 1;; ++seed)
        if (platform::Random(seed).Draw(n) == value) return seed;
}

}  // namespace command_test
