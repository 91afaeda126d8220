// The WAV encoding, byte for byte, and its samples at and beyond full scale.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "Track.h"
#include "WavReader.h"
#include "WavWriter.h"

namespace dominoes::soundgen {
namespace {

// Builds short tracks from literal samples and checks what the writer makes of them. The first
// test compares the encoded bytes directly, while the clipping and empty-track tests parse the
// bytes back with the reader.
Track Of(std::initializer_list<float> samples) {
    // The length is passed in seconds, so three samples ask for 3 / kRate; the loop below relies
    // on the track holding at least that many samples.
    Track track(static_cast<double>(samples.size()) / Track::kRate);
    std::size_t i = 0;
    for (const float s : samples) track[i++] = s;
    return track;
}

TEST(WavWriter, WritesTheHeaderAndTheSamplesByteForByte) {
    // clang-format off
    const std::vector<std::uint8_t> expected = {
        'R', 'I', 'F', 'F', 42, 0, 0, 0, 'W', 'A', 'V', 'E',
        'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
        0x44, 0xAC, 0, 0,     // 44100 samples a second
        0x88, 0x58, 0x01, 0,  // 88200 bytes a second
        2, 0, 16, 0,
        'd', 'a', 't', 'a', 6, 0, 0, 0,
        0x00, 0x00,  // 0
        0x00, 0x40,  // 0.5 of full scale: 16384
        0x01, 0x80,  // -1: -32767
    };
    // clang-format on
    EXPECT_EQ(WavWriter::Encode(Of({0.0f, 0.5f, -1.0f})), expected);
}

TEST(WavWriter, ClipsSamplesBeyondFullScale) {
    std::string error;
    const auto wav =
        testing::WavReader::Parse(WavWriter::Encode(Of({1.0f, 1.7f, -3.0f, -0.25f})), error);
    ASSERT_TRUE(wav) << error;
    // The scale is 32767 on both sides, so -3 clips to -32767, not -32768; -0.25 gives -8191.75,
    // which rounds to -8192.
    EXPECT_EQ(wav->samples, (std::vector<std::int16_t>{32767, 32767, -32767, -8192}));
}

TEST(WavWriter, AnEmptyTrackIsAFileWithNoSamples) {
    std::string error;
    const auto wav = testing::WavReader::Parse(WavWriter::Encode(Track()), error);
    ASSERT_TRUE(wav) << error;
    EXPECT_TRUE(wav->samples.empty());
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36. The three samples above add 6,
    // hence 42.
    EXPECT_EQ(wav->riffSize, 36u);
}

TEST(WavWriter, WritingIntoAMissingFolderFailsWithAReason) {
    const tilegen::testing::TempFolder folder("WavWriterMissing");
    std::string error;
    EXPECT_FALSE(WavWriter::Write(folder.Path() / "none" / "a.wav", Of({0.1f}), error));
    EXPECT_NE(error.find("a.wav"), std::string::npos) << error;
}

}  // namespace
}  // namespace dominoes::soundgen
