// Commands about research, plain messages and the windows.
#pragma once

#include <string>

#include "sim/CommandOrderEvent.h"

// A researcher's research subject.
class ChangeResearchCategory : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 30;
    ChangeResearchCategory() {
        Setup(kTypeId, 0, 6);
        cost_ = 20;
    }
    void setCharacter(Character* c) override { researcher = c; }
    void setResearchCategory(int value) override { category = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* researcher = nullptr;
    int category = 0;
};

// Starts a doctrine's research with its researcher. A plain event, not a
// priced command: answering the proposal costs nothing.
class SetResearchDoctrineEvent : public Event {
public:
    static constexpr int kTypeId = 23;
    SetResearchDoctrineEvent() { Setup(kTypeId, 0, 6); }
    void setDoctrine(int value) override { doctrine = value; }
    void setCharacter(Character* c) override { researcher = c; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    int doctrine = 0;
    Character* researcher = nullptr;
};

// Carries a text to the order's description and does nothing else.
class AnyMessageEvent : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 102;
    AnyMessageEvent() { Setup(kTypeId, 0, 6); }
    void setMessage(const std::string& text) override { message = text; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    std::string message;
};

// Rebuilds the window that opened an order: for an area (its region id as
// the value) or plainly (value 0). The window may be gone by the time the
// order fires, so it is kept only as a key that the screen (GameUi) follows
// only while the window is still open.
class WindowInit : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 38;
    WindowInit() { Setup(kTypeId, 0, 6); }
    void setWindow(Window* w) override;
    // The area as its region id; null gives 0.
    void setArea(RegionOrgan* area) override;
    void fire() override;
    // The open window the order names, or null when it has been closed.
    Window* LiveWindow() const;
    int value = 0;

private:
    const Window* key_ = nullptr;
    std::string className_;
};

// Asks every window to rebuild at the end of the frame.
class WindowRefleshEvent : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 48;
    WindowRefleshEvent() { Setup(kTypeId, 0, 6); }
    void fire() override;
};
