// The world as JSON: every record that exists, for tests, benchmarks and bug
// reports. Keys are a contract: add, never rename or remove.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

struct DumpContext {
    long frame = 0;
    std::uint64_t seed = 0;
};

nlohmann::json DumpWorld(const DumpContext& context);
// Writes the dump; false with a message when the file cannot be written.
bool WriteWorldDump(const std::string& path, const DumpContext& context, std::string& error);
