/*
 * Finds the data and configuration folders from the environment, with the password database as the
 * fallback for the home folder. OfSystem first drops relative places from the process's
 * environment, then hands Of two lookups, so that Of itself works on whatever sources it is given.
 */
#include "KeptFolders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace dominoes {

namespace {

bool Absolute(const std::optional<std::string>& path) { return path && !path->empty() && path->front() == '/'; }

}  // namespace

std::optional<std::string> KeptFolders::HomeOfUser() {
    // sysconf gives -1 when it has no suggestion; the buffer then starts at 4096 bytes.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    for (;;) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        // Doubles the buffer while it is too small, from 4096 up to 1048576 bytes in eight steps;
        // if that is still too small, the answer is none.
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // A user without an entry gives error 0 and a null found, so both are tested.
        if (error != 0 || found == nullptr || found->pw_dir == nullptr) return std::nullopt;
        return std::string(found->pw_dir);
    }
}

void KeptFolders::ForgetRelativePlaces() {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(name);
        // An empty value is unset too, as its first character is the terminating zero.
        if (value != nullptr && value[0] != '/') unsetenv(name);
    }
}

KeptFolders KeptFolders::OfSystem() {
    ForgetRelativePlaces();
    return Of(
        [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            if (value == nullptr) return std::nullopt;
            return std::string(value);
        },
        &KeptFolders::HomeOfUser);
}

KeptFolders KeptFolders::Of(const Environment& environment, const UserHome& userHome) {
    std::optional<std::string> home = environment("HOME");
    if (!Absolute(home)) home = userHome();
    // The password database's answer must be absolute as well, or there is no home.
    if (!Absolute(home)) home.reset();
    // A place of the base directory rules: the variable's folder when it is set and absolute,
    // else the folder under the home folder.
    const auto place = [&](const char* variable, const char* underHome) -> std::optional<std::string> {
        // With XDG_DATA_HOME set to "data" and a home of "/home/u", the relative value is passed
        // over and the place is "/home/u/.local/share".
        if (std::optional<std::string> set = environment(variable); Absolute(set)) return set;
        if (!home) return std::nullopt;
        return *home + underHome;
    };
    KeptFolders folders;
    folders.dataHome_ = place("XDG_DATA_HOME", "/.local/share");
    folders.configHome_ = place("XDG_CONFIG_HOME", "/.config");
    return folders;
}

}  // namespace dominoes
