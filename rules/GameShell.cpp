/*
 * Loads the table window, carries the menu options across each rebuild, and answers menu clicks.
 * The check marks live in the controls, which a load resets, so a new game or next match copies
 * them into the state, rebuilds, and then sets the marks again from those copies. The interstitial
 * raised by the rebuild stays up until the caller hides it as its last step.
 */
#include "GameShell.h"

#include "Game.h"

namespace dominoes {

void GameShell::LoadTableWindow() {
    TableState& s = game_.state;
    s.controls.ResetToDesign();
    s.board.Clear();
    game_.deal.ShuffleFaceDownTiles();
    game_.deal.ResetTable();
    SetPrompt();
    s.controls.Show(Control::lblC);
    s.controls.Show(Control::lblP);
    game_.view.TableWindowLoaded();
}

void GameShell::RebuildTableWindow() {
    game_.view.CloseTableWindow();
    game_.view.ShowInterstitial();
    LoadTableWindow();
}

void GameShell::StartNewGame() {
    TableState& s = game_.state;
    // Must precede the rebuild, because LoadTableWindow resets the controls the options are read
    // from.
    TakeSnapshots();
    RebuildTableWindow();
    RestoreCheckMarks();
    // LoadTableWindow set the prompt while the design marks were in place; this call repeats it
    // with the restored marks, which agree with DrawSize.
    SetPrompt();
    s.ComputerTotalScore = 0;
    s.PlayerTotalScore = 0;
    s.ComputerCountPoints = 0;
    s.PlayerCountPoints = 0;
    s.GamePhase = 1;
    game_.view.HideInterstitial();
}

// Same rebuild as StartNewGame, but without its zeroing of totals and count points, so the game's
// score carries on.
void GameShell::RestartForNextMatch() {
    TakeSnapshots();
    RebuildTableWindow();
    RestoreCheckMarks();
    SetPrompt();
    game_.view.HideInterstitial();
}

void GameShell::TakeSnapshots() {
    TableState& s = game_.state;
    s.SkillLevel = s.Checked(Menu::mnuBeginner) ? 1 : 2;
    // With none of the three versions checked, GameVersion keeps its earlier value.
    if (s.Checked(Menu::mnuClassic)) {
        s.GameVersion = 1;
    } else if (s.Checked(Menu::mnuBigSix)) {
        s.GameVersion = 2;
    } else if (s.Checked(Menu::mnuE2E)) {
        s.GameVersion = 3;
    }
    s.DrawSize = s.Checked(Menu::mnu5Doms) ? 1 : s.Checked(Menu::mnu7Doms) ? 2 : 3;
}

void GameShell::RestoreCheckMarks() {
    TableState& s = game_.state;
    Controls& c = s.controls;
    const bool beginner = s.SkillLevel == 1;
    c.Check(Menu::mnuBeginner, beginner);
    c.Check(Menu::mnuExpert, !beginner);
    // An unset or out-of-range version leaves the three marks as the reset made them.
    if (s.GameVersion && *s.GameVersion >= 1 && *s.GameVersion <= 3) {
        c.Check(Menu::mnuClassic, *s.GameVersion == 1);
        c.Check(Menu::mnuBigSix, *s.GameVersion == 2);
        c.Check(Menu::mnuE2E, *s.GameVersion == 3);
    }
    c.Check(Menu::mnu5Doms, s.DrawSize == 1);
    c.Check(Menu::mnu7Doms, s.DrawSize == 2);
    c.Check(Menu::mnu9Doms, s.DrawSize != 1 && s.DrawSize != 2);
}

void GameShell::SetPrompt() {
    TableState& s = game_.state;
    std::string_view prompt = kPrompt9;
    // DrawSize or a mark is enough, and five is tested first: a checked mnu5Doms wins even when
    // DrawSize is 2.
    if (s.DrawSize == 1 || s.Checked(Menu::mnu5Doms)) {
        prompt = kPrompt5;
    } else if (s.DrawSize == 2 || s.Checked(Menu::mnu7Doms)) {
        prompt = kPrompt7;
    }
    s.controls.SetCaption(Caption::lblPick5, prompt);
}

void GameShell::SelectVersion(Menu entry) {
    Controls& c = game_.state.controls;
    // Clicking the current version changes nothing; otherwise the three marks are cleared first so
    // that one remains.
    if (c.Checked(entry)) return;
    c.Check(Menu::mnuClassic, false);
    c.Check(Menu::mnuBigSix, false);
    c.Check(Menu::mnuE2E, false);
    c.Check(entry);
}

// Changes the marks and the prompt at once, while DrawSize waits for the next TakeSnapshots.
void GameShell::SelectDraw(Menu entry) {
    Controls& c = game_.state.controls;
    c.Check(Menu::mnu5Doms, entry == Menu::mnu5Doms);
    c.Check(Menu::mnu7Doms, entry == Menu::mnu7Doms);
    c.Check(Menu::mnu9Doms, entry == Menu::mnu9Doms);
    c.SetCaption(Caption::lblPick5, entry == Menu::mnu5Doms   ? kPrompt5
                                    : entry == Menu::mnu7Doms ? kPrompt7
                                                              : kPrompt9);
    game_.view.RepaintNow();
}

void GameShell::MenuClick(Menu entry) {
    Controls& c = game_.state.controls;
    switch (entry) {
        case Menu::mnuNew:
            StartNewGame();
            break;
        case Menu::mnuExit:
            game_.view.ExitProgram();
            break;
        case Menu::mnuClassic:
        case Menu::mnuBigSix:
        case Menu::mnuE2E:
            SelectVersion(entry);
            break;
        // Inverting keeps exactly one mark set as long as the two start out opposite. Clicking the
        // entry already checked therefore switches to the other level.
        case Menu::mnuBeginner:
        case Menu::mnuExpert: {
            // Either entry inverts both marks.
            c.Check(Menu::mnuBeginner, !c.Checked(Menu::mnuBeginner));
            c.Check(Menu::mnuExpert, !c.Checked(Menu::mnuExpert));
            break;
        }
        case Menu::mnu5Doms:
        case Menu::mnu7Doms:
        case Menu::mnu9Doms:
            SelectDraw(entry);
            break;
        case Menu::mnuHelp:
            game_.view.ShowHelp("Contents");
            break;
        case Menu::kCount:
            break;
    }
}

}  // namespace dominoes
