// Writes the game's manual page: the build runs it, so the page is made
// from the same option definitions as --help.
//   vk_manpage FILE
#include <fstream>
#include <iostream>

#include "app/Automation.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vk_manpage FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << ManualPage();
    out.close();
    if (!out) {
        std::cerr << "vk_manpage: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
