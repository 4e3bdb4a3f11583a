// What the world records tell the simulation above them: a report for the
// player, a line for the message log, a refresh of the windows, whether the
// game is on screen, and the end of a doctrine's research whose researcher
// has left. The simulation's game state answers for its world; a world
// without one stops the program with a message naming what is missing.
#pragma once

#include <string>
#include <vector>

class Character;

class WorldNotices {
public:
    virtual ~WorldNotices() = default;

    // A report pop-up (width type 1, titled 報告) about these people.
    virtual void Report(const std::string& text, const std::vector<Character*>& people) = 0;
    // A line of the message log, stamped with the current day.
    virtual void Message(const std::string& text) = 0;
    // Asks every window to refresh at the end of the frame.
    virtual void RefreshWindows() = 0;
    // True while the in-game scene is current.
    virtual bool InGameScene() const = 0;
    // Schedules the cancelling of the doctrine under research.
    virtual void CancelDoctrineResearch() = 0;

    // The one answering for the current world.
    static WorldNotices& Get();
};
