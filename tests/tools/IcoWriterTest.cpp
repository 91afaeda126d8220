/*
 * Checks IcoWriter from two sides: pictures it encodes are decoded again by IcoReader and
 * compared, and a one-pixel icon is compared with bytes written out by hand. The round-trip tests
 * share one encoded set of four pictures and look in turn at the directory, the bitmap headers,
 * and the pixels with their mask. The rest cover refused input and writing to disk, where a
 * failure must come back as false with a message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "IcoReader.h"
#include "IcoWriter.h"
#include "TempFolder.h"

namespace dominoes::tilegen {
namespace {

using testing::IcoReader;
using testing::TempFolder;

// A picture whose every pixel differs, with clear, half-clear and opaque pixels, so that swapped
// channels, flipped rows or a shifted mask all show.
RgbaImage Pattern(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int n = y * width + x;
            // Pixel 0 is clear, 1 half clear, 2 to 4 opaque, and so on in fives. Rows whose width
            // is not a multiple of 5 start at a different step, so a flipped mask shows.
            const auto alpha = static_cast<std::uint8_t>(n % 5 == 0 ? 0 : (n % 5 == 1 ? 128 : 255));
            // The casts wrap at 256, but 7 and 11 are odd, so red still differs between all 256
            // columns and green between all rows.
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 7 + 1), static_cast<std::uint8_t>(y * 11 + 2),
                       static_cast<std::uint8_t>(n % 251), alpha});
        }
    }
    return image;
}

class IcoWriterRoundTrip : public ::testing::Test {
  protected:
    // Widths that are and are not a multiple of 32, so mask rows need padding; the 256 side.
    const std::vector<RgbaImage> images_{Pattern(3, 2), Pattern(33, 5), Pattern(256, 128),
                                         Pattern(32, 32)};
    // Must stay below images_: members are initialised in the order of declaration, and this one
    // reads the pictures.
    const std::vector<std::uint8_t> bytes_ = IcoWriter::Encode(images_);
};

TEST_F(IcoWriterRoundTrip, DirectoryDescribesEveryPictureInOrderBackToBack) {
    std::string error;
    const auto file = IcoReader::Parse(bytes_, error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->reserved, 0);
    EXPECT_EQ(file->type, 1);
    ASSERT_EQ(file->entries.size(), images_.size());
    // The first bitmap follows the 6-byte header and four 16-byte entries, at 70.
    std::uint32_t expectedOffset = static_cast<std::uint32_t>(6 + 16 * images_.size());
    for (std::size_t i = 0; i < images_.size(); ++i) {
        const IcoReader::Entry& e = file->entries[i];
        // A stored side is one byte, so 256 is written as 0.
        EXPECT_EQ(e.directoryWidth, images_[i].Width() % 256) << i;
        EXPECT_EQ(e.directoryHeight, images_[i].Height() % 256) << i;
        EXPECT_EQ(e.planes, 1);
        EXPECT_EQ(e.bitCount, 32);
        EXPECT_EQ(e.offset, expectedOffset) << i;
        expectedOffset += e.bytesInResource;
    }
    // The last bitmap must end exactly at the end of the file, with nothing after it.
    EXPECT_EQ(expectedOffset, bytes_.size());
}

TEST_F(IcoWriterRoundTrip, EachBitmapIsAPlainDoubleHeight32BitDib) {
    std::string error;
    const auto file = IcoReader::Parse(bytes_, error);
    ASSERT_TRUE(file) << error;
    for (std::size_t i = 0; i < images_.size(); ++i) {
        const IcoReader::Entry& e = file->entries[i];
        const auto w = static_cast<std::uint32_t>(images_[i].Width());
        const auto h = static_cast<std::uint32_t>(images_[i].Height());
        EXPECT_EQ(e.headerSize, 40u);
        EXPECT_EQ(e.bitmapWidth, static_cast<std::int32_t>(w));
        EXPECT_EQ(e.bitmapHeight, static_cast<std::int32_t>(2 * h));
        EXPECT_EQ(e.bitmapBitCount, 32);
        EXPECT_EQ(e.compression, 0u);
        // For the 33 by 5 picture a mask row takes 8 bytes and the mask 40; with 660 bytes of
        // colour, imageBytes is 700 and bytesInResource 740.
        const std::uint32_t maskBytes = (w + 31) / 32 * 4 * h;
        EXPECT_EQ(e.imageBytes, 4 * w * h + maskBytes);
        EXPECT_EQ(e.bytesInResource, 40 + 4 * w * h + maskBytes);
    }
}

TEST_F(IcoWriterRoundTrip, PixelsAndMaskComeBackAsDrawn) {
    std::string error;
    const auto file = IcoReader::Parse(bytes_, error);
    ASSERT_TRUE(file) << error;
    for (std::size_t i = 0; i < images_.size(); ++i) {
        const IcoReader::Entry& e = file->entries[i];
        EXPECT_EQ(e.image, images_[i]) << i;
        EXPECT_TRUE(e.maskPaddingClear) << i;
        for (int y = 0; y < images_[i].Height(); ++y) {
            for (int x = 0; x < images_[i].Width(); ++x) {
                // Only alpha 0 sets a mask bit; a half-clear pixel counts as opaque there. ASSERT
                // stops at the first wrong pixel, where EXPECT could print thousands of failures.
                ASSERT_EQ(e.transparentMask[y][x], images_[i].At(x, y).a == 0)
                    << "entry " << i << " at " << x << "," << y;
            }
        }
    }
}

// Does without IcoReader, so a misreading of the format shared by reader and writer would still
// show. The 48 bytes are 40 of header, 4 of colour and 4 of mask; 22 is 6 + 16.
TEST(IcoWriter, OnePixelFileMatchesTheFormatByteForByte) {
    RgbaImage pixel(1, 1);
    pixel.Set(0, 0, {0xFF, 0x20, 0x01, 0xFF});
    // clang-format off
    const std::vector<std::uint8_t> expected{
        0, 0, 1, 0, 1, 0,                                    // icon directory: one icon
        1, 1, 0, 0, 1, 0, 32, 0, 48, 0, 0, 0, 22, 0, 0, 0,   // 1x1, 32 bits, 48 bytes at 22
        40, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0,    // header: width 1, height 2
        0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,      // no compression, 8 bytes of bits
        0, 0, 0, 0, 0, 0, 0, 0,                              // no palette
        0x01, 0x20, 0xFF, 0xFF,                              // blue, green, red, alpha
        0, 0, 0, 0};                                         // mask row: opaque, padded
    // clang-format on
    EXPECT_EQ(IcoWriter::Encode({pixel}), expected);
}

// An empty result stands for refusal. One unusable picture refuses the whole icon, even beside a
// good one, and 256 is the largest side accepted.
TEST(IcoWriter, RefusesWhatTheFormatCannotHold) {
    EXPECT_TRUE(IcoWriter::Encode({}).empty());
    EXPECT_TRUE(IcoWriter::Encode({RgbaImage()}).empty());
    EXPECT_TRUE(IcoWriter::Encode({RgbaImage(16, 16), RgbaImage()}).empty());
    EXPECT_TRUE(IcoWriter::Encode({RgbaImage(257, 16)}).empty());
    EXPECT_TRUE(IcoWriter::Encode({RgbaImage(16, 257)}).empty());
    EXPECT_FALSE(IcoWriter::Encode({RgbaImage(256, 256)}).empty());
}

// The second icon is much smaller than the first, so bytes left over from the first would show.
TEST(IcoWriter, WriteReplacesAFileWithExactlyTheEncodedBytes) {
    const TempFolder folder("IcoWriterReplace");
    const std::filesystem::path path = folder.Path() / "61.ico";
    std::string error;
    ASSERT_TRUE(IcoWriter::Write(path, {Pattern(64, 64), Pattern(32, 32)}, error)) << error;
    ASSERT_TRUE(IcoWriter::Write(path, {Pattern(5, 3)}, error)) << error;
    const auto file = IcoReader::Load(path.string(), error);
    ASSERT_TRUE(file) << error;
    ASSERT_EQ(file->entries.size(), 1u);
    EXPECT_EQ(file->entries[0].image, Pattern(5, 3));
    // The size needs its own check because IcoReader accepts extra bytes after the last bitmap.
    // Here it is 6 + 16 + 40 + 60 + 12 = 134.
    EXPECT_EQ(std::filesystem::file_size(path), IcoWriter::Encode({Pattern(5, 3)}).size());
}

TEST(IcoWriter, WriteFailuresAreReportedNotThrown) {
    const TempFolder folder("IcoWriterFailures");
    std::string error;
    // The parent folder does not exist, and Write must fail rather than create it.
    EXPECT_FALSE(IcoWriter::Write(folder.Path() / "missing" / "61.ico", {Pattern(4, 4)}, error));
    EXPECT_NE(error.find("61.ico"), std::string::npos) << error;

    // Without this the message of the first failure would satisfy the check below.
    error.clear();
    const std::filesystem::path refused = folder.Path() / "big.ico";
    EXPECT_FALSE(IcoWriter::Write(refused, {RgbaImage(300, 300)}, error));
    EXPECT_FALSE(error.empty());
    // A refused picture must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(refused));
}

}  // namespace
}  // namespace dominoes::tilegen
