// The realm's records in save files (research, central government, areas
// with their regiments, the Demon King's realm) and in the world dump.
// References are written as character ids, -1 for none; reading looks them
// up (a kingdom id that names nobody stops the game with code 5, a demon id
// with 6).
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

class BinaryWriter;
class BinaryReader;
class Regiment;
class RegionOrgan;

// The field lists (world/Fields.h) of the realm's records.
class CentralOrgan;
class DevilKingdomState;
class FieldVisitor;
class ResearchMng;
// The five technology points (storage order), the 16 doctrine progress
// values, the doctrine under research and the researcher.
void Fields(FieldVisitor& v, ResearchMng& r);
// The three offices, development and growth.
void Fields(FieldVisitor& v, CentralOrgan& c);
// A regiment with its stored id; spec values and commander are not in the
// record.
void Fields(FieldVisitor& v, Regiment& r);
// One area: posts, values, regiments and battle record. Reading replaces
// the area's regiments with those of the file.
void Fields(FieldVisitor& v, RegionOrgan& a);
// Leaders, strengths, stances and the three fronts' regiments with their
// commanders; each demon regiment gets its saved spec row again.
void Fields(FieldVisitor& v, DevilKingdomState& d);

void WriteResearch(BinaryWriter& out);
void ReadResearch(BinaryReader& in);
void WriteCentral(BinaryWriter& out);
void ReadCentral(BinaryReader& in);

void WriteRegiment(BinaryWriter& out, const Regiment& r);
std::unique_ptr<Regiment> ReadRegiment(BinaryReader& in);

void WriteArea(BinaryWriter& out, const RegionOrgan& area);
void ReadArea(BinaryReader& in, RegionOrgan& area);
// East, west, south.
void WriteAreas(BinaryWriter& out);
void ReadAreas(BinaryReader& in);

void WriteDemonRealm(BinaryWriter& out);
void ReadDemonRealm(BinaryReader& in);

// After everything is read: ideology, strategic advantage and territory
// percent of capital and areas, the fairy sentiment, every kingdom
// regiment's spec row for today's technology and its commander.
void RefreshRealmAfterLoad();

// Dump sections `central`, `areas`, `demon` and `research`.
nlohmann::json DumpCentral();
nlohmann::json DumpAreas();
nlohmann::json DumpDemonRealm();
nlohmann::json DumpResearch();
