// A report the simulation gives the player: what the report pop-up shows.
// Events build it; the screens show it. Until a screen handler is
// installed (tests, tools), reports are counted and dropped.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Character;

struct ReportRequest {
    std::string title = "報告";
    std::string body;
    int widthType = 0;  // 0 → 150, 1 → 250, 2 → 350 pixels
    std::vector<Character*> portraits;
};

class Reports {
public:
    using Handler = void (*)(const ReportRequest&);
    static void SetHandler(Handler handler);

    static void Raise(const ReportRequest& request);
    // Shorthand for a report without portraits.
    static void Raise(int widthType, const std::string& body, const std::string& title = "報告");
    // Reports raised since the count was last reset (tests read it).
    static long RaisedCount();
    static const ReportRequest& Last();
    static void ResetCount();
};
