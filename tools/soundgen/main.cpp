// Writes the table's sounds (SoundName::All) as WAV files into a folder.

#include <exception>
#include <iostream>
#include <string>

#include "SoundSet.h"

// Returns 2 for a wrong argument count and 1 for a failed run. Exceptions, such as a failed
// allocation, are reported the same way as errors that WriteAll returns.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dominoes_soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        std::string error;
        if (!dominoes::soundgen::SoundSet::WriteAll(argv[1], error)) {
            std::cerr << "dominoes_soundgen: " << error << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "dominoes_soundgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
