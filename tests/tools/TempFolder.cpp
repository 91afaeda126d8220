/*
 * Builds the folder's name from the label, the process id and a counter, so that objects alive at
 * once, in one process or several, get different folders.
 */
#include "TempFolder.h"

#include <unistd.h>

#include <atomic>

namespace dominoes::tilegen::testing {

TempFolder::TempFolder(const std::string& label) {
    static std::atomic<int> serial{0};
    path_ =
        std::filesystem::temp_directory_path() /
        ("dominoes-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // An earlier process with the same id may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace dominoes::tilegen::testing
