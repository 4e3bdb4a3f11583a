// An unattended player. Passive, it closes every report, answers every
// choice, and lets time run. Giving orders, it also opens a random order
// menu every few game days and picks an entry it can afford, so that long
// runs exercise every command. It acts only through synthetic mouse and
// keyboard input, so its clicks take the same path as a person's; menus of
// people the main screen does not show are opened by their opening action
// at the mouse, as their list windows would.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Automation.h"
#include "app/Hands.h"
#include "ui/Input.h"
#include "platform/Random.h"

class Character;
class HaveScrollWindow;
class Object;
class SensiblePlayer;
class Window;

class Autoplayer {
public:
    // `seed` feeds the autoplayer's own generator, so its choices never
    // disturb the order of the game's draws.
    Autoplayer(std::uint64_t seed, AutoplayMode mode);
    ~Autoplayer();

    // The input of the next frame, chosen from what is on screen now.
    RawInput NextFrame();

    AutoplayMode mode() const { return mode_; }
    long answeredChoices() const { return answered_; }
    long closedReports() const { return closed_; }
    long openedMenus() const { return opened_; }
    long chosenOrders() const { return ordered_; }
    long openedPages() const { return hands_.openedPages(); }
    // The sensible player's own account; null in the other modes.
    const SensiblePlayer* sensible() const { return sensible_.get(); }

private:
    bool AnswerChoice(const Window& choice);
    bool ClickAnswer(const Window& choice, const Object* answer);
    // With the order menu open: an affordable entry, or away with the menu.
    void ChooseOrder(const Window& menu);
    // Opens the order menu of someone picked at random; false when the pick
    // found nobody to address.
    bool OpenRandomMenu();
    bool ClickOffice(int office);
    // While young and unmarried: opens the menu of a known lady the player
    // may court and order to meet, near his age when there is one (her office
    // on the main screen, or her page); false when there is none.
    bool VisitLady();
    // Opens the state page that lists the picked kind (an area's page for
    // the army, the central government's for researchers and scholars);
    // the next frames click someone there (WorkOnPage).
    // The page of the region (0 the capital, 1..3 the areas), or of one
    // drawn for the kind.
    bool OpenStatePage(int pick, int region = -1);
    HaveScrollWindow* OpenPage() const;
    // On an open page: picks a widget of the wanted kind, scrolls it into
    // view and clicks it; once done, closes the page. False when it did
    // nothing this frame.
    bool WorkOnPage(HaveScrollWindow& page);

    platform::Random random_;
    AutoplayMode mode_;
    Hands hands_;
    std::unique_ptr<SensiblePlayer> sensible_;
    std::uint32_t nextMenuDay_ = 0;
    bool menuShown_ = false;
    int pagePick_ = -1;
    // The widget picked on a page, known by what it shows (a person's id, its
    // label) rather than by address: a rebuilt page may place a new widget
    // where a freed one was, and which address the allocator hands out is
    // not the same from one build or machine to the next.
    struct PageTarget {
        int characterId = -1;
        std::string label;
    };
    std::optional<PageTarget> pageTarget_;
    int ladyId_ = -1;
    long answered_ = 0;
    long closed_ = 0;
    long opened_ = 0;
    long ordered_ = 0;
};
