/*
 * Plays the recorded steps of a click back to a view, strictly in the order they were stored. Tell
 * sends each step either to the view itself, for windows, boxes and help, or to the view's
 * listener, for game events. Messages and Dealt only scan the same list, and none of the three
 * changes it, so an outcome can be queried before or after it is told.
 */
#include "Outcome.h"

#include "TableView.h"

namespace dominoes {

namespace {
// Merges the lambdas given to std::visit into one callable, their call operators forming one
// overload set. None of them is generic, so a new Step alternative needs its own handler before
// Tell compiles.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;
}  // namespace

std::vector<Message> Outcome::Messages() const {
    std::vector<Message> messages;
    for (const Step& step : steps) {
        if (const auto* box = std::get_if<Box>(&step)) messages.push_back(box->message);
    }
    return messages;
}

bool Outcome::Dealt() const {
    for (const Step& step : steps) {
        if (std::holds_alternative<TableLoaded>(step)) return true;
    }
    return false;
}

void Outcome::Tell(TableView& view) const {
    for (const Step& step : steps) {
        bool exit = false;
        std::visit(Overloaded{
                       [&](const Box& s) {
                           // The table is null when the log kept none; the message then appears
                           // over whatever the view already shows.
                           if (s.table) view.ShowTable(*s.table);
                           view.ShowMessage(s.message);
                       },
                       [&](const TableClosed& s) {
                           if (s.table) view.ShowTable(*s.table);
                           view.CloseTableWindow();
                           view.ShowInterstitial();
                       },
                       [&](const TableLoaded& s) {
                           view.TableWindowLoaded();
                           if (s.table) view.ShowTable(*s.table);
                       },
                       [&](const DealReady& s) {
                           if (s.reason != DealReason::Start) view.HideInterstitial();
                           view.Listener().OnNewDeal(s.reason);
                       },
                       [&](const TileLaid& s) { view.Listener().OnTileLaid(s); },
                       [&](const Drew& s) { view.Listener().OnDraw(s.seat, s.count); },
                       [&](const Passed& s) { view.Listener().OnPass(s.seat); },
                       [&](const MatchEnded& s) { view.Listener().OnMatchEnded(s); },
                       [&](const GameEnded& s) { view.Listener().OnGameEnded(s); },
                       [&](const Restored&) { view.Listener().OnRestored(); },
                       [&](const SkillStepped& s) { view.Listener().OnSkillStepped(s.from, s.to); },
                       [&](const Help& s) { view.ShowHelp(s.keyword); },
                       [&](const Exit&) {
                           view.ExitProgram();
                           // A return here would leave only the lambda, so the flag carries the
                           // exit out of the visit; steps after an Exit are not told.
                           exit = true;
                       },
                   },
                   step);
        if (exit) return;
    }
}

}  // namespace dominoes
