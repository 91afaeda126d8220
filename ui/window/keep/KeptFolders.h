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
// - A relative $XDG_DATA_HOME or $XDG_CONFIG_HOME is ignored, as the base directory rules say
//   (it would be taken against whatever folder the program was started in).
// - The home folder is $HOME; where it is unset, empty or relative, the one the password
//   database gives the user (getpwuid_r).
// - Where no home folder can be had either, a place under it is none: nothing is kept there.
class KeptFolders {
public:
    // A variable of the environment: its bytes, or none when it is not set.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    // The user's home folder in the password database, or none.
    using UserHome = std::function<std::optional<std::string>()>;

    // The folders of this process's environment and user. A relative place is first dropped
    // from the process's environment (ForgetRelativePlaces).
    static KeptFolders OfSystem();
    // Unsets each base directory variable ($XDG_DATA_HOME, $XDG_CONFIG_HOME, $XDG_CACHE_HOME,
    // $XDG_STATE_HOME, $XDG_RUNTIME_DIR) whose folder is relative, as the rules say to ignore
    // it, so that no library the program uses (the sound system's keeps a folder of its own in
    // the configuration place) takes it against the folder the program was started in.
    static void ForgetRelativePlaces();
    static KeptFolders Of(const Environment& environment, const UserHome& userHome);
    // The home folder of the user running the program, from the password database.
    static std::optional<std::string> HomeOfUser();

    // Whether both places could be had.
    bool Found() const { return dataHome_.has_value() && configHome_.has_value(); }

    // The data place and the configuration place, in bytes.
    const std::optional<std::string>& DataHome() const { return dataHome_; }
    const std::optional<std::string>& ConfigHome() const { return configHome_; }

private:
    std::optional<std::string> dataHome_;
    std::optional<std::string> configHome_;
};

}  // namespace dominoes
