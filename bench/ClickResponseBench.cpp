// How long the player waits for one click that lays a tile: the click on the hand tile, the
// placement, the computer's whole answer and the repaint of the table window. Measured on the
// offscreen platform with a full-HD table window.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "TablePresenter.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "GreedyStrategy.h"
#include "SpotSelection.h"
#include "play/WindowView.h"

namespace {

using namespace dominoes;

constexpr std::uint32_t kSeed = 7;

// A table in the middle of a match, and one play (a cell and a hand slot) that is accepted.
class PreparedTable {
public:
    PreparedTable() {
        view_.SetMessageHook([this](QMessageBox& box) {
            ++messages_;
            if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->click();
        });
        view_.SetExitHook([] {});
        view_.Options().Change(&WindowChoices::animateMoves, false);
        game_ = std::make_unique<Game>(view_, RandomSource(kSeed), master_);
        view_.Attach(*game_);
        view_.OpenTable();
        // A full-HD window, whatever the size of the offscreen screen.
        view_.Table()->showNormal();
        view_.Table()->resize(1920, 1080);
        (void)QTest::qWaitForWindowExposed(view_.Table());
        QCoreApplication::processEvents();
        while (Picking()) ClickFirst(ControlId::kFirstPicD);
        // One play first, so that the board holds a few tiles.
        FindPlay();
        if (play_) PlayIt();
        FindPlay();
    }

    bool Ready() const { return play_.has_value(); }
    int Messages() const { return messages_; }

    // Back to the game as it was before the play: the table, and the moves that could be taken
    // back and redone then, so that the undo copies and the window's record of the match stay
    // those of that moment however many times the play is made again.
    void Restore() {
        game_->Restore(saved_, savedMade_, savedUndone_);
        view_.Refresh();
        view_.Table()->repaint();
    }

    // What the program's event loop does between two clicks, which the timed benchmarks leave
    // out: the events posted are handled and the objects let go of are deleted (the window's
    // layout animations among them, which otherwise wait for a loop that never runs).
    static void BetweenClicks() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void ClickCell() {
        PlayFieldView* grid = view_.Table()->Surface()->PlayField();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->CellRect(play_->column, play_->row).center());
    }

    // The click that lays the tile, then the table window painted.
    void ClickTileAndPaint() {
        QWidget* tile = view_.Table()->Surface()->ControlWidget(ControlId::ImgP(play_->slot));
        QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
        view_.Table()->repaint();
    }

    // Every control of the window painted again, as after the window was uncovered.
    void RepaintAll() {
        const QList<QWidget*> all = view_.Table()->findChildren<QWidget*>();
        for (QWidget* w : all) w->update();
        view_.Table()->repaint();
    }
    std::size_t Laid() const { return game_->State().board.LaidCells().size(); }

private:
    struct Play {
        int column;
        int row;
        int slot;
    };

    bool Picking() const {
        for (int k = 1; k <= 28; ++k) {
            if (game_->State().FaceDown(k)) return true;
        }
        return false;
    }

    void ClickFirst(int firstId) {
        for (int k = 0; k < 28; ++k) {
            if (TablePresenter::Present(game_->State()).Visible(firstId + k)) {
                QWidget* w = view_.Table()->Surface()->ControlWidget(firstId + k);
                QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
                return;
            }
        }
    }

    void PlayIt() {
        ClickCell();
        ClickTileAndPaint();
    }

    // The first of the player's legal plays that the computer answers without a message.
    void FindPlay() {
        play_.reset();
        saved_ = game_->Snapshot();
        savedMade_ = game_->MadeMoves();
        savedUndone_ = game_->UndoneMoves();
        for (const LegalPlay& play : game_->LegalPlaysOf(Seat::Player)) {
            const auto cell = SpotSelection::CellChoosing(game_->State().board, play.target);
            if (!cell) continue;
            play_ = Play{cell->column, cell->row, play.slot};
            const int before = messages_;
            PlayIt();
            const bool quiet = messages_ == before;
            Restore();
            if (quiet) return;
            play_.reset();
        }
    }

    WindowView view_;
    GreedyStrategy master_;
    std::unique_ptr<Game> game_;
    Position saved_{TableState{}, RandomSource(0)};
    std::vector<MadeMove> savedMade_;
    std::vector<PlayerMove> savedUndone_;
    std::optional<Play> play_;
    int messages_ = 0;
};

// Made on first use and destroyed by main while the application still exists.
std::unique_ptr<PreparedTable> preparedTable;

PreparedTable& Table() {
    if (!preparedTable) preparedTable = std::make_unique<PreparedTable>();
    return *preparedTable;
}

void BM_ClickThatLaysATile(benchmark::State& state) {
    PreparedTable& table = Table();
    if (!table.Ready()) {
        state.SkipWithError("no playable tile for this deal");
        return;
    }
    const int messages = table.Messages();
    for (auto _ : state) {
        state.PauseTiming();
        table.Restore();
        table.ClickCell();
        state.ResumeTiming();
        table.ClickTileAndPaint();
    }
    if (table.Messages() != messages) state.SkipWithError("a message box came up during the play");
}
BENCHMARK(BM_ClickThatLaysATile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TwoClickPlay(benchmark::State& state) {
    PreparedTable& table = Table();
    if (!table.Ready()) {
        state.SkipWithError("no playable tile for this deal");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        table.Restore();
        state.ResumeTiming();
        table.ClickCell();
        table.ClickTileAndPaint();
    }
}
BENCHMARK(BM_TwoClickPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

// The resident memory of the process, and its peak, in kB (from /proc/self/status).
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
    return -1;
}

// What 20,000 clicks that lay a tile leave in memory, each made again from the same moment as
// in BM_ClickThatLaysATile, with the event loop's work between two clicks: the growth of the
// resident memory from the first thousand clicks to the last, and the peak of the process.
// Nothing a click keeps should outlive the match.
void BM_ClickMemory(benchmark::State& state) {
    PreparedTable& table = Table();
    if (!table.Ready()) {
        state.SkipWithError("no playable tile for this deal");
        return;
    }
    long settled = 0;
    long clicks = 0;
    for (auto _ : state) {
        PreparedTable::BetweenClicks();
        table.Restore();
        table.ClickCell();
        table.ClickTileAndPaint();
        if (++clicks == 1000) settled = StatusKb("VmRSS");
    }
    const long after = StatusKb("VmRSS");
    state.counters["clicks"] = static_cast<double>(clicks);
    state.counters["rss_MB"] = static_cast<double>(after) / 1024.0;
    state.counters["growth_MB"] = static_cast<double>(after - settled) / 1024.0;
    state.counters["growth_kB/1000clicks"] =
        static_cast<double>(after - settled) / (static_cast<double>(clicks - 1000) / 1000.0);
    state.counters["peak_MB"] = static_cast<double>(StatusKb("VmHWM")) / 1024.0;
}
BENCHMARK(BM_ClickMemory)->Iterations(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The repaint alone: the whole full-HD table window.
void BM_RepaintWholeTable(benchmark::State& state) {
    PreparedTable& table = Table();
    for (auto _ : state) table.RepaintAll();
}
BENCHMARK(BM_RepaintWholeTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    preparedTable.reset();
    return 0;
}
