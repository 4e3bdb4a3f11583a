/*
 * Parses the command line and runs the game; help text goes to stdout with exit code 0, and any
 * other parse failure goes to stderr with exit code 2.
 */
#include <iostream>

#include "app/Automation.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    Options options;
    std::string message;
    bool helpShown = false;
    if (!ParseOptions(argc, argv, options, message, helpShown)) {
        if (helpShown) {
            std::cout << message;
            return 0;
        }
        std::cerr << "vantor-keep: " << message << '\n';
        return 2;
    }
    return RunGame(options);
}
