// Commands about an area's regiments and its doctrine.
#pragma once

#include "sim/CommandOrderEvent.h"

// Orders every waiting regiment of the area between rear and front: one
// ReplaceRegiment for each regiment on the given side without a move
// scheduled.
class AllRegimentMoveCommand : public CommandOrderEvent {
public:
    void setArea(RegionOrgan* value) override { area = value; }
    void fire() override;
    RegionOrgan* area = nullptr;

protected:
    explicit AllRegimentMoveCommand(int fromRear) : fromRear_(fromRear) { cost_ = 10; }

private:
    int fromRear_;
};

// The rear regiments go to the front.
class AllRegimentAdvance : public AllRegimentMoveCommand {
public:
    AllRegimentAdvance();
    void describe(std::vector<DescribeLine>& lines) const override;
};

// The front regiments go to the rear.
class AllRegimentDefence : public AllRegimentMoveCommand {
public:
    AllRegimentDefence();
    void describe(std::vector<DescribeLine>& lines) const override;
};

// A regiment marches to another area and arrives on the 30th day.
class MoveRegiment : public CommandOrderEvent {
public:
    MoveRegiment() {
        Setup(47, 29, 3);
        cost_ = 10;
    }
    void setRegiment(Regiment* value) override { regiment = value; }
    void setArea(RegionOrgan* value) override { destination = value; }
    // Marks the regiment as moving.
    void registered() override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void writeMore(BinaryWriter& out) const override;
    void readMore(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;
    Regiment* regiment = nullptr;
    RegionOrgan* destination = nullptr;
};

// A new regiment of a class is formed in the area on the 181st day.
class CreateNewRegiment : public CommandOrderEvent {
public:
    CreateNewRegiment() {
        Setup(26, 180, 3);
        cost_ = 20;
    }
    void setArea(RegionOrgan* value) override { area = value; }
    void setRegimentClass(int value) override { regimentClass = value; }
    // Marks the area's new regiment as pending.
    void registered() override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void writeMore(BinaryWriter& out) const override;
    void readMore(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;
    RegionOrgan* area = nullptr;
    int regimentClass = 0;
};

// A regiment is broken up; its officers leave it.
class BreakRegiment : public CommandOrderEvent {
public:
    BreakRegiment() {
        Setup(46, 0, 6);
        cost_ = 10;
    }
    void setRegiment(Regiment* value) override { regiment = value; }
    void setArea(RegionOrgan* value) override { area = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Regiment* regiment = nullptr;
    RegionOrgan* area = nullptr;
};

// The area adopts a doctrine (0 abandons it).
class ChangeOrganDoctrine : public CommandOrderEvent {
public:
    ChangeOrganDoctrine() {
        Setup(25, 0, 6);
        cost_ = 30;
    }
    void setArea(RegionOrgan* value) override { area = value; }
    void setDoctrine(int value) override { doctrine = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void writeMore(BinaryWriter& out) const override;
    void readMore(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;
    RegionOrgan* area = nullptr;
    int doctrine = 0;
};
