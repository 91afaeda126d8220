#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "KeptFile.h"
#include "PlayerFiles.h"

namespace dominoes {

// What reading one kept file at start came to.
template <typename T>
struct KeptLoad {
    enum class Found {
        Fresh,       // not there yet
        Read,        // read and taken up: `value`
        Damaged,     // its bytes cannot be trusted; set aside when this copy keeps the files
        Unreadable,  // it cannot be read at all (`trouble`); left exactly as it is
    };
    Found found = Found::Fresh;
    FileTrouble trouble = FileTrouble::None;
    std::optional<T> value;
    // The bytes as read.
    std::vector<std::uint8_t> bytes;
};

// Reads a kept file at start the one way for the game, the statistics and the options: a file
// that is missing is fresh; one that cannot be read (no permission, a pipe or a device in its
// place...) is left as it is and its trouble told; one whose bytes `decode` refuses (gives
// none for) is set aside beside it with ".bad" for a bug report, when this copy keeps the
// files, and never read again.
class KeptLoader {
public:
    template <typename T, typename Decode>
    static KeptLoad<T> Load(const PlayerFiles& files, const QString& name, bool setAside, Decode decode) {
        KeptLoad<T> load;
        KeptFile::Contents read = files.Read(name);
        if (read.trouble == FileTrouble::Missing) return load;
        if (read.trouble != FileTrouble::None) {
            load.found = KeptLoad<T>::Found::Unreadable;
            load.trouble = read.trouble;
            return load;
        }
        load.bytes = std::move(read.bytes);
        load.value = decode(std::span<const std::uint8_t>(load.bytes));
        if (load.value) {
            load.found = KeptLoad<T>::Found::Read;
            return load;
        }
        load.found = KeptLoad<T>::Found::Damaged;
        if (setAside) files.SetAside(name);
        return load;
    }
};

}  // namespace dominoes
