// The order of the parts of a person's full name.
#pragma once

#include <string>
#include <string_view>

// A full name from its parts in the order of the naming group: family
// name first for the Japanese, Korean and Chinese groups and "other",
// given name first for the rest, the given name alone for a Roman woman.
// `dot` joins the parts of a name written given-name first or Roman ("・"
// in Japanese); the rest are joined by a blank. Empty for a group outside
// 0..10.
std::string ComposeFullName(int group, int sex, const std::string& family, const std::string& given,
                            std::string_view dot);
