#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dominoes {

// The player's folders that the kept files live under, found as the system gives them: the
// data place ($XDG_DATA_HOME, else ~/.local/share) and the configuration place
// ($XDG_CONFIG_HOME, else ~/.config). Names of files are bytes: the folders are taken from the
// environment's bytes and handed to the system calls as they are, never decoded, so that a home
// folder whose name is not UTF-8 is the player's own and not a look-alike.
class KeptFolders {
public:
    // A variable of the environment: its bytes, or none when it is not set.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // The folders of this process's environment.
    static KeptFolders OfSystem();
    static KeptFolders Of(const Environment& environment);

    // The data place and the configuration place, in bytes.
    const std::optional<std::string>& DataHome() const { return dataHome_; }
    const std::optional<std::string>& ConfigHome() const { return configHome_; }

private:
    std::optional<std::string> dataHome_;
    std::optional<std::string> configHome_;
};

}  // namespace dominoes
