// The role of a person: what the person is (role kind) and which post the
// person holds. Every Character owns exactly one role object.
#pragma once

#include <memory>
#include <string>

class FieldVisitor;
class Regiment;

// Role kinds, the numbers written in save files.
enum RoleKind : int {
    kRoleKing = 0,
    kRolePolitician = 1,
    kRoleMilitary = 2,
    kRoleInvestigator = 3,
    kRoleScholar = 4,
    kRoleMerchant = 5,
    kRoleTraveller = 6,
    kRoleMonster = 7,
    kRoleFairy = 8,
    kRoleMarshalChild = 9,
    kRoleRemoveCharacter = 10,
};

// Post numbers. Region-bound posts (governor, the two commanders) belong to
// the holder's region; the others are the capital's or have no place.
enum Post : int {
    kPostKing = 0,
    kPostPrimeMinister = 1,
    kPostGovernor = 2,
    kPostAreaCommander = 3,
    kPostFrontCommander = 4,
    kPostResearchDirector = 5,
    kPostNone = 6,
    kPostDemonKing = 7,
    kPostFairyKing = 8,
    kPostDragonKing = 9,
    kPostCountOfTheDead = 10,
    kPostBeastChief = 11,
    kPostDemonOfficerLow = 12,
    kPostDemonOfficerMiddle = 13,
    kPostDemonOfficerHigh = 14,
};

// Military ranks (the sub-type of a Military role); 5 means no rank yet.
enum Rank : int {
    kRankGeneral = 0,
    kRankColonel = 1,
    kRankLieutenantColonel = 2,
    kRankMajor = 3,
    kRankCaptain = 4,
    kRankNone = 5,
};

class CharacterClass {
public:
    CharacterClass() = default;
    CharacterClass(int kind, int post) : roleKind(kind), post(post) {}
    virtual ~CharacterClass() = default;
    CharacterClass(const CharacterClass&) = delete;
    CharacterClass& operator=(const CharacterClass&) = delete;

    virtual std::string TitleBySex(int sex) const;
    virtual std::string PostTitle() const;

    // Regiments are referred to by id (0 for none), so a role never dangles
    // when a regiment goes away; the lookup goes through the realm.
    virtual void AssignRegiment(int regimentId);
    virtual Regiment* AssignedRegiment() const;
    virtual int RegimentId() const { return 0; }
    virtual void ClearRegiment() {}

    virtual void SetResearchSubject(int) {}
    virtual int ResearchSubject() const { return 0; }

    virtual void SetTransferAllowed(bool) {}
    virtual bool TransferAllowed() const { return false; }

    // The save record's field list (world/Fields.h): kind, post and
    // sub-type, then the subclass's own fields. The dump shows none of it as
    // such; the person's record shows what it means.
    virtual void Fields(FieldVisitor& v);

    int roleKind = -1;
    int post = kPostNone;
    int subType = kRankNone;
};

class King : public CharacterClass {
public:
    King() : CharacterClass(kRoleKing, kPostKing) {}
    std::string PostTitle() const override;
};

class Politician : public CharacterClass {
public:
    Politician() : CharacterClass(kRolePolitician, kPostNone) {}
    std::string PostTitle() const override;
};

class Military : public CharacterClass {
public:
    Military() : CharacterClass(kRoleMilitary, kPostNone) {}
    explicit Military(int rank) : Military() { subType = rank; }
    std::string PostTitle() const override;
    void AssignRegiment(int id) override { regimentId = id; }
    Regiment* AssignedRegiment() const override;
    int RegimentId() const override { return regimentId; }
    void ClearRegiment() override { regimentId = 0; }
    void SetTransferAllowed(bool allowed) override { transferAllowed = allowed; }
    bool TransferAllowed() const override { return transferAllowed; }
    void Fields(FieldVisitor& v) override;

    int regimentId = 0;
    bool transferAllowed = true;
};

class Investigator : public CharacterClass {
public:
    Investigator() : CharacterClass(kRoleInvestigator, kPostNone) {}
    explicit Investigator(int subject) : Investigator() { researchSubject = subject; }
    std::string PostTitle() const override;
    void SetResearchSubject(int subject) override { researchSubject = subject; }
    int ResearchSubject() const override { return researchSubject; }
    void Fields(FieldVisitor& v) override;

    // 0 none, 1 infantry, 2 cavalry, 3 summon, 4 magic troops, 5 barrier.
    int researchSubject = 0;
};

class Scholar : public CharacterClass {
public:
    Scholar() : CharacterClass(kRoleScholar, kPostNone) {}
    std::string PostTitle() const override;
};

class Merchant : public CharacterClass {
public:
    Merchant() : CharacterClass(kRoleMerchant, kPostNone) {}
    std::string PostTitle() const override;
};

class Traveller : public CharacterClass {
public:
    Traveller() : CharacterClass(kRoleTraveller, kPostNone) {}
    std::string PostTitle() const override;
};

class Monster : public CharacterClass {
public:
    Monster() : CharacterClass(kRoleMonster, kPostNone) {}
    explicit Monster(int post) : CharacterClass(kRoleMonster, post) {}
    std::string PostTitle() const override;
};

class Fairy : public CharacterClass {
public:
    Fairy() : CharacterClass(kRoleFairy, kPostNone) {}
    std::string PostTitle() const override;
};

class MarshalChild : public CharacterClass {
public:
    MarshalChild() : CharacterClass(kRoleMarshalChild, kPostNone) {}
    std::string TitleBySex(int sex) const override;
    // 子息 or 息女 as the catalogue's key, for sentences that look the word up
    // in a context of their own ("your daughter" inside a sentence).
    static const char* TitleKey(int sex);
};

class RemoveCharacter : public CharacterClass {
public:
    RemoveCharacter() : CharacterClass(kRoleRemoveCharacter, kPostNone) {}
};

// The role object for a role kind with the start values of its class. A kind
// outside 0..10 stops the game with exit code 1 and yields a bare role that
// still reads its record, so a damaged file is consumed in step.
std::unique_ptr<CharacterClass> MakeRole(int roleKind);
