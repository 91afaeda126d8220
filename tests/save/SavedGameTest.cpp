// The game in progress as a file: every position real games reach is written and read back
// exactly, a restored game plays on as the original does, and no damaged file is trusted.
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "ByteWriter.h"
#include "CodecParts.h"
#include "FileEnvelope.h"
#include "PlainPlayer.h"
#include "TableCodec.h"
#include "TestTable.h"
#include "Versions.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::PlainPlayer;
using testing::TestTable;

// A record of moves rebuilt with its moves changed, beginning after `laidBefore` tiles.
MoveHistory Rebuilt(const MoveHistory& history, int laidBefore,
                    const std::function<void(std::vector<PublicMove>&)>& change) {
    // Works on a copy and records every move anew through the history's own methods, so the result
    // is a record the class itself built. A move whose kind is none of these three is dropped,
    // which is why the case of an unknown kind patches the written bytes instead.
    std::vector<PublicMove> moves(history.Moves().begin(), history.Moves().end());
    change(moves);
    MoveHistory rebuilt = MoveHistory::StartingAt(laidBefore);
    for (const PublicMove& m : moves) {
        if (m.kind == PublicMove::Kind::Laid) rebuilt.Laid(m.seat, m.version, m.cell);
        if (m.kind == PublicMove::Kind::Drew) rebuilt.Drew(m.seat, m.version);
        if (m.kind == PublicMove::Kind::Passed) rebuilt.Passed(m.seat, m.version);
    }
    return rebuilt;
}

// The first recorded tile laid after the opening.
PublicMove& FirstPlay(std::vector<PublicMove>& moves) {
    // The opening is the first Laid entry and the play after it the second, so the count must
    // reach 2. This holds only for a record that starts with the opening. The reference points
    // into the caller's vector, so a change through it edits that vector; with fewer than two laid
    // tiles it throws.
    int laid = 0;
    for (PublicMove& m : moves) {
        if (m.kind == PublicMove::Kind::Laid && ++laid == 2) return m;
    }
    throw std::logic_error("no play recorded");
}

// The check is an EXPECT because a function that returns a value cannot use ASSERT. When encoding
// fails, the empty bytes go on to the caller, whose own checks then report on them.
Bytes EncodeOf(const SavedGame& game) {
    const auto bytes = SavedGame::Encode(game);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(Bytes{});
}

// The moves of a plain player, with a move taken back and made again now and then.
void PlayOn(Game& game, int moves, std::mt19937& random) {
    // Each turn of the loop draws exactly one number from the generator, whatever move follows.
    // The test of the restored game relies on this to give two games the same choice.
    for (int i = 0; i < moves; ++i) {
        // The remainder is 0 to 7: 0 takes back, 1 makes again, and the other six play on. A draw
        // of 17 gives 1 and so a Redo. The results of Undo and Redo are ignored, so a step may
        // change nothing when there is no move to take back or make again.
        switch (random() % 8) {
            case 0: Undo(game); break;
            case 1: Redo(game); break;
            default: PlainPlayer::Move(game);
        }
    }
}

// One way to set up a table before play. The seed serves both the table and, in the tests, the
// choice of moves, so a failure that names its seed can be played again.
struct Setting {
    std::uint32_t seed;
    std::vector<Menu> options;
    Seating seating = Seating::Two;  // chosen before the options (a New among them seats it)

    // Choosing the seats changes only the option; the table is seated by the next New. A setting
    // with other than two seats therefore needs mnuNew among its options, or it would play on with
    // two.
    void ChooseOn(Game& game) const {
        if (seating != Seating::Two) game.Click(Command::ChoosePlayers(seating));
        for (Menu entry : options) ClickMenu(game, entry);
    }
};

// The first entry plays the table as it starts. The others choose their options first and end with
// mnuNew, so that the game played is dealt under them. Together they cover the four seatings and
// several menu options.
const Setting kSettings[] = {
    {3, {}},
    {11, {Menu::mnuBigSix, Menu::mnu7Doms, Menu::mnuExpert, Menu::mnuNew}},
    {2026, {Menu::mnuE2E, Menu::mnu9Doms, Menu::mnuNew}},
    {7, {Menu::mnuBigSix, Menu::mnuNew}, Seating::Partners},
    {17, {Menu::mnu9Doms, Menu::mnuExpert, Menu::mnuNew}, Seating::Three},
    {23, {Menu::mnuE2E, Menu::mnu7Doms, Menu::mnuNew}, Seating::Four},
};

TEST(SavedGameTest, EveryPositionOfRealGamesIsReadBackExactly) {
    for (const Setting& setting : kSettings) {
        TestTable table(setting.seed);
        setting.ChooseOn(table.game());
        std::mt19937 random(setting.seed);
        // Counts the steps at which moves to take back and moves to make again were both present.
        // Without this count the test could pass with one of the two lists empty throughout.
        int withHistory = 0;
        for (int step = 0; step < 400; ++step) {
            // One move at a time, so that each position on the way is written and read, those
            // during the picking of hands included.
            PlayOn(table.game(), 1, random);
            const SavedGame saved = SavedGame::Of(table.game());
            const SavedGame::Loaded loaded = SavedGame::Decode(EncodeOf(saved));
            ASSERT_TRUE(loaded.game.has_value()) << "seed " << setting.seed << " step " << step
                                                 << ": " << loaded.problem;
            // Compares the whole saved game, with its lists of made and undone moves and not just
            // the table. The ASSERT stops at the first difference, so the message names the step
            // where it arose.
            ASSERT_TRUE(*loaded.game == saved) << "seed " << setting.seed << " step " << step;
            // The condition covers both tests for empty: the step adds 1 only if neither list is
            // empty, and 0 otherwise.
            withHistory += saved.made.empty() || saved.undone.empty() ? 0 : 1;
        }
        EXPECT_GT(withHistory, 0) << "moves to take back and to make again were both kept";
    }
}

// The same game, once played straight on and once through a file into another engine.
TEST(SavedGameTest, ARestoredGamePlaysOnAsTheOriginalDoes) {
    for (const Setting& setting : kSettings) {
        TestTable original(setting.seed);
        setting.ChooseOn(original.game());
        std::mt19937 random(setting.seed + 1);
        PlayOn(original.game(), 60, random);

        // The second engine gets another seed on purpose. If the random source did not come back
        // with the file, later deals would differ from the original's and the comparisons below
        // would fail.
        TestTable restored(setting.seed + 99);
        const SavedGame::Loaded loaded = SavedGame::Decode(EncodeOf(SavedGame::Of(original.game())));
        ASSERT_TRUE(loaded.game.has_value()) << loaded.problem;
        loaded.game->RestoreInto(restored.game());

        std::mt19937 again(7);
        for (int step = 0; step < 300; ++step) {
            // One number seeds two equal generators, one for each game. Sharing a single generator
            // would give the second game the next number, and the two would part by their choices
            // rather than by anything the file lost.
            const auto choice = static_cast<std::uint32_t>(again());
            std::mt19937 a(choice);
            std::mt19937 b(choice);
            PlayOn(original.game(), 1, a);
            PlayOn(restored.game(), 1, b);
            // Snapshot and both move lists are compared after each step, since a list could differ
            // while the tables still look alike, and would show only at a later Undo or Redo.
            ASSERT_TRUE(original.game().Snapshot() == restored.game().Snapshot()) << "step " << step;
            ASSERT_TRUE(original.game().MadeMoves() == restored.game().MadeMoves());
            ASSERT_TRUE(original.game().UndoneMoves() == restored.game().UndoneMoves());
        }
    }
}

// A game of the two-seat table keeps the format it had; a table of more seats, or another table
// chosen for the next New, is kept in the format of the seats, which reads it back exactly.
TEST(SavedGameTest, TablesOfMoreSeatsAreKeptInTheFormatOfTheSeats) {
    TestTable table(5);
    ClickFaceDownTile(table.game(), 1);
    // Byte 12 of the file lies in the header, ahead of the contents at 18, and holds the format
    // number.
    EXPECT_EQ(EncodeOf(SavedGame::Of(table.game()))[12], SavedGame::kTwoSeatFormat);
    table.game().Click(Command::ChoosePlayers(Seating::Four));
    // No New has been clicked yet: two are still seated and only the option says four. That alone
    // moves the file to the newer format, because the choice has to come back with the game.
    const Bytes chosen = EncodeOf(SavedGame::Of(table.game()));
    EXPECT_EQ(chosen[12], SavedGame::kFormat);
    const SavedGame::Loaded back = SavedGame::Decode(chosen);
    ASSERT_TRUE(back.game.has_value()) << back.problem;
    EXPECT_EQ(back.game->position.table.options.seating, Seating::Four);
    EXPECT_EQ(back.game->position.table.Players, Seating::Two);
    // New now seats the four. Two moves are then waited for, so that the file holds moves to take
    // back as well as the extra seats.
    ClickMenu(table.game(), Menu::mnuNew);
    while (table.game().MadeMoves().size() < 2) PlainPlayer::Move(table.game());
    const SavedGame seated = SavedGame::Of(table.game());
    const Bytes file = EncodeOf(seated);
    EXPECT_EQ(file[12], SavedGame::kFormat);
    const SavedGame::Loaded again = SavedGame::Decode(file);
    ASSERT_TRUE(again.game.has_value()) << again.problem;
    EXPECT_EQ(*again.game, seated);
    EXPECT_EQ(again.game->position.table.Players, Seating::Four);
}

// What a table of more seats holds is checked like the rest: a table the game cannot reach is
// refused, in plain words.
TEST(SavedGameTest, ATableOfMoreSeatsThatTheGameCannotReachIsRefused) {
    // Play goes on until the picking is over and a move is recorded, so the cases start from full
    // hands and a match under way.
    TestTable table(9);
    table.game().Click(Command::ChoosePlayers(Seating::Partners));
    ClickMenu(table.game(), Menu::mnuNew);
    while (table.game().Picking() || table.game().MadeMoves().empty()) PlainPlayer::Move(table.game());
    const TableState sound = table.game().State();
    // The unspoilt table must pass first. Otherwise the refusals below would show nothing about
    // the changes made by the cases.
    ASSERT_EQ(TableCodec::Problem(sound), "");
    struct Case {
        const char* what;
        std::function<void(TableState&)> spoil;
    };
    const Case cases[] = {
        {"Across keeps its team's scores", [](TableState& t) { t.Of(Seat::Across).TotalScore = 10; }},
        {"a tile both in Left's hand and in the player's",
         [](TableState& t) { t.Of(Seat::Left).Hand[20] = *t.Player.Hand[1]; }},
        {"another seat to move between clicks", [](TableState& t) { t.ToMove = Seat::Across; }},
        {"the player to open as a computer seat", [](TableState& t) { t.NextOpener = Seat::Player; }},
        {"the extra seats missing", [](TableState& t) { t.MoreSeats.clear(); }},
        {"seated as two with Left's hand", [](TableState& t) { t.Players = Seating::Two; }},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so no change carries over to the next and a refusal
        // belongs to that case alone.
        TableState spoilt = sound;
        c.spoil(spoilt);
        EXPECT_NE(TableCodec::Problem(spoilt), "") << c.what;
        // The same table goes through a whole file too. Encode is expected to write it without
        // complaint, which leaves the refusal to Decode and shows that reading applies the table's
        // check.
        SavedGame game = SavedGame::Of(table.game());
        game.position.table = spoilt;
        const auto bytes = SavedGame::Encode(game);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_FALSE(SavedGame::Decode(*bytes).game.has_value()) << c.what;
    }
}

// A game in the middle of a match with moves to take back, and ways to damage its file.
class DamagedFileTest : public ::testing::Test {
protected:
    // Three moves are made and the last taken back, which leaves moves in both lists. The
    // assertions at the end are what the cases depend on: FirstPlay needs two laid tiles, and the
    // cases that swap or erase the first entry need it to be the opening. If one fails, the test
    // body is not run.
    void SetUp() override {
        std::mt19937 random(5);
        while (table.game().MadeMoves().size() < 3) PlainPlayer::Move(table.game());
        Undo(table.game());
        saved = SavedGame::Of(table.game());
        file = EncodeOf(saved);
        ASSERT_TRUE(SavedGame::Decode(file).game.has_value());
        ASSERT_FALSE(saved.made.empty());
        ASSERT_FALSE(saved.undone.empty());
        ASSERT_GE(saved.position.table.History.LaidCount(), 2) << "a play recorded after the opening";
        ASSERT_EQ(saved.position.table.History.Moves().front().kind, PublicMove::Kind::Laid);
    }

    // The contents of the file framed again with a sound check sum.
    // The contents are a two-seat game's, written in that format.
    static Bytes Reframe(const Bytes& contents, std::uint16_t version = SavedGame::kTwoSeatFormat) {
        // Wrapping again computes a check sum that fits the changed contents. Without it a patched
        // file would be refused at the envelope, and the check the case is meant for would never
        // be reached.
        return FileEnvelope::Wrap({'G', 'A', 'M', 'E'}, version, contents);
    }
    // The envelope puts 18 bytes before the contents and a check sum of 4 bytes after them.
    Bytes Contents() const { return Bytes(file.begin() + 18, file.end() - 4); }
    // Where the record of moves of the position's table lies in the contents.
    std::size_t RecordAt() const {
        // The record ends the table's bytes, so it starts its own length before the table's end.
        // Its first byte is the number of tiles laid before it, the second the count of its moves,
        // and the third the kind of the first move; the patched cases write to these offsets.
        ByteWriter record;
        codec::WriteHistory(record, saved.position.table.History);
        return MadeCountAt() - record.Bytes().size();
    }
    // Where the count of the moves to take back lies in the contents.
    std::size_t MadeCountAt() const {
        // The contents begin with 12 bytes for the random source, the last 8 of them its count of
        // draws. The table follows, and right behind it the count of made moves, so writing the
        // table again gives the distance.
        ByteWriter out;
        TableCodec::Write(out, saved.position.table);
        return 12 + out.Bytes().size();
    }

    TestTable table{3};
    SavedGame saved;
    Bytes file;
};

TEST_F(DamagedFileTest, NoDamagedFileIsTrusted) {
    struct Case {
        const char* name;
        std::function<Bytes()> file;
    };
    // Changes the game and then encodes it, so layout and check sum are right and only the meaning
    // is wrong. Nothing runs until the case is called, and each call works on its own copy of the
    // saved game.
    const auto tampered = [this](std::function<void(SavedGame&)> change) {
        return [this, change] {
            SavedGame game = saved;
            change(game);
            return EncodeOf(game);
        };
    };
    // Changes the written bytes directly, for values that cannot be had by changing a game and
    // encoding it, such as a count greater than the moves that follow.
    const auto patched = [this](std::function<void(Bytes&)> change) {
        return [this, change] {
            Bytes contents = Contents();
            change(contents);
            return Reframe(contents);
        };
    };
    // Keeps only the first bytes of the file. The size must not exceed that of the file.
    const auto cut = [this](std::size_t size) {
        return [this, size] { return Bytes(file.begin(), file.begin() + static_cast<long>(size)); };
    };
    const Case cases[] = {
        {"empty", [] { return Bytes{}; }},
        {"cut in the header", cut(10)},
        {"cut after the header", cut(18)},
        {"cut in the table", cut(200)},
        {"cut in the history", [this, cut] { return cut(file.size() / 2)(); }},
        {"cut one byte short", [this, cut] { return cut(file.size() - 1)(); }},
        {"random bytes",
         [this] {
             // The fixed seed gives the same bytes on every run, and the length is that of a real
             // file, so size alone does not tell them apart.
             std::mt19937 random(1);
             Bytes bytes(file.size());
             for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
             return bytes;
         }},
        {"not ours", [] { return Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}; }},
        {"another kind of file",
         [this] { return FileEnvelope::Wrap({'S', 'T', 'A', 'T'}, 1, Contents()); }},
        {"a newer format", [this] { return Reframe(Contents(), SavedGame::kFormat + 1); }},
        {"a changed byte under the check sum",
         [this] {
             // One bit is flipped inside the contents and the file is not framed again, so the
             // stored check sum no longer fits.
             Bytes bytes = file;
             bytes[100] ^= 0x01;
             return bytes;
         }},
        {"a byte past the game", patched([](Bytes& c) { c.push_back(0); })},
        {"a random source drawn 2^64 - 1 times",
         patched([](Bytes& c) { std::fill(c.begin() + 4, c.begin() + 12, 0xff); })},
        {"a text 255 characters long", patched([](Bytes& c) { c[12] = 255; })},
        {"65535 moves to take back",
         patched([this](Bytes& c) { c[MadeCountAt()] = c[MadeCountAt() + 1] = 0xff; })},
        {"a match score of a million", tampered([](SavedGame& g) { g.position.table.Player.MatchScore = 1000000; })},
        {"a version 7", tampered([](SavedGame& g) { g.position.table.options.version = Version{7}; })},
        {"a game phase 9", tampered([](SavedGame& g) { g.position.table.GamePhase = Phase{9}; })},
        {"the cursor far off the board", tampered([](SavedGame& g) { g.position.table.board.MoveTo(300, 5); })},
        {"a tile in two places",
         tampered([](SavedGame& g) {
             // Searches from slot 28 down for a free place in the player's hand and puts a copy of
             // the computer's first tile there. Nothing is overwritten, so the only thing wrong is
             // that one tile is held twice.
             TableState& t = g.position.table;
             for (int k = 28; k >= 1; --k) {
                 if (t.Player.Hand[k] == kBlank) {
                     t.Player.Hand[k] = t.Computer.Hand[1];
                     return;
                 }
             }
         })},
        {"a record that matches no laid tile",
         tampered([](SavedGame& g) {
             // The tile stays where it lies on the board while the record of the open end points
             // to another cell.
             g.position.table.OpenEnds[1]->cell = Board::Cell{1, 1};
         })},
        {"a filled cell without a record",
         tampered([](SavedGame& g) {
             Board& board = g.position.table.board;
             // Lay works at the cursor, so the cursor is moved there first and put back
             // afterwards. A cursor left behind would be a second change, and the case is about
             // the filled cell only.
             board.MoveTo(2, 2);
             board.Lay(F("65.ico"));
             board.ResetCursor();
         })},
        {"a face-down tile dealt twice",
         tampered([](SavedGame& g) {
             g.position.table.FaceDownTiles[2] = g.position.table.FaceDownTiles[1];
         })},
        {"a position to go back to with a tile in two places",
         tampered([](SavedGame& g) {
             // Spoils the oldest position to go back to and leaves the current one as it was, so
             // the file is refused only if the kept positions are checked as well.
             TableState& t = g.made.front().before.table;
             t.BoneYard[1] = t.FaceDownTiles[1];
             t.BoneYard[2] = t.FaceDownTiles[2];
             t.Player.Hand[20] = t.FaceDownTiles[1];
         })},
        {"a position to go back to from another deal",
         tampered([](SavedGame& g) { std::swap(g.made.front().before.table.FaceDownTiles[1], g.made.front().before.table.FaceDownTiles[2]); })},
        {"a move to take back that came after the game",
         tampered([](SavedGame& g) {
             // An earlier position cannot have drawn more often than the present one. With 40
             // draws now, the move to take back would claim 45.
             g.made.front().before.random = RandomSource::At(g.position.random.Seed(), g.position.random.Draws() + 5);
         })},
        {"a recorded tile where no tile lies",
         tampered([](SavedGame& g) {
             MoveHistory& h = g.position.table.History;
             h = Rebuilt(h, h.LaidBefore(), [](std::vector<PublicMove>& m) { FirstPlay(m).cell = {3, 3}; });
         })},
        {"recorded tiles out of the order they were laid",
         tampered([](SavedGame& g) {
             // Both cells still hold a tile, so looking up each cell would find nothing wrong;
             // only the order in which the tiles were laid gives it away.
             MoveHistory& h = g.position.table.History;
             h = Rebuilt(h, h.LaidBefore(), [](std::vector<PublicMove>& m) { std::swap(m.front().cell, FirstPlay(m).cell); });
         })},
        {"a record that accounts for one tile too many",
         tampered([](SavedGame& g) {
             // The moves stay the same and only the start is raised: tiles laid before plus tiles
             // recorded now come to one more than the board holds.
             MoveHistory& h = g.position.table.History;
             h = Rebuilt(h, h.LaidBefore() + 1, [](std::vector<PublicMove>&) {});
         })},
        {"a record that misses a tile",
         tampered([](SavedGame& g) {
             // The first entry is the opening tile, as SetUp has made sure, so the record comes
             // out one tile short of the board.
             MoveHistory& h = g.position.table.History;
             h = Rebuilt(h, h.LaidBefore(), [](std::vector<PublicMove>& m) { m.erase(m.begin()); });
         })},
        {"a recorded move of a third seat",
         tampered([](SavedGame& g) {
             // Only two sit at this table, so seat number 2 belongs to nobody who could have
             // moved.
             MoveHistory& h = g.position.table.History;
             h = Rebuilt(h, h.LaidBefore(), [](std::vector<PublicMove>& m) { m.back().seat = Seat{2}; });
         })},
        {"a recorded move of an unknown kind", patched([this](Bytes& c) { c[RecordAt() + 2] = 4; })},
        {"a recorded move under version 7",
         tampered([](SavedGame& g) {
             MoveHistory& h = g.position.table.History;
             h = Rebuilt(h, h.LaidBefore(), [](std::vector<PublicMove>& m) { m.back().version = Version{7}; });
         })},
        {"a record longer than any", patched([this](Bytes& c) { c[RecordAt() + 1] = MoveHistory::kCapacity + 1; })},
        {"a record that begins after 29 tiles", patched([this](Bytes& c) { c[RecordAt()] = 29; })},
        {"a record of a game that has not opened",
         tampered([](SavedGame& g) {
             // Goes back to an earlier table and clears its ends, board and record, so that
             // nothing has been laid. The draw noted last is then the one thing that does not fit
             // a game before its opening.
             TableState& t = g.position.table;
             t = g.made.front().before.table;
             t.OpenEnds.fill(std::nullopt);
             t.board.Clear();
             t.History = MoveHistory{};
             t.History.Drew(Seat::Player, t.options.version);
         })},
        {"a hand tile move without a slot", tampered([](SavedGame& g) { g.undone.front() = PlayerMove{Command::Hand(0), std::nullopt}; })},
        {"a draw with a cell", tampered([](SavedGame& g) { g.undone.front() = PlayerMove{Command::Draw(), Board::Cell{3, 3}}; })},
    };
    for (const Case& c : cases) {
        // The file is built here, inside the test body, when the fixture has its saved game ready.
        // A refusal must also come with a message, so an empty problem fails the case too.
        const Bytes bytes = c.file();
        const SavedGame::Loaded loaded = SavedGame::Decode(bytes);
        EXPECT_FALSE(loaded.game.has_value()) << c.name;
        EXPECT_FALSE(loaded.problem.empty()) << c.name;
    }
}

TEST_F(DamagedFileTest, AGameTooLongToReadBackQuicklyIsNotWritten) {
    SavedGame game = saved;
    // The new source starts with no draws, so skipping takes it exactly one past the limit. The
    // refusal comes from Encode, before there is a file.
    game.position.random = RandomSource(1);
    game.position.random.Skip(SavedGame::kMaxDraws + 1);
    EXPECT_FALSE(SavedGame::Encode(game).has_value());
}

// The version numbers a file may hold are those of the table of versions: a draw or pass
// noted under any version is read back, and the numbers just outside the table are refused,
// in the options and in the record of draws and passes.
TEST_F(DamagedFileTest, VersionNumbersAreThoseOfTheTableOfVersions) {
    for (const VersionInfo& v : Versions::All()) {
        SavedGame game = saved;
        // Notes a pass at the end of the computer's list, which is why the entry is looked up
        // below at count - 1.
        game.position.table.ComputerLacks.Passed(0, v.version);
        const SavedGame::Loaded loaded = SavedGame::Decode(EncodeOf(game));
        ASSERT_TRUE(loaded.game.has_value()) << v.key << ": " << loaded.problem;
        const SideLacks& lacks = loaded.game->position.table.ComputerLacks;
        EXPECT_EQ(lacks.lacks[static_cast<std::size_t>(lacks.count - 1)].version, v.version) << v.key;
    }
    // Versions are numbered from 1 to kVersionCount, so 0 and kVersionCount + 1 are the nearest
    // numbers on either side.
    for (const int number : {0, kVersionCount + 1}) {
        const auto outside = static_cast<Version>(number);
        SavedGame inOptions = saved;
        inOptions.position.table.options.version = outside;
        SavedGame inLacks = saved;
        inLacks.position.table.ComputerLacks.Passed(0, outside);
        for (const SavedGame& game : {inOptions, inLacks}) {
            const SavedGame::Loaded loaded = SavedGame::Decode(EncodeOf(game));
            EXPECT_FALSE(loaded.game.has_value()) << number;
            // The message has to speak of the version. A refusal for some other reason would
            // satisfy the check above it and prove nothing about the numbers.
            EXPECT_NE(loaded.problem.find("version"), std::string::npos) << number << ": " << loaded.problem;
        }
    }
}

// Which games are taken up again at the next start.
TEST(SavedGameInProgressTest, OnlyAGameThatHasBegunAndNotEnded) {
    TestTable table(3);
    // Takes a new saved game at every call, so each expectation sees the table as it is at that
    // moment.
    const auto inProgress = [&] { return SavedGame::Of(table.game()).InProgress(); };
    EXPECT_FALSE(inProgress()) << "the first deal, nothing picked";
    ClickFaceDownTile(table.game(), 1);
    EXPECT_TRUE(inProgress()) << "a tile picked";
    ClickMenu(table.game(), Menu::mnuNew);
    EXPECT_FALSE(inProgress()) << "New: a fresh deal of a new game (also what a game end leads to)";

    // The score is set by hand to spare playing a match to its end. After the restart it is the
    // score that marks the game as begun, with no tile of the new deal picked.
    table.state().Player.TotalScore = 15;
    table.steps().RestartForNextMatch();
    EXPECT_TRUE(inProgress()) << "the next match of a game with scores";

    // New comes first so that the score from the step before cannot account for the result; only
    // the phase is left to do so.
    ClickMenu(table.game(), Menu::mnuNew);
    table.state().GamePhase = Phase::PlayerOpensNext;
    EXPECT_TRUE(inProgress()) << "a Big Six match the player is to open";
}

// The key that names the match for the statistics comes back with the game. Files of the
// formats before are still taken up: format 3 (tables without the record of public moves) and
// format 2 (no key and no marks either); their records begin after the tiles on their boards.
TEST_F(DamagedFileTest, TheMatchKeyIsKeptAndFilesOfTheFormatsBeforeAreStillRead) {
    SavedGame named = saved;
    named.matchKey = 0x1234567890abcdefULL;
    const auto back = SavedGame::Decode(EncodeOf(named));
    ASSERT_TRUE(back.game.has_value()) << back.problem;
    EXPECT_EQ(*back.game, named);

    // A game without moves to take back, so that its one table is easy to cut out.
    SavedGame plain = named;
    // Each kept move carries a table of its own, with a record inside it. With both lists empty
    // there is a single record to remove.
    plain.made.clear();
    plain.undone.clear();
    ASSERT_GT(plain.position.table.History.Count(), 0);
    const Bytes plainFile = EncodeOf(plain);
    const Bytes contents(plainFile.begin() + 18, plainFile.end() - 4);
    ByteWriter tableBytes;
    TableCodec::Write(tableBytes, plain.position.table);
    ByteWriter record;
    codec::WriteHistory(record, plain.position.table.History);
    const auto tableEnd = static_cast<long>(12 + tableBytes.Bytes().size());
    // Joins what lies before the record to what follows the table. With a table of 300 bytes and a
    // record of 40, the table ends at 312, and bytes 272 to 311 are left out.
    Bytes withoutRecord(contents.begin(), contents.begin() + tableEnd - static_cast<long>(record.Bytes().size()));
    withoutRecord.insert(withoutRecord.end(), contents.begin() + tableEnd, contents.end());
    // The key, then the two marks of the last moves, end the contents.
    const Bytes withoutKey(withoutRecord.begin(), withoutRecord.end() - 8 - 6);

    SavedGame expected = plain;
    // Without a record, the reader can tell only how many tiles lie on the board, so the history
    // is expected to start after that number with no moves in it.
    expected.position.table.History =
        MoveHistory::StartingAt(static_cast<int>(plain.position.table.board.LaidCells().size()));
    const auto third = SavedGame::Decode(Reframe(withoutRecord, 3));
    ASSERT_TRUE(third.game.has_value()) << third.problem;
    EXPECT_EQ(*third.game, expected);
    // Format 2 carries neither key nor marks, so they are expected as zero and as absent. The
    // history expected is the same as for format 3.
    expected.matchKey = 0;
    expected.computerLast = expected.playerLast = std::nullopt;
    const auto second = SavedGame::Decode(Reframe(withoutKey, 2));
    ASSERT_TRUE(second.game.has_value()) << second.problem;
    EXPECT_EQ(*second.game, expected);
    // The format number decides which layout is read. The same bytes that pass under their own
    // number must be refused under a later one, not filled up with defaults.
    EXPECT_FALSE(SavedGame::Decode(Reframe(withoutKey, 3)).game.has_value()) << "format 3 without its key";
    EXPECT_FALSE(SavedGame::Decode(Reframe(withoutRecord)).game.has_value()) << "format 4 without its record";
}

// While the hands are picked, each pick of the player is answered by one of the computer's,
// both filling their hands from the first slot: a file with a gap in a hand, or one side a pick
// ahead, holds no deal the game could have reached (the next picks would lose a tile).
TEST(SavedGamePickingTest, HandsBeingPickedAreTrustedOnlyAsThePicksOfADeal) {
    TestTable table(3);
    // Two picks by the player, each answered by the computer, leave both hands with slots 1 and 2
    // filled. The cases below count on this.
    ClickFaceDownTile(table.game(), 1);
    ClickFaceDownTile(table.game(), 2);
    const SavedGame picking = SavedGame::Of(table.game());
    ASSERT_TRUE(picking.position.table.Picking);
    // The unchanged deal must be read back, so that the refusals below come from the changes.
    // Swapping the computer's slots 2 and 5, for one, empties slot 2 and leaves a tile beyond the
    // gap.
    ASSERT_TRUE(SavedGame::Decode(EncodeOf(picking)).game.has_value());
    const struct {
        const char* name;
        std::function<void(HandTiles& player, HandTiles& computer, TableState& t)> change;
    } cases[] = {
        {"a gap in the computer's hand", [](HandTiles&, HandTiles& c, TableState&) { std::swap(c[2], c[5]); }},
        {"a gap in the player's hand", [](HandTiles& p, HandTiles&, TableState&) { std::swap(p[1], p[11]); }},
        {"the computer a pick ahead",
         [](HandTiles&, HandTiles& c, TableState& t) {
             // Moves the first tile found in the bone yard to the computer's third slot, which
             // makes three picks against two. The bone yard's place is cleared, so no tile lies in
             // two places and only the number of picks is wrong.
             for (int k = 1; k <= 28; ++k) {
                 if (t.BoneYard[static_cast<std::size_t>(k)]) {
                     c[3] = t.BoneYard[static_cast<std::size_t>(k)];
                     t.BoneYard[static_cast<std::size_t>(k)].reset();
                     return;
                 }
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGame changed = picking;
        TableState& t = changed.position.table;
        // The two hands are parts of the table passed as the third argument, so all three refer to
        // the same copy and the original deal stays unchanged for the next case.
        c.change(t.Player.Hand, t.Computer.Hand, t);
        const auto loaded = SavedGame::Decode(EncodeOf(changed));
        EXPECT_FALSE(loaded.game.has_value());
        EXPECT_FALSE(loaded.problem.empty());
    }
}

}  // namespace
}  // namespace dominoes
