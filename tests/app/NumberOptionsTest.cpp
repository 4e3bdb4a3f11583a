// The command line's numbers: a value the option cannot take is refused
// with a message saying what it expects, never wrapped or cut into another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Automation.h"
#include "support/CommandLine.h"
#include "world/GameSetting.h"

namespace {

// Each case parses one option with one value. A refusal must carry the fragment that names the
// option and the range it expects; an acceptance must simply succeed. The limits sit at each
// type's edge: 18446744073709551615 passes for --seed and one more is refused, while 4294967295
// passes for --until-day and 4294967296 is refused. Hex, a leading plus, trailing blanks,
// exponents and decimals are refused rather than partly read. The version setting accepts -7 but
// refuses 2147483648, one past the signed 32-bit maximum.
TEST(NumberOptions, OutOfRangeOrNotWholeValuesAreRefusedWithWhatIsExpected) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;  // in the message; nullptr: accepted
    };
    const Case cases[] = {
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
        {{"--seed", "18446744073709551616"}, "got '18446744073709551616'"},
        {{"--seed", "0x10"}, "--seed: expected a whole number"},
        {{"--seed", "+5"}, "--seed: expected a whole number"},
        {{"--seed", "7 "}, "--seed: expected a whole number"},
        {{"--frames", "1e3"}, "--frames: expected a whole number of frames from 0 to"},
        {{"--frames", "1.5"}, "--frames: expected a whole number of frames"},
        {{"--frames", "-3"}, "--frames: expected a whole number of frames"},
        {{"--frames", "99999999999999999999"}, "--frames: expected a whole number of frames"},
        {{"--until-day", "4294967296"}, "--until-day: expected a day counter from 0 to 4294967295"},
        {{"--load", "6"}, "--load: expected a save slot from 1 to 5, got '6'"},
        {{"--load", "1.0"}, "--load: expected a save slot"},
        {{"--screenshot", "a.png@1e3"}, "--screenshot: expected FILE@FRAME with a whole number of frames"},
        {{"--setting", "king_temperament=4"}, "king_temperament: expected a temperament from 0 to 3"},
        {{"--setting", "version=2147483648"}, "version: expected a whole number"},
        {{"--setting", "game_speed=0x0c"}, "is not one of the game's choices"},
        {{"--seed", "18446744073709551615"}, nullptr},
        {{"--seed", "0"}, nullptr},
        {{"--frames", "0"}, nullptr},
        {{"--until-day", "4294967295"}, nullptr},
        {{"--load", "5"}, nullptr},
        {{"--screenshot", "a@b.png@12"}, nullptr},
        {{"--setting", "king_temperament=3"}, nullptr},
        {{"--setting", "version=-7"}, nullptr},
    };
    for (const Case& k : cases) {
        Options options;
        std::string message;
        const bool ok = ParseCommandLine(k.args, options, message);
        // Every case has exactly two words, which together label the failure.
        const std::string line = k.args[0] + " " + k.args[1];
        // A null expected fragment marks a value that must be accepted.
        if (!k.expected) {
            EXPECT_TRUE(ok) << line << ": " << message;
            continue;
        }
        EXPECT_FALSE(ok) << line;
        EXPECT_NE(message.find(k.expected), std::string::npos) << line << ": " << message;
    }

    // The accepted values arrive as written.
    Options options;
    std::string message;
    // Several options in one parse, checking that each value arrives unchanged in Options.
    const std::vector<std::string> args{"--seed",        "18446744073709551615", "--frames", "1000",
                                        "--until-day",   "4294967295",           "--screenshot", "a@b.png@12"};
    ASSERT_TRUE(ParseCommandLine(args, options, message)) << message;
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.frames, 1000);
    EXPECT_EQ(options.untilDay, 4294967295L);
    ASSERT_EQ(options.screenshots.size(), 1u);
    EXPECT_EQ(options.screenshots[0].path, "a@b.png");
    EXPECT_EQ(options.screenshots[0].frame, 12);
    // Checking a setting leaves the game's own as it was.
    EXPECT_EQ(GameSetting::Get().kingTemperament, GameSetting().kingTemperament);
}

}  // namespace
