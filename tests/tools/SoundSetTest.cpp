// The sound generator's real output: every sound the program plays, as a valid WAV file of the
// length it was designed to, soft and ending in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "SoundArt.h"
#include "SoundName.h"
#include "SoundSet.h"
#include "TempFolder.h"
#include "Track.h"
#include "WavReader.h"

namespace dominoes::soundgen {
namespace {

using testing::WavReader;
using tilegen::testing::TempFolder;

// The generator's output, written once for the whole suite into a folder not there yet.
class SoundSetOutput : public ::testing::Test {
  protected:
    // Googletest runs this before the first test of a suite. SoundFile inherits it, so the
    // parameterised suite writes its own set into a new folder. A failed write is only recorded
    // here; the tests assert written_ first and print error_.
    static void SetUpTestSuite() {
        folder_ = new TempFolder("SoundSet");
        written_ = SoundSet::WriteAll(Folder(), error_);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    // Usable only between set-up and tear-down, since it dereferences folder_.
    static std::filesystem::path Folder() { return folder_->Path() / "sounds"; }

    // Held by pointer so that tear-down decides when the folder is removed, rather than the end of
    // the program.
    static TempFolder* folder_;
    static bool written_;
    static std::string error_;
};

TempFolder* SoundSetOutput::folder_ = nullptr;
bool SoundSetOutput::written_ = false;
std::string SoundSetOutput::error_;

TEST_F(SoundSetOutput, CreatesTheFolderAndWritesEverySoundAndNothingElse) {
    ASSERT_TRUE(written_) << error_;
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        files.insert(entry.path().filename().string());
    }
    std::set<std::string> names;
    for (const Sound sound : SoundName::All()) names.insert(std::string(SoundName::File(sound)));
    // Two sounds sharing a file name would merge in the set, and the comparison below could still
    // pass; the count catches that.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(SoundName::kCount));
    EXPECT_EQ(files, names);
}

struct Designed {
    Sound sound;
    const char* file;
    double seconds;
};

// Googletest finds this by argument-dependent lookup and names the file in its messages instead of
// dumping the struct's bytes.
void PrintTo(const Designed& d, std::ostream* os) {
    *os << d.file;
}

class SoundFile : public SoundSetOutput, public ::testing::WithParamInterface<Designed> {
  protected:
    // ASSERT_TRUE needs a function returning void, so a failed load is reported with EXPECT_TRUE
    // and gives an empty File. Callers can then go on without touching an empty optional.
    WavReader::File Read() const {
        std::string error;
        const auto file = WavReader::Load((Folder() / GetParam().file).string(), error);
        EXPECT_TRUE(file) << error;
        return file.value_or(WavReader::File{});
    }
};

TEST_P(SoundFile, IsMonoSixteenBitPcmOfItsDesignedLength) {
    ASSERT_TRUE(written_) << error_;
    EXPECT_EQ(SoundName::File(GetParam().sound), GetParam().file);
    const WavReader::File wav = Read();
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, 44100u);
    // One channel of two bytes at 44100 samples a second gives 88200.
    EXPECT_EQ(wav.bytesPerSecond, 88200u);
    EXPECT_EQ(wav.blockAlign, 2);
    EXPECT_EQ(wav.bits, 16);
    const auto size = std::filesystem::file_size(Folder() / GetParam().file);
    EXPECT_EQ(wav.riffSize, size - 8);
    // The 44 bytes are the RIFF header (12), the format chunk (8 + 16) and the data chunk's header
    // (8), so an extra chunk would fail here.
    EXPECT_EQ(size, 44 + 2 * wav.samples.size());
    // Rounded because a length such as 0.14 has no exact binary form; 0.14 s gives 6174 samples.
    EXPECT_EQ(wav.samples.size(),
              static_cast<std::size_t>(std::lround(GetParam().seconds * 44100)));
}

// Never clipped nor harsh, never silent, and it starts and ends at rest, with no click.
TEST_P(SoundFile, IsSoftAndEndsInSilence) {
    ASSERT_TRUE(written_) << error_;
    const WavReader::File wav = Read();
    // 441 samples are a hundredth of a second. Stopping here keeps the subtraction in the last
    // loop from wrapping below zero on a short file.
    ASSERT_GT(wav.samples.size(), 441u);
    int peak = 0;
    for (const std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The loudest sample must lie between 6553 and 22936, both excluded: about a fifth to seven
    // tenths of full scale.
    EXPECT_GT(peak, 32767 / 5);
    EXPECT_LT(peak, 32767 * 7 / 10);
    EXPECT_LT(std::abs(wav.samples.front()), 32767 / 100);
    EXPECT_EQ(wav.samples.back(), 0);
    // The last hundredth of a second is all but silent.
    for (std::size_t i = wav.samples.size() - 441; i < wav.samples.size(); ++i) {
        // The limit follows the file's own peak: with a peak of 10000, each of these samples must
        // stay below 1000. The assertion stops at the first one too loud.
        ASSERT_LT(std::abs(static_cast<int>(wav.samples[i])), peak / 10) << "sample " << i;
    }
}

// The file holds the samples the recipe draws, and the recipe draws the same each time.
TEST_P(SoundFile, HoldsTheDrawnSound) {
    ASSERT_TRUE(written_) << error_;
    const WavReader::File wav = Read();
    const Track drawn = SoundArt::Draw(GetParam().sound);
    EXPECT_TRUE(drawn == SoundArt::Draw(GetParam().sound));
    // Equal lengths must be settled first, as the loop indexes both by the same i.
    ASSERT_EQ(wav.samples.size(), drawn.Size());
    for (std::size_t i = 0; i < drawn.Size(); ++i) {
        // The expected value is scaled by 32767 and rounded half away from zero, so 0.5 becomes
        // 16384. A change to the scaling or rounding of the written samples has to be matched
        // here.
        ASSERT_EQ(wav.samples[i], std::lround(drawn.At(i) * 32767.0)) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFile,
                         ::testing::Values(Designed{Sound::kPlayerLaid, "laid.wav", 0.14},
                                           Designed{Sound::kComputerLaid, "laid-computer.wav",
                                                    0.14},
                                           Designed{Sound::kDraw, "draw.wav", 0.30},
                                           Designed{Sound::kShuffle, "shuffle.wav", 1.00},
                                           Designed{Sound::kPass, "pass.wav", 0.34},
                                           Designed{Sound::kMatchWon, "match-won.wav", 1.00},
                                           Designed{Sound::kMatchLost, "match-lost.wav", 1.00},
                                           Designed{Sound::kGameWon, "game-won.wav", 1.60},
                                           Designed{Sound::kGameLost, "game-lost.wav", 1.60}),
                         [](const ::testing::TestParamInfo<Designed>& param) {
                             // Test names may not hold dots or hyphens, so the extension is cut
                             // and hyphens dropped: "laid-computer.wav" becomes "laidcomputer".
                             // The results must stay unique.
                             std::string name;
                             for (const char c : std::string(param.param.file)) {
                                 if (c == '.') break;
                                 if (c != '-') name += c;
                             }
                             return name;
                         });

TEST(SoundSet, WritingWhereAFileStandsFailsWithAReason) {
    const TempFolder folder("SoundSetBlocked");
    const std::filesystem::path blocker = folder.Path() / "sounds";
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // WriteAll tries to use its path as a folder.
    std::ofstream(blocker) << "not a folder";
    std::string error;
    EXPECT_FALSE(SoundSet::WriteAll(blocker, error));
    EXPECT_NE(error.find("sounds"), std::string::npos) << error;
}

}  // namespace
}  // namespace dominoes::soundgen
