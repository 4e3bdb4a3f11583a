// The eight endings of a game: what each one shows (paragraphs and rows of
// portraits, revealed one after another) and the choices and figures they
// need. The ending screen turns a request into widgets; the events here
// only decide which ending comes and what it says.
#pragma once

#include <string>
#include <vector>

class Character;

enum EndingKind : int {
    kEndingConquest = 0,
    kEndingTreaty = 1,
    kEndingFall = 2,
    kEndingUsurpation = 3,
    kEndingImpeachment = 4,
    kEndingDismissal = 5,
    kEndingRetirement = 6,
    kEndingElopement = 7,
};

// One item of an ending screen: a paragraph, or (with portraits) a row of
// portraits. Items are shown from reveal index 1 on, 120 frames apart.
struct EndingItem {
    std::string text;
    std::vector<Character*> portraits;
    int reveal = 0;
};

struct EndingRequest {
    int kind = -1;
    std::vector<EndingItem> items;
};

// The ending a game reached (kind -1 while none) and what it showed.
struct EndingRecord {
    int reached = -1;
    EndingRequest last;
};

class Endings {
public:
    // Records the ending as the one reached and hands it to the screen
    // (see GameUi).
    static void Show(const EndingRequest& request);
    // The ending reached in this game, -1 while none; Reset for a new game.
    static int Reached();
    static const EndingRequest& Last();
    static void Reset();
};

// Which ending the yearly check finds, -1 for none (conditions in order).
int EndingDue();
// The ending's screen; the elopement needs the partner.
EndingRequest BuildEnding(int kind, Character* partner = nullptr);
// Who takes over as 元帥 at retirement: a child of the player who is a
// general good enough for the state of the war, else the best area
// commander; null when there is none.
Character* ChooseSuccessor(double territory);
// The retirement score by difficulty.
long long RetirementScore(double territory, double friendliness, long long development, int difficulty);
