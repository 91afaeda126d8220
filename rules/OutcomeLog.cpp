/*
 * Collects steps in out_ until Take hands them over, copying the live table only when asked.
 */
#include "OutcomeLog.h"

namespace dominoes {

std::shared_ptr<const TableState> OutcomeLog::TableNow() const {
    if (!keepTables_) return nullptr;
    return std::make_shared<const TableState>(state_);
}

void OutcomeLog::Say(TextId title, Text text) {
    out_.steps.emplace_back(Outcome::Box{Message{title, text}, TableNow()});
}

void OutcomeLog::Event(Outcome::Step step) {
    out_.steps.push_back(std::move(step));
    if (keepFrames_) {
        // The step is already pushed, so its index is size minus one: the third step gets 2.
        out_.frames.push_back(Outcome::Frame{out_.steps.size() - 1,
                                             std::make_shared<const TableState>(state_)});
    }
}

Outcome OutcomeLog::Take() {
    Outcome taken = std::move(out_);
    out_.steps.clear();
    out_.frames.clear();
    out_.before.reset();
    return taken;
}

void OutcomeLog::Recycle(Outcome&& done) {
    // Steps already logged win over reuse. Otherwise the cleared vectors bring their capacity
    // along.
    if (!out_.steps.empty()) return;
    done.steps.clear();
    done.frames.clear();
    done.before.reset();
    out_ = std::move(done);
}

}  // namespace dominoes
