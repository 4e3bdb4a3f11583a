// Commands about posts and ranks: the area's two commanders, generals
// without post, promotion, transfers and the research director.
//
// An order names the people it was built for. Choices can wait for days
// before they are answered, so each command checks, as it fires, that those
// people still hold the posts it acts on, and otherwise does nothing.
#pragma once

#include "sim/CommandOrderEvent.h"

// The area commander and the front commander change places.
class ChangeCaptainFront : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 37;
    ChangeCaptainFront() {
        Setup(kTypeId, 0, 6);
        cost_ = 30;
    }
    void setArea(RegionOrgan* value) override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    RegionOrgan* area = nullptr;
    Character* areaCommander = nullptr;   // as the order was built
    Character* frontCommander = nullptr;  // as the order was built
};

// The area's front commander is demoted and replaced.
class DischargeFrontGeneral : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 106;
    DischargeFrontGeneral() { Setup(kTypeId, 0, 6); }
    void setArea(RegionOrgan* value) override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    RegionOrgan* area = nullptr;
    Character* frontCommander = nullptr;  // as the order was built
};

// A general without post takes the area commander's (slot 3) or the front
// commander's (slot 4) post; the holder is left without one.
class ChangeNormalGeneral : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 39;
    ChangeNormalGeneral() {
        Setup(kTypeId, 0, 6);
        cost_ = 30;
    }
    void setArea(RegionOrgan* value) override;
    void setCharacter(Character* c) override { general = c; }
    // The post of the slot: 3 area commander, 4 front commander.
    void setPostSlot(int post) override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    RegionOrgan* area = nullptr;
    Character* general = nullptr;
    int slot = 0;
    Character* holder = nullptr;  // the slot's holder as the order was built

private:
    void CaptureHolder();
};

// A general without post moves to another area.
class ChangeGeneralRegion : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 95;
    ChangeGeneralRegion() {
        Setup(kTypeId, 0, 6);
        cost_ = 20;
    }
    void setCharacter(Character* c) override { general = c; }
    void setArea(RegionOrgan* value) override { destination = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* general = nullptr;
    RegionOrgan* destination = nullptr;
};

// The kingdom regiment a colonel in play still leads; null for anyone else,
// a colonel whose regiment was disbanded among them. Only such a colonel can
// be promoted: there must be a regiment whose officers move up behind him.
Regiment* PromotableColonelsRegiment(const Character* officer);

// A regiment's colonel becomes a general; the regiment's officers move up
// one rank each and a new captain joins.
class ChangeMilitary : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 42;
    ChangeMilitary() {
        Setup(kTypeId, 0, 6);
        cost_ = 20;
    }
    void setCharacter(Character* c) override { officer = c; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* officer = nullptr;
};

// Allows (flag 1) or forbids an officer's transfer between regiments.
class ChangeReplaceFlag : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 45;
    ChangeReplaceFlag() {
        Setup(kTypeId, 0, 6);
        cost_ = 10;
    }
    void setCharacter(Character* c) override { officer = c; }
    void setFlag(bool value) override { allowed = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* officer = nullptr;
    bool allowed = false;
};

// A researcher becomes research director; the old director takes over his
// research subject.
class ChangeDirector : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 62;
    ChangeDirector() {
        Setup(kTypeId, 0, 6);
        cost_ = 30;
    }
    void setCharacter(Character* c) override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* researcher = nullptr;
    Character* director = nullptr;  // the present director as the order was built
};

// The prime minister is retired from the game.
class DismissMinister : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 94;
    DismissMinister() { Setup(kTypeId, 0, 6); }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
};
