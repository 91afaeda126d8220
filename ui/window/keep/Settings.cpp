/*
 * Holds the options and the window's place as a map of texts, read from an INI file once at
 * construction. Getters turn a text into a flag, number, style or rectangle on each call and fall
 * back to a default when it does not fit. Setters turn values back into text and pass them as one
 * group to SetValues, which rewrites the whole file from the map when something changed or the
 * last write failed. The keys and spellings used in a getter and its setter have to agree, as
 * nothing else links them.
 */
#include "Settings.h"

#include "KeptLoader.h"

#include <QRect>
#include <QStringList>

namespace dominoes {

namespace {
const QString kFile = QStringLiteral("dominoes.conf");

// The program's folder in the configuration place.
std::optional<std::string> SettingsFolder(const KeptFolders& folders) {
    if (!folders.ConfigHome()) return std::nullopt;
    return *folders.ConfigHome() + "/dominoes";
}

// Far more than the few lines we write; a longer file is read this far.
constexpr std::size_t kMostRead = 64 * 1024;

// The lines of an INI file: "group/key" to the text stored. Lines that are not ours are read
// too, so that they are kept; anything else is passed over.
std::map<QString, QString> ReadValues(std::span<const std::uint8_t> bytes) {
    std::map<QString, QString> values;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size()));
    QString group;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Trimming also takes off the carriage return of a file saved with Windows line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Passes over a line with no equals sign (-1) and one with nothing before it (0). The
        // first sign divides the line, so "a=b=c" gives the key "a" and the value "b=c".
        if (equals <= 0) continue;
        QString value = line.mid(equals + 1).trimmed();
        // The size test keeps a single quote mark from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
            value = value.mid(1, value.size() - 2);
        }
        const QString key = line.left(equals).trimmed();
        // "zoom=150" under "[options]" is stored as "options/zoom". Keys under "[General]" or
        // before any heading go without a group, and Write() puts them back under "[General]".
        // When a key appears twice, the later line wins.
        values[group.isEmpty() || group == QLatin1String("General") ? key : group + QLatin1Char('/') + key] = value;
    }
    return values;
}

// Flag() accepts exactly these two words, so a change here needs the same change there.
QString FlagText(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

// The table styles as the file names them.
QString StyleText(TableStyle style) {
    switch (style) {
        case TableStyle::Felt:
            return QStringLiteral("felt");
        case TableStyle::Dark:
            return QStringLiteral("dark");
        case TableStyle::Classic:
            break;
    }
    return QStringLiteral("classic");
}

// The style a text names; the default for anything else.
TableStyle StyleOf(const QString& text, TableStyle fallback) {
    // Compares with what StyleText() writes, so reading and writing share one spelling; a style
    // missing from kTableStyles would be written but never recognised again.
    for (const TableStyle style : kTableStyles) {
        if (text == StyleText(style)) return style;
    }
    return fallback;
}

QString RectText(const QRect& r) {
    return QStringLiteral("@Rect(%1 %2 %3 %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

std::optional<QRect> RectOf(const QString& text) {
    if (!text.startsWith(QLatin1String("@Rect(")) || !text.endsWith(QLatin1Char(')'))) {
        return std::nullopt;
    }
    // Cuts off the six characters of "@Rect(" and the closing bracket: "@Rect(1 2 30 40)" has 16
    // characters, and the 9 from position 6 are "1 2 30 40". The parts must be divided by single
    // spaces, as a double one gives an empty fifth part and the text is refused.
    const QStringList parts = text.mid(6, text.size() - 7).split(QLatin1Char(' '));
    if (parts.size() != 4) return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}
}  // namespace

Settings::Settings() : Settings(KeptFolders::OfSystem()) {}

Settings::Settings(const KeptFolders& folders) : files_(SettingsFolder(folders), kMostRead) {
    // Every line of the file is taken up as it can be: nothing in it is set aside.
    KeptLoad<std::map<QString, QString>> load = KeptLoader::Load<std::map<QString, QString>>(
        files_, kFile, false, [](std::span<const std::uint8_t> bytes) { return std::optional(ReadValues(bytes)); });
    // Stays None for a missing file, so a first run may write; any other trouble blocks Write()
    // for as long as this object lives.
    readTrouble_ = load.trouble;
    if (load.value) values_ = std::move(*load.value);
}

QString Settings::FileName() const { return files_.PathOf(kFile); }

QString Settings::Value(const char* key) const {
    // Looks the key up with find, as operator[] would add an entry for a key that is only asked
    // about, and that entry would then be written to the file.
    const auto found = values_.find(QLatin1String(key));
    return found == values_.end() ? QString() : found->second;
}

void Settings::SetValues(std::initializer_list<std::pair<const char*, QString>> values) {
    bool changed = false;
    for (const auto& [key, value] : values) {
        // A key not stored yet gets an empty text here, which then differs from any value that has
        // some text.
        QString& stored = values_[QLatin1String(key)];
        if (stored != value) {
            stored = value;
            changed = true;
        }
    }
    // After a failed write even unchanged values are written again, so the trouble can clear
    // without the player changing an option.
    if (changed || writeTrouble_ != FileTrouble::None) Write();
}

void Settings::Write() {
    // A file that could not be read is not written over, and a copy that does not keep the
    // files writes none.
    if (readTrouble_ != FileTrouble::None || !keeping_) return;
    std::map<QString, QStringList> groups;
    for (const auto& [path, value] : values_) {
        // Splits at the first slash: "options/zoom" with the value 150 becomes "zoom=150" under
        // "[options]". Without a slash the position is -1, and mid(0) takes the whole key.
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QStringLiteral("General") : path.left(slash);
        groups[group] << path.mid(slash + 1) + QLatin1Char('=') + value;
    }
    QString text;
    for (const auto& [group, lines] : groups) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QLatin1Char('[') + group + QStringLiteral("]\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    const QByteArray bytes = text.toUtf8();
    // Success stores None, which is what ends the notice on the table window.
    writeTrouble_ = files_.Write(kFile, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

bool Settings::Flag(const char* key, bool fallback) const {
    const QString text = Value(key);
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return fallback;
}

int Settings::Number(const char* key, int low, int high, int fallback) const {
    bool ok = false;
    const int value = Value(key).toInt(&ok);
    // A number out of range gives the fallback and is not moved to the nearest limit: a stored
    // volume of 150 reads as the default, not as 100. Text that is no number, or none at all,
    // fails in toInt and ends the same way.
    return ok && value >= low && value <= high ? value : fallback;
}

Options Settings::GameOptions() const {
    Options o;
    // The range check comes before the cast, so a number edited by hand cannot become a value the
    // enumeration lacks. The limits rely on the enumerators being numbered from 1 without gaps.
    o.version = static_cast<Version>(
        Number("options/version", 1, kVersionCount, static_cast<int>(o.version)));
    o.skill = static_cast<Skill>(Number("options/skill", 1, kSkillCount, static_cast<int>(o.skill)));
    o.handSize = static_cast<HandSize>(
        Number("options/handSize", 1, 3, static_cast<int>(o.handSize)));
    o.adaptive = Flag("options/adaptiveSkill", o.adaptive);
    return o;
}

void Settings::SetGameOptions(const Options& o) {
    // All four go in one call, so changing several options costs one write, not four.
    SetValues({{"options/version", QString::number(static_cast<int>(o.version))},
               {"options/skill", QString::number(static_cast<int>(o.skill))},
               {"options/handSize", QString::number(static_cast<int>(o.handSize))},
               {"options/adaptiveSkill", FlagText(o.adaptive)}});
}

WindowChoices Settings::Choices() const {
    const WindowChoices defaults;
    WindowChoices c;
    c.animateMoves = Flag("options/animateMoves", defaults.animateMoves);
    c.showPlayable = Flag("options/showPlayableDominoes", defaults.showPlayable);
    c.showChances = Flag("options/showChances", defaults.showChances);
    c.highContrast = Flag("options/highContrastTiles", defaults.highContrast);
    c.zoom = Number("options/zoom", kMinZoom, kMaxZoom, defaults.zoom);
    c.fitLayout = Flag("options/fitLayout", defaults.fitLayout);
    c.quietTable = Flag("options/quietTable", defaults.quietTable);
    // Taken as stored, without a check; it is empty when no language was ever kept.
    c.language = Value("options/language");
    c.style = StyleOf(Value("options/tableStyle"), defaults.style);
    c.sound = Flag("options/sound", defaults.sound);
    // The number is checked first and then moved to a volume step, so a hand-written value between
    // two steps still gives one the window offers.
    c.volume = VolumeLevels::Nearest(Number("options/soundVolume", 0, 100, defaults.volume));
    return c;
}

void Settings::SetChoices(const WindowChoices& c) {
    SetValues({{"options/animateMoves", FlagText(c.animateMoves)},
               {"options/showPlayableDominoes", FlagText(c.showPlayable)},
               {"options/showChances", FlagText(c.showChances)},
               {"options/highContrastTiles", FlagText(c.highContrast)},
               {"options/zoom", QString::number(ZoomLevels::Clamp(c.zoom))},
               {"options/fitLayout", FlagText(c.fitLayout)},
               {"options/quietTable", FlagText(c.quietTable)},
               {"options/language", c.language},
               {"options/tableStyle", StyleText(c.style)},
               {"options/sound", FlagText(c.sound)},
               {"options/soundVolume", QString::number(VolumeLevels::Nearest(c.volume))}});
}

std::optional<WindowPlace> Settings::TablePlace() const {
    const std::optional<QRect> rect = RectOf(Value("window/geometry"));
    // QRect counts as valid only with a width and height above zero, so a stored "@Rect(0 0 0 0)"
    // is treated as no place at all.
    if (!rect || !rect->isValid()) return std::nullopt;
    return WindowPlace{*rect, Flag("window/maximised", false)};
}

void Settings::SetTablePlace(const WindowPlace& place) {
    // The rectangle and the flag are stored together, so a window that was maximised also keeps
    // the normal size to go back to.
    SetValues({{"window/geometry", RectText(place.normal)},
               {"window/maximised", FlagText(place.maximised)}});
}

}  // namespace dominoes
