/*
 * Defines the roles a person can hold. The base class has empty titles and no regiment; each
 * subclass names its post in the player's language, or "Error" for a post it does not expect.
 * Fields hands the stored fields and their allowed ranges to a FieldVisitor, the base fields
 * before a subclass's own. MakeRole turns a stored role number into the matching subclass.
 */
#include "world/CharacterClass.h"

#include "platform/Translate.h"
#include "world/Fields.h"
#include "world/GameExit.h"
#include "world/PostHolders.h"

// Roles without a sex-based title or a regiment keep these empty defaults.
std::string CharacterClass::TitleBySex(int) const { return ""; }
std::string CharacterClass::PostTitle() const { return ""; }
void CharacterClass::AssignRegiment(int) {}
Regiment* CharacterClass::AssignedRegiment() const { return nullptr; }

void CharacterClass::Fields(FieldVisitor& v) {
    // The range limits what a stored file may hold for each field.
    v("role", roleKind, Range{0, 10});
    v("post", post, Range{kPostKing, kPostDemonOfficerHigh});
    v("sub_type", subType, Range{kRankGeneral, kRankNone});
}

// A King role holding any post other than king is titled as a member of the royal family.
std::string King::PostTitle() const { return post == kPostKing ? Tr("国王") : Tr("王族"); }

std::string Politician::PostTitle() const {
    switch (post) {
        case kPostPrimeMinister: return Tr("宰相");
        case kPostGovernor: return Tr("総督");
        default: return TrC("title", "政治家");
    }
}

std::string Military::PostTitle() const {
    if (post == kPostAreaCommander) return Tr("方面司令官");
    if (post == kPostFrontCommander) return Tr("前線司令官");
    // Only an officer without a post is titled by rank; any other post, or an unknown rank, gives
    // "Error".
    if (post == kPostNone) {
        switch (subType) {
            case kRankGeneral: return Tr("将軍");
            case kRankColonel: return Tr("大佐");
            case kRankLieutenantColonel: return Tr("中佐");
            case kRankMajor: return Tr("少佐");
            case kRankCaptain: return Tr("大尉");
            default: break;
        }
    }
    return "Error";
}

Regiment* Military::AssignedRegiment() const {
    // Regiment id 0 means no regiment, so no lookup is made.
    return regimentId != 0 ? PostHolders::Get().FindRegiment(regimentId) : nullptr;
}

void Military::Fields(FieldVisitor& v) {
    // The base fields are visited first, so every role's stored fields begin the same way.
    CharacterClass::Fields(v);
    v("regiment", regimentId, Range{0, kIdMax});
    v("transfer", transferAllowed);
}

std::string Investigator::PostTitle() const { return post == kPostResearchDirector ? Tr("所長") : Tr("研究者"); }

void Investigator::Fields(FieldVisitor& v) {
    CharacterClass::Fields(v);
    // 0 none, 1..5 the technologies.
    v("research_subject", researchSubject, Range{0, 5});
}

std::string Scholar::PostTitle() const { return post == kPostNone ? TrC("title", "学者") : "Error"; }
std::string Merchant::PostTitle() const { return post == kPostNone ? TrC("title", "商人") : "Error"; }
std::string Traveller::PostTitle() const { return post == kPostNone ? TrC("title", "旅人") : "Error"; }

std::string Monster::PostTitle() const {
    switch (post) {
        case kPostDemonKing: return Tr("魔王");
        case kPostDragonKing: return Tr("龍族の王");
        case kPostCountOfTheDead: return Tr("死霊の伯爵");
        case kPostBeastChief: return Tr("獣人の長");
        default: return Tr("士官");
    }
}

std::string Fairy::PostTitle() const { return post == kPostFairyKing ? Tr("妖精王") : "Error"; }

const char* MarshalChild::TitleKey(int sex) {
    // Returns the catalogue key; TitleBySex translates it.
    if (sex == 1) return TrNoop("子息");
    if (sex == 2) return TrNoop("息女");
    return "Error";
}

std::string MarshalChild::TitleBySex(int sex) const { return Tr(TitleKey(sex)); }

std::unique_ptr<CharacterClass> MakeRole(int roleKind) {
    switch (roleKind) {
        case kRoleKing: return std::make_unique<King>();
        case kRolePolitician: return std::make_unique<Politician>();
        case kRoleMilitary: return std::make_unique<Military>();
        case kRoleInvestigator: return std::make_unique<Investigator>();
        case kRoleScholar: return std::make_unique<Scholar>();
        case kRoleMerchant: return std::make_unique<Merchant>();
        case kRoleTraveller: return std::make_unique<Traveller>();
        case kRoleMonster: return std::make_unique<Monster>();
        case kRoleFairy: return std::make_unique<Fairy>();
        case kRoleMarshalChild: return std::make_unique<MarshalChild>();
        case kRoleRemoveCharacter: return std::make_unique<RemoveCharacter>();
        default: break;
    }
    // An unknown stored role is a fatal error. If Quit returns, the caller still gets a bare base
    // role carrying the unknown kind.
    GameExit::Quit(1, "role kind " + std::to_string(roleKind) + " is outside 0..10");
    auto bare = std::make_unique<CharacterClass>();
    bare->roleKind = roleKind;
    return bare;
}
