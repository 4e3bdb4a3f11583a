// The steps that fill a freshly reset world with the people, posts,
// regiments, families and relations of a new game, and the two ways a
// person is born during play. The whole sequence, with the reset before and
// the standing events after, is BuildNewWorld (sim/NewGame.h).
#pragma once

class Character;

namespace newworld {

// Step 2: the king, male, known in every item, well disposed to the player.
Character& CreateKing();
// Steps 3 and 4: the prime minister and the research director.
Character& CreatePrimeMinister();
Character& CreateResearchDirector();
// Step 5: the capital's politicians, researchers (subjects 1, 1, 2, 2, 4, 4,
// 3, 3, 5, 5), scholars, merchants and travellers.
void PopulateCapital();
// Step 6: for east, west and south, the three post holders, the first
// regiment, the area's people and the regiment's ten officers.
void PopulateAreas();
// Step 7: age, fame and assets for every kingdom person in list order.
void GiveAgesFameAssets();
// Step 8: parents and children among people of one family name.
void BuildFamilies();
// Step 9: first relations between any two kingdom people who meet.
void BuildRelations();
// Step 10: marriages between any two kingdom people of different sex.
void BuildMarriages();
// Step 11: everyone takes a part of the father's and then the mother's
// assets.
void Inherit();
// Step 12: ideology, strategic advantage and territory percent of the
// capital and the areas.
void RefreshRealmValues();
// Step 14: the Fairy King, recorded in FairyKingdomState.
Character& CreateFairyKing();

// X takes a part of up to a fifth of the father's, then the mother's assets.
void InheritFromParents(Character& x);

}  // namespace newworld

// A child of two kingdom people (father, mother) joins the kingdom list.
// The mother must be at least 30 (the age draw starts at 15 and ranges up
// to her age − 30).
Character* CreateChildCharacter(Character& father, Character& mother);
// A child of the player and `mother` joins the player's children.
Character* CreateMarshalChildCharacter(Character& mother);
