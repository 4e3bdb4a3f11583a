// The priced order entry: one line of an order menu or one answer of a
// choice pop-up. Its registration actions build its commands when it is
// built and lend them to it, so that it can describe them in its tooltip
// and price them in influence (発言力); a click is refused while the player
// cannot pay.
//
// Ownership: a command belongs to the registration action that built it
// until a click hands it to the event manager; the entry only borrows it.
// An entry that is never chosen is destroyed with its actions, and they
// delete their commands.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sim/Event.h"
#include "ui/Effect.h"
#include "ui/Object.h"

// The price of commands costing `sumOfCosts` in all, asked of a person of
// the given affinity: sum / ((affinity - 50 + 100) / 100), truncated. 50
// leaves it unchanged, 100 divides it by 1.5, 0 doubles it.
int OrderPrice(int sumOfCosts, int affinity);

class CommandOrderObj : public Object {
public:
    CommandOrderObj();

    void Draw(double wx, double wy, double ww, double wh) override;
    void DrawAlt(double wx, double wy, double ww, double wh) override;
    // The label highlighted, and beside the entry a box with the commands'
    // description lines and the price, red while it cannot be paid.
    void DrawHover(double wx, double wy, double ww, double wh) override;
    void FitWidth() override;
    // The price in influence.
    int GetValue() const override;
    // Runs the actions only when the player's influence covers the price.
    void OnLeftClick() override;

    // A registration action lends the command it built.
    void AddCommand(Event* command) { commands_.push_back(command); }
    const std::vector<Event*>& Commands() const { return commands_; }
    // The tooltip's lines: every command's description, in order, then
    // "必要発言力 " with the price (its colour is chosen when drawn).
    std::vector<DescribeLine> TooltipLines() const;
    // Whether the player can pay the price now.
    bool Affordable() const;

    int affinity = 50;

private:
    std::vector<Event*> commands_;
    // Once chosen, the commands belong to the event manager and may fire and
    // be deleted before the entry goes: from then on the entry answers with
    // what it showed when it was clicked.
    std::optional<int> chosenPrice_;
    std::vector<DescribeLine> chosenLines_;
};

// Base of the registration actions. Prepare builds the action's command,
// holds it and lends it to the entry; Execute registers it (EventMng::
// Register: the queue and the command's own registration marks) and lets go
// of it (a second Execute does nothing).
class CommandOrderEffect : public Effect {
public:
    void Execute() override;
    void Prepare(Object* entry) override;
    Event* PreparedCommand() override { return held_.get(); }

protected:
    // The command of this action with its setters called.
    virtual std::unique_ptr<Event> BuildCommand() = 0;

private:
    std::unique_ptr<Event> held_;
};

// A registration action for a command that was built beforehand (the
// answers of a raised choice).
class RegistPreparedCommand : public CommandOrderEffect {
public:
    explicit RegistPreparedCommand(std::unique_ptr<Event> command) : command_(std::move(command)) {}

protected:
    std::unique_ptr<Event> BuildCommand() override { return std::move(command_); }

private:
    std::unique_ptr<Event> command_;
};

// Pays the price of the entry it is bound to.
class UseFloorPoint : public Effect {
public:
    void Bind(Object* entry) override { this->entry = entry; }
    void Execute() override;
    Object* entry = nullptr;
};

// Where an entry's tooltip box (boxW x boxH) goes, given its window and the
// entry's right edge and top on the screen: right of the whole window, never
// over the window's own entries; left of it when the screen ends; below or
// above it when neither side has room; always on the screen.
struct TooltipBox {
    int left = 0, top = 0;
};
TooltipBox OrderTooltipPlace(int windowLeft, int windowTop, int windowWidth, int windowHeight, int entryRight,
                             int entryTop, int boxW, int boxH);
