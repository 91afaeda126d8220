/*
 * Turns the bytes of an icon into its stored header fields, its pixels and its mask. Load reads a
 * file into memory and hands it to Parse, which walks the directory and has ReadBitmap decode each
 * entry at its stored offset. Bytes does the little-endian reads without checking them, so each
 * block must pass Has before it is read. The first failure ends the parse with a reason in error.
 */
#include "IcoReader.h"

#include <algorithm>
#include <fstream>

namespace dominoes::tilegen::testing {
namespace {

class Bytes {
  public:
    // Keeps a reference, so the vector must outlive this object.
    explicit Bytes(const std::vector<std::uint8_t>& data) : data_(data) {}

    bool Has(std::size_t at, std::size_t count) const {
        // Subtracting after the first test keeps a huge offset from wrapping round, as at + count
        // could. With 62 bytes, 40 at 22 just fit.
        return at <= data_.size() && count <= data_.size() - at;
    }
    unsigned U8(std::size_t at) const { return data_[at]; }
    // Low byte first: 0x20 then 0x01 gives 0x0120.
    unsigned U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const {
        return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
    }

  private:
    const std::vector<std::uint8_t>& data_;
};

// Needs entry.offset already set from the directory, and fills in the header and decoded fields.
bool ReadBitmap(const Bytes& in, IcoReader::Entry& entry, std::string& error) {
    const std::size_t at = entry.offset;
    if (!in.Has(at, 40)) {
        error = "bitmap header outside the file";
        return false;
    }
    entry.headerSize = in.U32(at);
    entry.bitmapWidth = static_cast<std::int32_t>(in.U32(at + 4));
    entry.bitmapHeight = static_cast<std::int32_t>(in.U32(at + 8));
    entry.bitmapBitCount = static_cast<int>(in.U16(at + 14));
    entry.compression = in.U32(at + 16);
    entry.imageBytes = in.U32(at + 20);
    const int width = entry.bitmapWidth;
    // The stored height counts the colour rows and the mask rows together, so the picture has half
    // of it.
    const int height = entry.bitmapHeight / 2;
    // These limits also keep the size sums below small and positive.
    if (entry.headerSize != 40 || entry.bitmapBitCount != 32 || entry.compression != 0 ||
        width <= 0 || height <= 0 || width > 256 || height > 256) {
        error = "not an uncompressed 32-bit bitmap of 1..256 pixels";
        return false;
    }
    const std::size_t colourBytes = static_cast<std::size_t>(width) * 4 * height;
    // Mask rows hold one bit per pixel, padded to whole 32-bit words: width 33 gives 64 / 32 * 4 =
    // 8 bytes.
    const std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    if (!in.Has(at + entry.headerSize, colourBytes + maskRow * height)) {
        error = "bitmap runs past the end of the file";
        return false;
    }
    entry.image = RgbaImage(width, height);
    std::size_t p = at + entry.headerSize;
    // Rows are stored bottom first and pixels as blue, green, red, alpha; both are turned round
    // here.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x, p += 4) {
            entry.image.Set(
                x, y,
                {static_cast<std::uint8_t>(in.U8(p + 2)), static_cast<std::uint8_t>(in.U8(p + 1)),
                 static_cast<std::uint8_t>(in.U8(p)), static_cast<std::uint8_t>(in.U8(p + 3))});
        }
    }
    entry.transparentMask.assign(static_cast<std::size_t>(height),
                                 std::vector<bool>(static_cast<std::size_t>(width)));
    entry.maskPaddingClear = true;
    // p has just passed the last colour byte, where the mask begins, again bottom row first.
    for (int y = height - 1; y >= 0; --y, p += maskRow) {
        for (std::size_t bit = 0; bit < maskRow * 8; ++bit) {
            // The leftmost pixel is the highest bit of its byte. At width 33, bit 32 is the last
            // pixel and bits 33 to 63 are padding.
            const bool set = (in.U8(p + bit / 8) >> (7 - bit % 8) & 1u) != 0;
            if (bit < static_cast<std::size_t>(width)) {
                entry.transparentMask[static_cast<std::size_t>(y)][bit] = set;
            } else if (set) {
                entry.maskPaddingClear = false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<IcoReader::File> IcoReader::Parse(const std::vector<std::uint8_t>& bytes,
                                                std::string& error) {
    const Bytes in(bytes);
    if (!in.Has(0, 6)) {
        error = "shorter than the icon directory";
        return std::nullopt;
    }
    File file{static_cast<int>(in.U16(0)), static_cast<int>(in.U16(2)), {}};
    const std::size_t count = in.U16(4);
    // Checks the whole directory at once, so the loop can read its entries unchecked. A count of 0
    // gives a file with no entries.
    if (!in.Has(6, 16 * count)) {
        error = "directory entries run past the end of the file";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + 16 * i;
        Entry entry{};
        entry.directoryWidth = static_cast<int>(in.U8(at));
        entry.directoryHeight = static_cast<int>(in.U8(at + 1));
        entry.planes = static_cast<int>(in.U16(at + 4));
        entry.bitCount = static_cast<int>(in.U16(at + 6));
        entry.bytesInResource = in.U32(at + 8);
        entry.offset = in.U32(at + 12);
        if (!ReadBitmap(in, entry, error)) return std::nullopt;
        file.entries.push_back(std::move(entry));
    }
    return file;
}

std::optional<IcoReader::File> IcoReader::Load(const std::string& path, std::string& error) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    stream.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which becomes size 0 here; the stream stays failed and is
    // reported after the read.
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::max<std::streamoff>(0, stream.tellg())));
    stream.seekg(0, std::ios::beg);
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!stream) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return Parse(bytes, error);
}

}  // namespace dominoes::tilegen::testing
