/*
 * Builds the translated sentences about the game's options from the option values handed in;
 * nothing is stored between calls. Both TableLine forms and the notices take the skill's name from
 * SkillName, so a skill reads the same everywhere. The form that takes a Seating wraps the plain
 * one, and ChangeNotice compares two sets of options and words the first difference it meets.
 */
#include "OptionWords.h"

#include <QCoreApplication>
#include <array>

#include "SeatWords.h"
#include "VersionText.h"
#include "SkillLadder.h"
#include "Versions.h"

namespace dominoes {

namespace {
// With n at -1 Qt leaves "%n" alone; a count of 0 or more replaces it and picks the plural form.
QString Tr(const char* text, int n = -1) { return QCoreApplication::translate("OptionWords", text, nullptr, n); }
}  // namespace

QString OptionWords::SkillName(Skill skill) {
    // The statistics window named them first, and their translations are kept there.
    // By the skills' numbers.
    static constexpr std::array<const char*, kSkillCount> kNames = {
        QT_TRANSLATE_NOOP("StatisticsWindow", "Beginner"), QT_TRANSLATE_NOOP("StatisticsWindow", "Expert"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Master"),   QT_TRANSLATE_NOOP("StatisticsWindow", "Adept"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Veteran"),  QT_TRANSLATE_NOOP("StatisticsWindow", "Champion")};
    // Skills are numbered from 1. A skill of 0 wraps round to the largest size_t here, so the
    // single test below catches numbers too low as well as too high, and the name is then empty.
    const auto index = static_cast<std::size_t>(skill) - 1;
    if (index >= kNames.size()) return QString();
    return QCoreApplication::translate("StatisticsWindow", kNames[index]);
}

QString OptionWords::TableLine(const Options& options) {
    const QString skill = options.adaptive
                              ? Tr(QT_TRANSLATE_NOOP("OptionWords", "%1, adaptive")).arg(SkillName(options.skill))
                              : SkillName(options.skill);
    // The translation fills "%n" first, which leaves "%1" and "%2" for the two names. The
    // two-argument arg() replaces both in one pass, so a percent sign inside a name is not taken
    // for a marker.
    return Tr(QT_TRANSLATE_N_NOOP("OptionWords", "%1 · %2 · %n dominoes"), Tiles(options.handSize))
        .arg(VersionText::Name(Versions::Of(options.version)), skill);
}

// The direction comes from the rungs of SkillLadder, not from the skills' numbers. Two skills on
// the same rung would be worded as a move down, so call this only for a real step.
QString OptionWords::SkillStepped(Skill from, Skill to) {
    return SkillLadder::Rung(to) > SkillLadder::Rung(from)
               ? Tr(QT_TRANSLATE_NOOP("OptionWords", "Two matches won in a row: the computer moves up to %1.")).arg(SkillName(to))
               : Tr(QT_TRANSLATE_NOOP("OptionWords", "Two matches lost in a row: the computer moves down to %1.")).arg(SkillName(to));
}

QString OptionWords::TableLine(const Options& options, Seating inPlay) {
    if (inPlay == Seating::Two) return TableLine(options);
    return SeatWords::TableName(inPlay) + QStringLiteral(" · ") + TableLine(options);
}

// One notice at most is given, in the order version, adaptive, skill, hand size. If several
// options differ, the later ones go unmentioned.
QString OptionWords::ChangeNotice(const Options& before, const Options& after, bool picking, bool scored) {
    if (after.version != before.version) {
        const QString name = VersionText::Name(Versions::Of(after.version));
        // The rules of the version in force are read at every play; the totals are the game's.
        return scored ? Tr(QT_TRANSLATE_NOOP("OptionWords", "%1 from now on; the game's scores carry on.")).arg(name)
                      : Tr(QT_TRANSLATE_NOOP("OptionWords", "%1 from now on.")).arg(name);
    }
    if (after.adaptive != before.adaptive) {
        return after.adaptive
                   ? Tr(QT_TRANSLATE_NOOP("OptionWords",
                                          "Adaptive Skill: the computer moves a step up after you win two matches "
                                          "in a row, and a step down after you lose two."))
                   : Tr(QT_TRANSLATE_NOOP("OptionWords", "Adaptive Skill is off: the computer stays at %1."))
                         .arg(SkillName(after.skill));
    }
    if (after.skill != before.skill) {
        return Tr(QT_TRANSLATE_NOOP("OptionWords", "The computer plays as %1 from its next turn."))
            .arg(SkillName(after.skill));
    }
    // The hand size is read from `after`, and `picking` decides whether it counts at once or from
    // the next deal.
    if (after.handSize != before.handSize) {
        const int tiles = Tiles(after.handSize);
        return picking ? Tr(QT_TRANSLATE_N_NOOP("OptionWords", "%n dominoes a hand, from this pick on."), tiles)
                       : Tr(QT_TRANSLATE_N_NOOP("OptionWords", "%n dominoes a hand from the next deal."), tiles);
    }
    return QString();
}

}  // namespace dominoes
