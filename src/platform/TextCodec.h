// Conversion between the program's UTF-8 and the CP932 used on disk by the
// data lists and inside save files.
#pragma once

#include <string>

namespace platform {

// Converts CP932 bytes to UTF-8. Bytes that are not valid CP932 become U+FFFD
// so a damaged file never stops the game.
std::string Cp932ToUtf8(const std::string& cp932);
// Converts UTF-8 to CP932. Characters CP932 cannot hold become '?'.
std::string Utf8ToCp932(const std::string& utf8);

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for a
// stray continuation byte, so a walk always moves forward).
int Utf8SequenceLength(unsigned char lead);
// True when `c` is a CP932 lead byte of a double-byte character.
bool IsCp932LeadByte(unsigned char c);

}  // namespace platform
