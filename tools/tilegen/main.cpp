// Writes the game's tile pictures (98 tile faces and back.ico) as icon files into a folder.

#include <exception>
#include <iostream>
#include <string>

#include "PictureSet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dominoes_tilegen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        std::string error;
        if (!dominoes::tilegen::PictureSet::WriteAll(argv[1], error)) {
            std::cerr << "dominoes_tilegen: " << error << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "dominoes_tilegen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
