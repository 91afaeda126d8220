#pragma once

#include <QString>

#include "Menu.h"
#include "Options.h"

namespace dominoes {

// The options of the game in words: the skills by name, the line that says what table is in
// force ("Big Six · Master · 7 dominoes"), and what a change of an option chosen during a game
// means for it ("Big Six from now on; the game's scores carry on.").
class OptionWords {
public:
    static QString SkillName(Skill skill);
    static QString TableLine(const Options& options);
    // The same for the table in play, led by the table when it seats more than two
    // ("Partners · Big Six · Master · 7 dominoes").
    static QString TableLine(const Options& options, Seating inPlay);
    // The notice for a change of the options from `before` to `after` by a menu entry; empty
    // when the entry changed nothing of them. `picking`: the hands are being picked.
    static QString ChangeNotice(const Options& before, const Options& after, bool picking, bool scored);
    // Adaptive Skill moved the computer from one skill to the next rung up or down.
    static QString SkillStepped(Skill from, Skill to);
};

}  // namespace dominoes
