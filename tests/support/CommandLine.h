// Parsing a command line as main() does, from a list of words.
#pragma once

#include <string>
#include <vector>

#include "app/Automation.h"

inline bool ParseCommandLine(std::vector<std::string> args, Options& options, std::string& message) {
    args.insert(args.begin(), "vantor-keep");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    bool help = false;
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options, message, help);
}
