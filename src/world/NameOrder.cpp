/*
 * Joins a family and a given name into one full name, picking the order and the joiner by naming
 * group, and for group 2 also by sex.
 */
#include "world/NameOrder.h"

#include "world/Character.h"

std::string ComposeFullName(int group, int sex, const std::string& family, const std::string& given,
                            std::string_view dot) {
    switch (group) {
        case 0: case 5: case 8: case 9:
            return family + " " + given;
        case 2:
            return sex == kSexFemale ? given : family + std::string(dot) + given;
        case 1: case 3: case 4: case 6: case 7: case 10:
            return given + std::string(dot) + family;
        default:
            return {};
    }
}
