/*
 * Fills a reset world step by step and creates the people born during play. Most steps add
 * characters to the kingdom list of WorldState and record post holders in CentralOrgan or an
 * area's RegionOrgan, and the later steps walk that list. The steps must run in the header's
 * order: BuildFamilies compares the ages GiveAgesFameAssets set, and Inherit looks up each
 * person's father and mother after the family step. The Fairy King and the player's children go to
 * lists of their own, so no pair walk sees them.
 */
#include "world/NewWorld.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterGen.h"
#include "world/CharacterMng.h"
#include "world/DataLists.h"
#include "world/Portraits.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

// A generated person of the region, sex drawn by the female rate.
Character& Create(std::unique_ptr<CharacterClass> role, int region = kRegionCapital) {
    // CreateCharacter takes the sex, so it is drawn first; the region is set afterwards.
    const int sex = DrawSex();
    Character& c = *CreateCharacter(std::move(role), sex);
    c.region = region;
    return c;
}

std::unique_ptr<CharacterClass> WithPost(std::unique_ptr<CharacterClass> role, int post) {
    role->post = post;
    return role;
}

template <class Role, class... Args>
void CreateMany(int count, int region, Args... args) {
    for (int i = 0; i < count; ++i) Create(std::make_unique<Role>(args...), region);
}

// A snapshot of the kingdom list: the pair walks below create nobody.
std::vector<Character*> KingdomPeople() {
    std::vector<Character*> people;
    for (const auto& c : WorldState::Get().kingdom) people.push_back(c.get());
    return people;
}

template <class F>
void ForEachOrderedPair(F&& f) {
    // With n people f runs n × (n − 1) times: three people give six calls, each unordered pair
    // once in either order.
    const auto people = KingdomPeople();
    for (Character* x : people)
        for (Character* y : people)
            if (x != y) f(*x, *y);
}

void InheritFrom(Character& x, int parentId) {
    if (parentId < 0) return;
    Character* parent = WorldState::Get().FindCharacter(parentId);
    if (!parent) return;
    // The share is drawn up to a fifth of the parent's assets, cut toward zero: 47 gives
    // trunc(9.4) = 9, so up to 9 moves. The child gains exactly what the parent loses.
    const int d = platform::Draw(static_cast<int>(std::trunc(parent->assets * 0.2)));
    x.assets += d;
    parent->assets -= d;
}

void AddTie(Character& owner, const Character& other, int kind) {
    // Records one direction only; callers add the reverse tie themselves, as the birth functions
    // below do.
    owner.ties.push_back(Tie{other.id, kind, kLevelNormal});
}

void PopulateArea(RegionOrgan& area) {
    const int region = area.RegionId();
    Character& governor = Create(WithPost(std::make_unique<Politician>(), kPostGovernor), region);
    governor.AddKnowledge(0, 100);
    area.governor = &governor;
    Character& areaCommander =
        Create(WithPost(std::make_unique<Military>(kRankGeneral), kPostAreaCommander), region);
    areaCommander.AddKnowledge(0, 100);
    area.areaCommander = &areaCommander;
    Character& frontCommander =
        Create(WithPost(std::make_unique<Military>(kRankGeneral), kPostFrontCommander), region);
    frontCommander.AddKnowledge(0, 100);
    area.frontCommander = &frontCommander;

    // The regiment is configured before ownership passes to the area; the reference AddRegiment
    // returns is what the officers are attached to below.
    auto first = std::make_unique<Regiment>();
    first->SetClass(kClassInfantry);
    first->rear = kRegimentFront;
    first->commandControl = 10000;
    first->ApplyKingdomSpec();
    Regiment& regiment = *area.AddRegiment(std::move(first));
    area.development = 1000;
    area.terrain = platform::Draw(4);

    CreateMany<Politician>(5, region);
    CreateMany<Scholar>(3, region);
    CreateMany<Merchant>(3, region);
    CreateMany<Traveller>(3, region);
    CreateMany<Military>(2, region, static_cast<int>(kRankGeneral));

    static constexpr int kOfficerRanks[10] = {kRankColonel, kRankLieutenantColonel, kRankMajor, kRankMajor,
                                              kRankCaptain, kRankCaptain,           kRankCaptain, kRankCaptain,
                                              kRankCaptain, kRankCaptain};
    for (int rank : kOfficerRanks) {
        Character& officer = Create(std::make_unique<Military>(rank), region);
        // Each officer is linked both ways: the role names the regiment, and the regiment lists
        // the officer id.
        officer.role->AssignRegiment(regiment.id);
        regiment.officers.push_back(officer.id);
    }
    regiment.RefreshCommander();
}

// A newborn's role: the parent's kind where it is an ordinary one. The
// king's kind makes a royal (post 6), never a second king; a parent who has
// left play (or any kind outside 0..6) gives no kind to inherit, so one of
// the six ordinary kinds is drawn instead.
std::unique_ptr<CharacterClass> RoleLike(int kind) {
    if (kind == kRoleKing) return WithPost(std::make_unique<King>(), kPostNone);
    if (kind < kRolePolitician || kind > kRoleTraveller) kind = kRolePolitician + platform::Draw(5);
    return MakeRole(kind);
}

}  // namespace

namespace newworld {

Character& CreateKing() {
    // Built with CreateCharacter directly rather than Create, so no region is set here and the sex
    // is fixed rather than drawn.
    Character& king = *CreateCharacter(std::make_unique<King>(), kSexMale);
    king.knowledge.fill(kKnowledgeKnown);
    king.friendlinessBase = 70;
    CentralOrgan::Get().king = &king;
    return king;
}

Character& CreatePrimeMinister() {
    Character& pm = Create(WithPost(std::make_unique<Politician>(), kPostPrimeMinister));
    pm.AddKnowledge(0, 100);
    CentralOrgan::Get().primeMinister = &pm;
    return pm;
}

Character& CreateResearchDirector() {
    Character& director = Create(WithPost(std::make_unique<Investigator>(), kPostResearchDirector));
    director.AddKnowledge(0, 100);
    CentralOrgan::Get().researchDirector = &director;
    return director;
}

void PopulateCapital() {
    CreateMany<Politician>(10, kRegionCapital);
    for (int subject : {1, 1, 2, 2, 4, 4, 3, 3, 5, 5}) Create(std::make_unique<Investigator>(subject));
    CreateMany<Scholar>(5, kRegionCapital);
    CreateMany<Merchant>(5, kRegionCapital);
    CreateMany<Traveller>(5, kRegionCapital);
}

void PopulateAreas() {
    for (RegionOrgan* area : Areas()) PopulateArea(*area);
}

void GiveAgesFameAssets() {
    for (Character* c : KingdomPeople()) GenerateAgeFameAssets(*c);
}

void BuildFamilies() {
    ForEachOrderedPair([](Character& x, Character& y) {
        // Only namesakes more than 14 years apart qualify: ages 50 and 30 (gap 20) can be linked,
        // 40 and 26 (gap 14) cannot. Each qualifying ordered pair gets its own draw, so a pair has
        // two tries.
        if (x.familyName != y.familyName || std::abs(x.age - y.age) <= 14) return;
        if (platform::Draw(99) < 30) CharacterMng::Get().LinkParentAndChild(&x, &y);
    });
}

// Relations and marriages walk every ordered pair of distinct people, not
// only the pairs of one family name that BuildFamilies looked at: the meeting
// chance and the marriage odds already decide who knows or weds whom, while
// limiting them to namesakes more than fourteen years apart would pair
// mostly parents with children and leave the realm without marriages.
// Both orders are tried; a pair that meets twice has its relation set anew,
// and a pair once married refuses the second try.
void BuildRelations() {
    ForEachOrderedPair([](Character& x, Character& y) { CharacterMng::Get().UpdateRelation(&x, &y, 0); });
}

void BuildMarriages() {
    ForEachOrderedPair([](Character& x, Character& y) {
        if (x.sex != y.sex) CharacterMng::Get().TryMarriage(&x, &y);
    });
}

void InheritFromParents(Character& x) {
    InheritFrom(x, x.FatherId());
    InheritFrom(x, x.MotherId());
}

void Inherit() {
    for (Character* x : KingdomPeople()) InheritFromParents(*x);
}

void RefreshRealmValues() {
    // Ideologies are recomputed first, and every area's strategic advantage is refreshed before
    // any area's territory percent.
    RecomputeAllIdeologies();
    for (RegionOrgan* area : Areas()) area->RefreshStrategicAdvantage();
    for (RegionOrgan* area : Areas()) area->RefreshTerritoryPercent();
}

Character& CreateFairyKing() {
    // Built without CreateCharacter in the fairies list, so SetRole gives the role and no kingdom
    // walk sees it.
    CharacterList& fairies = WorldState::Get().fairies;
    fairies.push_back(std::make_unique<Character>());
    Character& king = *fairies.back();
    king.SetRole(WithPost(std::make_unique<Fairy>(), kPostFairyKing));
    // All three start at 1 and get 22 more points: a draw of 0–4 adds intellect, 5–7 command,
    // anything higher stamina, so they always sum to 25.
    king.command = king.intellect = king.stamina = 1;
    for (int i = 0; i < 22; ++i) {
        const int d = platform::Draw(9);
        (d <= 4 ? king.intellect : d <= 7 ? king.command : king.stamina) += 1;
    }
    king.fullName = NameLists::Get().LeaderNames()[4];
    PickLeaderPortrait(king, "fairyking");
    king.ideology = kIdeologyPacifism;
    FairyKingdomState::Get().king = &king;
    return king;
}

}  // namespace newworld

Character* CreateChildCharacter(Character& father, Character& mother) {
    std::unique_ptr<CharacterClass> role;
    // The father's kind when the first draw gives 0, else a drawn ordinary kind when the second
    // gives 0, else the mother's kind.
    if (platform::Draw(1) == 0)
        role = RoleLike(father.RoleKind());
    else if (platform::Draw(1) == 0)
        role = MakeRole(kRolePolitician + platform::Draw(5));
    else
        role = RoleLike(mother.RoleKind());

    const int sex = DrawSex();
    Character& child = *CreateCharacter(std::move(role), sex);
    AddTie(child, father, kTieFather);
    AddTie(child, mother, kTieMother);
    AddTie(father, child, kTieChild);
    AddTie(mother, child, kTieChild);

    GenerateAgeFameAssets(child);
    newworld::InheritFromParents(child);
    // Set after GenerateAgeFameAssets and InheritFromParents, so it replaces any age set there. A
    // mother of 42 gives 15 + Draw(12).
    child.age = 15 + platform::Draw(mother.age - 30);
    InheritNaming(child, father, mother);

    static constexpr int kPlaces[4] = {kRegionCapital, kRegionEast, kRegionWest, kRegionSouth};
    // The father's region when the first draw gives 0; else one of the four places when the second
    // gives at most 1; else the mother's region.
    if (platform::Draw(2) == 0)
        child.region = father.region;
    else if (platform::Draw(2) <= 1)
        child.region = kPlaces[platform::Draw(3)];
    else
        child.region = mother.region;
    const int kind = child.RoleKind();
    // The role then overrides the region: researchers always end in the capital, and soldiers
    // placed there move to kPlaces[1..3].
    if (kind == kRoleInvestigator && child.region != kRegionCapital) child.region = kRegionCapital;
    if (kind == kRoleMilitary && child.region == kRegionCapital) child.region = kPlaces[1 + platform::Draw(2)];

    if (kind == kRoleMilitary) {
        // Rank by r: 0 general, 1–3 colonel, 4–9 lieutenant colonel, 10–14 major, anything higher
        // captain.
        const int r = platform::Draw(99);
        child.role->subType = r == 0    ? kRankGeneral
                              : r <= 3  ? kRankColonel
                              : r <= 9  ? kRankLieutenantColonel
                              : r <= 14 ? kRankMajor
                                        : kRankCaptain;
    }
    if (kind == kRoleInvestigator) {
        static constexpr int kSubjects[5] = {1, 2, 4, 3, 5};
        child.role->SetResearchSubject(kSubjects[platform::Draw(4)]);
    }
    return &child;
}

Character* CreateMarshalChildCharacter(Character& mother) {
    // The player's child goes to the children list, not the kingdom list, and is built without
    // CreateCharacter, so its parts are set by hand below.
    CharacterList& children = WorldState::Get().children;
    children.push_back(std::make_unique<Character>());
    Character& child = *children.back();
    child.SetRole(std::make_unique<MarshalChild>());
    if (const Character* king = CentralOrgan::Get().king) {
        child.namingGroup = king->namingGroup;
        child.familyName = king->familyName;
    }
    child.sex = DrawSex();
    // The given name is drawn after the sex and group it depends on, and BuildFullName runs once
    // both parts are set.
    child.givenName = NameLists::Get().DrawGivenName(child.namingGroup, child.sex);
    child.BuildFullName();
    // Only the bare file name is stored; RestorePortrait rebuilds the path below data/graph/parts
    // when a save is read.
    child.portraitFile = child.sex == kSexFemale ? "girl.png" : "boy.png";
    child.portrait = platform::LoadImage("data/graph/parts/" + child.portraitFile);
    AddTie(child, mother, kTieMother);
    AddTie(mother, child, kTieChild);
    MarshalState::Get().relations.push_back(Tie{child.id, kTieMarshalChild, kLevelNormal});
    child.age = 0;
    child.region = kRegionCapital;
    child.knowledge.fill(kKnowledgeKnown);
    child.friendlinessBase = 70;
    return &child;
}
