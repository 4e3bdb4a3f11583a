// Actions that open the state, list, budget and system windows, and the two
// that drive the character-state controller. Each new window is appended on
// top of the window list at (100, 50) and filled at once. The person pages
// open with OpenCharacterStateEffect (ui/Screens.h), which every portrait
// carries.
#pragma once

#include "ui/Effect.h"
#include "ui/Screens.h"

class Character;
class Regiment;
class RegionOrgan;
class Window;

// Opens the page of an area, or of the central government for null.
void OpenAreaStatePage(RegionOrgan* area);

// Opens the regiment's page; nothing without a regiment.
class OpenRegimentStateEffect : public Effect {
public:
    explicit OpenRegimentStateEffect(Regiment* regiment = nullptr) : regiment(regiment) {}
    void Execute() override;
    Regiment* regiment;
};

class OpenDistributeBudgetWindowEffect : public Effect {
public:
    void Execute() override;
};

// Opens the system window, but only while no choice holds time.
class OpenSystemWindowEffect : public Effect {
public:
    void Execute() override;
};

class OpenRegimentListWindowEffect : public Effect {
public:
    void Execute() override;
};

class OpenFamilyListWindowEffect : public Effect {
public:
    void Execute() override;
};

// Makes the person page in its cell the controller's current page.
class SetCurrentCharacterState : public Effect {
public:
    explicit SetCurrentCharacterState(Window* page = nullptr) : page(page) {}
    void Execute() override;
    Window* page;
};

// Closes the window in its cell (the controller, for its close button) at
// the end of the frame.
class CloseCharacterStateWindowControler : public Effect {
public:
    explicit CloseCharacterStateWindowControler(Window* window = nullptr) : window(window) {}
    void Execute() override;
    Window* window;
};
