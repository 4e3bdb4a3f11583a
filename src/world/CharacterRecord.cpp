#include "world/CharacterRecord.h"

#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/Fields.h"
#include "world/Portraits.h"

void Fields(FieldVisitor& v, Tie& t) {
    v("id", t.id);
    v("kind", t.kind);
    v("level", t.level);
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

void WriteCharacter(BinaryWriter& out, const Character& c) {
    out.WriteInt(c.id);
    out.WriteInt(c.sex);
    for (int v : {c.namingGroup, c.region, c.friendlinessBase, c.age, c.fame, c.ideology, c.assets}) out.WriteInt(v);
    for (int v : {c.command, c.intellect, c.stamina, c.temperament}) out.WriteInt(v);
    for (int k : c.knowledge) out.WriteInt(k);
    if (c.role) {
        out.WriteInt(c.role->roleKind);
        c.role->Write(out);
    } else {
        // Every person has a role once created; a bare record still loads.
        const RemoveCharacter removed;
        out.WriteInt(removed.roleKind);
        removed.Write(out);
    }
    out.WriteString(c.familyName);
    out.WriteString(c.givenName);
    out.WriteString(c.fullName);
    out.WriteString(c.portraitFile);
    WriteTies(out, c.ties);
    for (int bit = 0; bit < kTraitCount; ++bit) out.WriteInt(c.HasTrait(bit) ? 1 : 0);
}

std::unique_ptr<Character> ReadCharacter(BinaryReader& in) {
    auto c = std::make_unique<Character>(in.ReadInt());
    c->sex = in.ReadInt();
    for (int* v : {&c->namingGroup, &c->region, &c->friendlinessBase, &c->age, &c->fame, &c->ideology, &c->assets})
        *v = in.ReadInt();
    for (int* v : {&c->command, &c->intellect, &c->stamina, &c->temperament}) *v = in.ReadInt();
    for (int& k : c->knowledge) k = in.ReadInt();
    const int kind = in.ReadInt();
    if (!in.Good()) return c;  // do not judge a kind read past the end
    c->role = MakeRole(kind);
    c->role->Read(in);
    c->familyName = in.ReadString();
    c->givenName = in.ReadString();
    c->fullName = in.ReadString();
    c->portraitFile = in.ReadString();
    c->ties = ReadTies(in);
    c->traits = 0;
    for (int bit = 0; bit < kTraitCount; ++bit)
        if (in.ReadInt() != 0) c->traits |= 1u << bit;
    return c;
}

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
