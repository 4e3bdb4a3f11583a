// What the framework needs from the scenes and screens built on it: the
// scene of an id, for the scene manager to enter, and a person's page, which
// every portrait opens. The game installs its own before the scene manager
// is first used; asking before stops the program with a message naming
// what is missing.
#pragma once

#include <memory>

#include "ui/Effect.h"

class Character;
class SceneClass;

class Screens {
public:
    virtual ~Screens() = default;

    // The scene of id 0..5; null for any other.
    virtual std::unique_ptr<SceneClass> MakeScene(int id) = 0;
    // Opens c's page (or shows it, when it is open already).
    virtual void OpenPersonPage(Character* c) = 0;

    static Screens& Get();
    // Makes `screens` (not owned) the one asked from now on.
    static void Install(Screens* screens);
};

// Opens a person page for each of its two cells that names a person: the
// holder of an office now (officeSlot) and a given person (character).
class OpenCharacterStateEffect : public Effect {
public:
    void Execute() override;
    Character* const* officeSlot = nullptr;
    Character* character = nullptr;
};
