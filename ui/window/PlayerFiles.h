#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace dominoes {

// The files the window version keeps for the player (the game in progress, the statistics), in
// the standard per-user data place (QStandardPaths::AppDataLocation). Only the names of our own
// files are used; nothing read from a file decides a path. Writes are atomic (QSaveFile): a
// crash at any moment leaves the old file or the new one, never a mixture.
class PlayerFiles {
public:
    // The game in progress and the statistics.
    static const QString kGame;
    static const QString kStatistics;
    // Files of ours are far smaller; reading stops one byte past this, and the decoder then
    // refuses the file as too long.
    static constexpr qint64 kMaxRead = (4 << 20) + 64;

    PlayerFiles();

    QString Folder() const { return folder_; }
    QString PathOf(const QString& name) const;
    // The bytes of a file; nothing when it does not exist or cannot be read.
    std::optional<QByteArray> Read(const QString& name) const;
    bool Write(const QString& name, const QByteArray& bytes) const;
    // A file that could not be trusted is kept beside, with ".bad" added, for a bug report
    // (an older one of that name is replaced).
    void SetAside(const QString& name) const;

private:
    QString folder_;
};

}  // namespace dominoes
