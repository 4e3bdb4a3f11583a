// Save files: the whole game in one little-endian file per slot (settings,
// every person, the player, money, research, facilities, the realm, the
// Demon King's realm, the Fairy Kingdom and the scheduled events), with
// references written as ids and resolved on reading.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

// Writes the game to the file the settings name. The file is written beside
// the slot, put on the disk and only then moved over the slot, so a failed
// save, a killed program or a power cut leaves the old one intact. Reports
// "セーブしました。", or that the slot could not be saved and why (the
// detail goes to standard error); the game goes on either way. False when
// nothing was saved.
bool SaveGame(platform::FileSystem& files = platform::RealFileSystem());
// Removes what saves killed half-way left beside the five slots; at start,
// when no save of this game can be under way.
void RemoveStaleSaveFiles(platform::FileSystem& files = platform::RealFileSystem());

// Why a load was refused: the part of the file found damaged, by its
// catalogue key ("人物", "イベント", ...: DamageText shows it in the
// player's language), and the technical detail
// for standard error. The part is empty when there was no file to read:
// nothing in the slot's place (no detail then), or something that cannot
// be read (`refusal` says why).
struct LoadFailure {
    std::string part;
    std::string detail;
    bool endedEarly = false;  // the file ends inside that part
    bool empty = false;       // the file holds nothing at all
    platform::ReadRefusal refusal = platform::ReadRefusal::kNone;
};

// Reads the file the settings name into a fresh world. Every value is
// checked against what the game can hold, the world is refreshed and its
// invariants checked; a file that fails any of it is refused. False when
// the file cannot be opened or is refused: then the game in play and the
// settings stay exactly as they were. On success the settings are the
// file's, except that later saves go to the file just read, whatever path
// it names.
bool LoadGame(LoadFailure& failure);
// The same, with the technical detail only.
bool LoadGame(std::string& problem);
// For the player: what is wrong with the file, in one sentence.
std::string DamageText(const LoadFailure& failure);

// What the title shows of a save slot, read from the start of its file
// only: the settings and the date come first. Anything standing in the
// slot's place is present; what cannot be read (a file the player may not
// read, a folder, a named pipe) is not readable, and the reason goes to
// standard error.
struct SaveSlotSummary {
    bool present = false;   // something stands in the slot's place
    bool readable = false;  // its settings and its date could be read
    std::uint32_t day = 0;  // the day counter it was saved on
};
SaveSlotSummary ReadSaveSlotSummary(const std::string& path);

// Makes `path` the slot to load, remembering the slot in use; the caller
// then enters the loading scene. Should the load fail, the slot in use
// before stays in use (see LoadRequestedGame).
void PrepareLoad(const std::string& path);
// The load PrepareLoad asked for. On failure the slot in use before is put
// back and `notice` says, for the player, what went wrong.
bool LoadRequestedGame(std::string& notice);
