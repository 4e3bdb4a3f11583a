#include "world/CharacterRecord.h"

#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/Fields.h"
#include "world/Portraits.h"

void Fields(FieldVisitor& v, Tie& t) {
    v("id", t.id, Range{0, kIdMax});
    // 0 personal .. 4 spouse, 5 and 6 in the player's list only.
    v("kind", t.kind, Range{0, 6});
    v("level", t.level, Range{0, 6});
}

void WriteTie(BinaryWriter& out, const Tie& tie) { Save(out, tie); }

Tie ReadTie(BinaryReader& in) {
    Tie tie;
    Load(in, tie);
    return tie;
}

void WriteTies(BinaryWriter& out, const std::vector<Tie>& ties) {
    SaveWriter v(out);
    v(nullptr, const_cast<std::vector<Tie>&>(ties));
}

std::vector<Tie> ReadTies(BinaryReader& in) {
    std::vector<Tie> ties;
    SaveReader v(in);
    v(nullptr, ties);
    return ties;
}

namespace {

// The role's kind and its record. Every person has a role once created; a
// bare record still saves as a removed one and loads. Reading makes the role
// of the kind read (a kind outside 0..10 stops the game with exit code 1),
// but judges no kind read past the end.
void RoleFields(FieldVisitor& v, Character& c) {
    if (v.Loads()) {
        std::int32_t kind = 0;
        v("role", kind, Range{0, 10});
        if (!v.Good()) return;
        c.role = MakeRole(kind);
        c.role->Fields(v);
    } else if (c.role) {
        v("role", c.role->roleKind);
        c.role->Fields(v);
    } else {
        RemoveCharacter removed;
        v("role", removed.roleKind);
        removed.Fields(v);
    }
}

}  // namespace

void Fields(FieldVisitor& v, Character& c) {
    v("id", c.id, Range{0, kIdMax});
    // 1 male, 2 female; the realm's leaders and the Fairy King keep 0.
    v("sex", c.sex, Range{0, 2});
    v("naming_group", c.namingGroup, Range{0, 10});
    v("region", c.region, Range{0, 3});
    v("friendliness_base", c.friendlinessBase, Range{0, 100});
    v("age", c.age, Range{0, kAgeMax});
    v("fame", c.fame, Range{-kCounterMax, kCounterMax});
    v("ideology", c.ideology, Range{0, 3});
    v("assets", c.assets, Range{-kCounterMax, kCounterMax});
    // The base values; grants and conditions move the effective ones.
    v("command", c.command, Range{-1000, 1000});
    v("intellect", c.intellect, Range{-1000, 1000});
    v("stamina", c.stamina, Range{-1000, 1000});
    v("temperament", c.temperament, Range{0, 3});
    v("knowledge", c.knowledge, Range{0, 65535});
    if (v.Saves()) {
        RoleFields(v, c);
        if (!v.Good()) return;
    }
    v("family", c.familyName);
    v("given", c.givenName);
    v("full", c.fullName);
    v("portrait", c.portraitFile);
    v("ties", c.ties);
    // One int32 a trait in the file; the dump lists the traits held.
    if (v.Saves()) {
        v.BeginList("traits", kTraitCount, false);
        for (int bit = 0; bit < kTraitCount; ++bit) {
            std::int32_t held = c.HasTrait(bit) ? 1 : 0;
            v(nullptr, held, OneOf{0, 1});
            if (v.Loads()) c.traits = held != 0 ? c.traits | 1u << bit : c.traits & ~(1u << bit);
        }
        v.EndList();
    } else {
        nlohmann::json traits = nlohmann::json::array();
        for (int bit = 0; bit < kTraitCount; ++bit)
            if (c.HasTrait(bit)) traits.push_back(bit);
        v.Shown("traits", traits);
    }

    // What the role means, and the friendliness as the player sees it.
    // Worked out for the dump only: the friendliness walks the whole
    // kingdom, and a record being read is not yet judged.
    if (v.Saves()) return;
    const CharacterClass* role = c.role.get();
    const int kind = role ? role->roleKind : -1;
    v.Shown("role", kind);
    v.Shown("post", c.PostOf());
    v.Shown("sub_type", c.SubType());
    v.Shown("regiment", kind == kRoleMilitary && role->RegimentId() != 0 ? role->RegimentId() : -1);
    v.Shown("research_subject", kind == kRoleInvestigator ? role->ResearchSubject() : -1);
    v.Shown("transfer", kind == kRoleMilitary && role->TransferAllowed());
    v.Shown("friendliness", c.Friendliness());
}

void WriteCharacter(BinaryWriter& out, const Character& c) { Save(out, c); }

std::unique_ptr<Character> ReadCharacter(BinaryReader& in) {
    auto c = std::make_unique<Character>(-1);  // the record holds the id
    Load(in, *c);
    return c;
}

nlohmann::json DumpCharacter(const Character& c) { return Dump(c); }

void WriteCharacterList(BinaryWriter& out, const std::vector<std::unique_ptr<Character>>& list) {
    out.WriteInt(static_cast<std::int32_t>(list.size()));
    for (const auto& c : list) WriteCharacter(out, *c);
}

void ReadCharacterList(BinaryReader& in, std::vector<std::unique_ptr<Character>>& list) {
    const std::int32_t count = in.ReadCount();
    for (std::int32_t i = 0; i < count && in.Good(); ++i) {
        auto c = ReadCharacter(in);
        if (!in.Good()) break;
        RestorePortrait(*c);
        list.push_back(std::move(c));
    }
}
