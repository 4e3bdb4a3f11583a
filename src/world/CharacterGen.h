// Generation of people: a new Character with names, portrait, temperament,
// parameters, ideology and traits; age, fame and assets by post; the refresh
// of fame and assets on appointment; naming inherited from a parent.
#pragma once

#include <memory>

class Character;
class CharacterClass;

// Female when a draw in 0..99 is below the settings' female rate.
int DrawSex();

// Appends a new person with `role` and `sex` to the kingdom list and draws,
// in order: family name, given name, portrait, temperament, parameters,
// ideology and traits.
Character* CreateCharacter(std::unique_ptr<CharacterClass> role, int sex);
// A person who enters a running world: sex drawn, created as above, then
// age, fame and assets for the role as created.
Character* CreateNewcomer(std::unique_ptr<CharacterClass> role);

// Steps of the creation, usable on their own.
int DrawTemperament(int roleKind);
void GenerateParameters(Character& c);
int DrawIdeology(int roleKind);
void GiveTraits(Character& c);
// The generated traits (謙虚 .. 頑健) drawn afresh, as for a new person; the
// conditions (wounds, overwork, illness, death, retirement) stay. Drawing
// over the traits someone has would give him both traits of a pair.
void RedrawTraits(Character& c);

// Chance in percent of a trait for this person: for bits 0..13 base ×
// role factor × ideology factor, truncated after each factor; for the
// skills 14..22 that value scaled by the effective intellect (stamina for
// 頑健) over 5. 0 for any other bit.
int TraitChance(const Character& c, int bit);

// Age, fame and assets for the person's post and role (the king is fixed).
void GenerateAgeFameAssets(Character& c);
// Fame and assets move halfway towards fresh draws for the new post.
void RefreshOnAppointment(Character& c);

// Naming group from one parent drawn evenly, family name from the father,
// a new given name and portrait, and the full name rebuilt.
void InheritNaming(Character& child, const Character& father, const Character& mother);
