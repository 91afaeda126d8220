/*
 * Passes each call it receives on to a list of listeners, so that code holding one GameListener
 * can tell several; the calls run one after another, and the next listener hears an event only
 * when the one before has returned.
 */
#pragma once

#include <vector>

#include "GameEvents.h"

namespace dominoes {

// Many listeners heard as one: each event goes to every listener, in the order they were added.
class GameListeners : public GameListener {
public:
    void Add(GameListener& listener) { listeners_.push_back(&listener); }
    // Heard before every listener added so far.
    void AddFirst(GameListener& listener) { listeners_.insert(listeners_.begin(), &listener); }

    void OnTileLaid(const TileLaid& event) override {
        for (GameListener* l : listeners_) l->OnTileLaid(event);
    }
    void OnDraw(Seat seat, int count) override {
        for (GameListener* l : listeners_) l->OnDraw(seat, count);
    }
    void OnPass(Seat seat) override {
        for (GameListener* l : listeners_) l->OnPass(seat);
    }
    void OnMatchEnded(const MatchEnded& event) override {
        for (GameListener* l : listeners_) l->OnMatchEnded(event);
    }
    void OnGameEnded(const GameEnded& event) override {
        for (GameListener* l : listeners_) l->OnGameEnded(event);
    }
    void OnNewDeal(DealReason reason) override {
        for (GameListener* l : listeners_) l->OnNewDeal(reason);
    }
    void OnRestored() override {
        for (GameListener* l : listeners_) l->OnRestored();
    }
    void OnSkillStepped(Skill from, Skill to) override {
        for (GameListener* l : listeners_) l->OnSkillStepped(from, to);
    }

private:
    // Plain pointers, not owned: a listener must outlive the calls made through this list, as
    // nothing here takes one out again. Adding one from inside a handler would upset the loop that
    // is walking the vector.
    std::vector<GameListener*> listeners_;
};

}  // namespace dominoes
