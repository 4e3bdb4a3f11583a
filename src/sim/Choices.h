// A choice the simulation puts to the player: what the pop-up shows and what
// each answer does. The events build it; the screen (see GameUi) shows it as
// a choice pop-up whose entries run the actions in order. While the game's
// screen is not up (and with the recording screen of tests and tools),
// raised choices wait unanswered in the game's pending list: nothing is
// registered, and time is not held, so the game runs on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sim/Event.h"

class Character;

struct ChoiceAction {
    enum Kind {
        kRegister,  // register `command` (EventMng::Register), as a menu's entry would
        kClose,     // close this choice (CloseSelectOrderWindowEffect)
    };
    Kind kind = kClose;
    std::unique_ptr<Event> command;  // built when the choice is raised; null for kClose
};

struct ChoiceOption {
    std::string label;
    std::vector<ChoiceAction> actions;  // run in this order when chosen

    // Price in influence: the sum of the commands' costs.
    int Cost() const;
};

struct ChoiceRequest {
    std::string title;           // "提案" or "要求"
    std::string body;
    int widthType = 1;           // 0 → 150, 1 → 250, 2 → 350 pixels
    std::vector<Character*> portraits;
    std::vector<ChoiceOption> options;  // the first is drawn lowest
};

class Choices {
public:
    static void Raise(std::unique_ptr<ChoiceRequest> request);
    // The game in play's choices waiting for the screen, oldest first.
    static std::vector<std::unique_ptr<ChoiceRequest>>& Pending();
    // Carries out an answer: its commands are registered in order.
    // The request's commands of that option are used up.
    static void Answer(ChoiceRequest& request, size_t option);
    // Forgets every pending choice.
    static void Clear() { Pending().clear(); }
};
