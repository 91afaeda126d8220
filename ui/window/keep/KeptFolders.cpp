#include "KeptFolders.h"

#include <cstdlib>

namespace dominoes {

namespace {

// A place of the base directory rules: the variable's folder when it is set, else the folder
// under the home folder.
std::optional<std::string> Place(const KeptFolders::Environment& environment, const char* variable,
                                 const char* underHome) {
    if (std::optional<std::string> set = environment(variable); set && !set->empty()) return set;
    const std::optional<std::string> home = environment("HOME");
    if (!home || home->empty()) return std::nullopt;
    return *home + underHome;
}

}  // namespace

KeptFolders KeptFolders::OfSystem() {
    return Of([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

KeptFolders KeptFolders::Of(const Environment& environment) {
    KeptFolders folders;
    folders.dataHome_ = Place(environment, "XDG_DATA_HOME", "/.local/share");
    folders.configHome_ = Place(environment, "XDG_CONFIG_HOME", "/.config");
    return folders;
}

}  // namespace dominoes
