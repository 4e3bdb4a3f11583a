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
    static constexpr int kTypeId = 96;
    AllRegimentAdvance();
    void describe(std::vector<DescribeLine>& lines) const override;
};

// The front regiments go to the rear.
class AllRegimentDefence : public AllRegimentMoveCommand {
public:
    static constexpr int kTypeId = 97;
    AllRegimentDefence();
    void describe(std::vector<DescribeLine>& lines) const override;
};

// A regiment marches to another area and arrives on the 30th day.
class MoveRegiment : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 47;
    MoveRegiment() {
        Setup(kTypeId, 29, 3);
        cost_ = 10;
    }
    void setRegiment(Regiment* value) override { regiment = value; }
    void setArea(RegionOrgan* value) override { destination = value; }
    // Marks the regiment as moving.
    void registered() override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void moreFields(FieldVisitor& v) override;
    Regiment* regiment = nullptr;
    RegionOrgan* destination = nullptr;
};

// A new regiment of a class is formed in the area on the 181st day.
class CreateNewRegiment : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 26;
    CreateNewRegiment() {
        Setup(kTypeId, 180, 3);
        cost_ = 20;
    }
    void setArea(RegionOrgan* value) override { area = value; }
    void setRegimentClass(int value) override { regimentClass = value; }
    // Marks the area's new regiment as pending.
    void registered() override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void moreFields(FieldVisitor& v) override;
    RegionOrgan* area = nullptr;
    int regimentClass = 0;
};

// A regiment is broken up; its officers leave it.
class BreakRegiment : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 46;
    BreakRegiment() {
        Setup(kTypeId, 0, 6);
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
    static constexpr int kTypeId = 25;
    ChangeOrganDoctrine() {
        Setup(kTypeId, 0, 6);
        cost_ = 30;
    }
    void setArea(RegionOrgan* value) override { area = value; }
    void setDoctrine(int value) override { doctrine = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void moreFields(FieldVisitor& v) override;
    RegionOrgan* area = nullptr;
    int doctrine = 0;
};
