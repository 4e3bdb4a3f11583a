// A report the simulation gives the player: what the report pop-up shows.
// Events build it; the screen shows it (see GameUi).
#pragma once

#include <string>
#include <vector>

#include "platform/Translate.h"

class Character;

struct ReportRequest {
    std::string title = Tr("報告");
    std::string body;
    int widthType = 0;  // 0 → 150, 1 → 250, 2 → 350 pixels
    std::vector<Character*> portraits;
};

class Reports {
public:
    static void Raise(const ReportRequest& request);
    // Shorthand for a report without portraits.
    static void Raise(int widthType, const std::string& body, const std::string& title = Tr("報告"));
};
