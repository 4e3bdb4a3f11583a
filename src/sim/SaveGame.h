// Save files: the whole game in one little-endian file per slot (settings,
// every person, the player, money, research, facilities, the realm, the
// Demon King's realm, the Fairy Kingdom and the scheduled events), with
// references written as ids and resolved on reading.
#pragma once

#include <string>

// Writes the game to the file the settings name. The file is written beside
// the slot first and moved over it only once complete, so a failed save
// leaves the old one intact. Reports "セーブしました。" on success; a file
// that cannot be written is passed over in silence. False when nothing was
// saved.
bool SaveGame();

// Reads the file the settings name into a fresh world. False when the file
// cannot be opened (nothing changes) or is damaged: then the half-read world
// is thrown away, `problem` says what was wrong and the settings of the
// running program stay as they were.
bool LoadGame(std::string& problem);
