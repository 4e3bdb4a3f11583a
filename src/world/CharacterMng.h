// The stateless service over the people of the world: queries over the
// kingdom list, lookups that treat a miss as fatal, the filling of vacated
// posts, the ideology shift, and every rule about ties between people.
#pragma once

#include <vector>

class Character;

class CharacterMng {
public:
    static CharacterMng& Get();

    // ---- queries over the kingdom list, in list order -------------------
    std::vector<Character*> CollectByRoleKind(int roleKind) const;
    std::vector<Character*> CollectBySubType(int subType) const;
    std::vector<Character*> CollectGovernors() const;
    std::vector<Character*> CollectByIdeology(int ideology) const;

    // ---- lookups: a miss stops the game (5, 6, 7) and yields null ---------
    Character* Find(int id) const;        // kingdom, departed, children
    Character* FindDemon(int id) const;
    Character* FindFairy(int id) const;

    // The first officer of the rank without a regiment; a newly generated
    // one (with age, fame and assets) when there is none.
    Character* UnassignedOfficer(int rank);

    // Average friendliness base of the kingdom people (of one ideology);
    // 50 when there is nobody to average.
    int AverageFriendlinessBase(int ideology) const;
    int AverageFriendlinessBase() const;

    // Fills the post that `leaver` vacates (see Character::RemoveFromPlay).
    void FillPost(Character& leaver);
    // The officer leaves the regiment: it is taken out of the officer list
    // and the role's assignment is cleared (see FillPost for the vacancy).
    void LeaveRegiment(Character& officer);
    // The officer leaves the regiment to the officer of the same rank who
    // waits for one (a newly generated one when nobody waits), who takes
    // the place in the same region; nobody else changes rank.
    void HandOverRegiment(Character& officer);
    // Replaces a front commander who stays in play without a post.
    void DismissFrontCommander(Character& commander);
    // A governor is replaced by the governor rule for the region and becomes
    // a plain politician, still in play.
    void ReplaceGovernor(Character& governor);
    // A governor becomes prime minister (the governorship refilled) and the
    // old prime minister a plain politician, still in play.
    void ReplacePrimeMinister(Character& minister);

    // A regiment won back `weight` loss points today: perhaps someone of
    // the kingdom changes ideology.
    void ShiftIdeology(int weight);

    // ---- ties (defined in Ties.cpp) -----------------------------------------
    // Level of a's personal relation with b; 3 (普通) when none.
    int Level(const Character* a, const Character* b) const;
    bool HasTie(const Character* a, const Character* b) const;
    // Kind of a's level-3 entry for b; 0 when none.
    int FamilyKind(const Character* a, const Character* b) const;
    int RelationSign(const Character* a, const Character* b) const;
    double RelationFactor(const Character* a, const Character* b) const;
    void RemoveRelation(Character* a, Character* b);
    void RemoveSpouse(Character* a, Character* b);

    int Compatibility(const Character* a, const Character* b) const;
    // The level that a compatibility score settles at; -1 for 普通 (no entry).
    static int LevelForScore(int score);
    void UpdateRelation(Character* a, Character* b, int bonus);
    bool MeetChance(const Character* a, const Character* b);
    // True when the two married.
    bool TryMarriage(Character* a, Character* b);
    void LinkParentAndChild(Character* a, Character* b);
    // In play, nobody's wife and not the player's own daughter: a lady the
    // player may still court or marry.
    bool Courtable(const Character* x) const;
    bool CourtshipAccepted(const Character* x);
    int ThreePartyJudgement(const Character* a, const Character* b, const Character* s) const;

private:
    CharacterMng() = default;
};
