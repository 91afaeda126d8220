/*
 * Builds a whole icon file in memory, then writes it to disk in one go. Encode checks every
 * picture first, emits the directory with precomputed offsets, and then appends the bitmaps in the
 * same order. The offsets hold only while BitmapBytes and AppendBitmap agree on the size of a
 * picture, so a change to the bitmap layout must be made in both.
 */
#include "IcoWriter.h"

#include <fstream>

namespace dominoes::tilegen {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;

// Appends integers to a byte vector low byte first, whatever the byte order of the machine. It
// holds only a reference, so the vector must outlive it.
class ByteSink {
  public:
    explicit ByteSink(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    void U8(unsigned value) { bytes_.push_back(static_cast<std::uint8_t>(value & 0xFFu)); }
    void U16(unsigned value) {
        U8(value);
        U8(value >> 8);
    }
    void U32(std::uint32_t value) {
        U16(value & 0xFFFFu);
        U16(value >> 16);
    }

  private:
    std::vector<std::uint8_t>& bytes_;
};

// Bytes in one mask row: one bit per pixel, rounded up to a multiple of four bytes. A width of 48
// gives 79 / 32 = 2 words, so 8 bytes.
std::size_t MaskRowBytes(int width) {
    return (static_cast<std::size_t>(width) + 31) / 32 * 4;
}

std::size_t BitmapBytes(const RgbaImage& image) {
    const auto height = static_cast<std::size_t>(image.Height());
    const std::size_t colour = static_cast<std::size_t>(image.Width()) * 4 * height;
    return colour + MaskRowBytes(image.Width()) * height;
}

bool Encodable(const RgbaImage& image) {
    return !image.IsEmpty() && image.Width() <= IcoWriter::kMaxSide &&
           image.Height() <= IcoWriter::kMaxSide;
}

// A side of 256 is written as 0 in the directory.
unsigned DirectorySide(int side) {
    return side == IcoWriter::kMaxSide ? 0u : static_cast<unsigned>(side);
}

// `out` must write to `bytes` itself: the colour rows go through the sink, while the mask rows
// extend the vector directly.
void AppendBitmap(ByteSink& out, std::vector<std::uint8_t>& bytes, const RgbaImage& image) {
    const int width = image.Width();
    const int height = image.Height();
    out.U32(kInfoHeaderSize);
    out.U32(static_cast<std::uint32_t>(width));
    out.U32(static_cast<std::uint32_t>(2 * height));  // colour rows, then mask rows
    out.U16(1);                                       // planes
    out.U16(32);                                      // bits per pixel
    out.U32(0);                                       // no compression
    out.U32(static_cast<std::uint32_t>(BitmapBytes(image)));
    out.U32(0);  // pixels per metre, x and y
    out.U32(0);
    out.U32(0);  // palette entries used and important
    out.U32(0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgba p = image.At(x, y);
            out.U8(p.b);
            out.U8(p.g);
            out.U8(p.r);
            out.U8(p.a);
        }
    }
    const std::size_t rowBytes = MaskRowBytes(width);
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t rowStart = bytes.size();
        bytes.resize(rowStart + rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            if (image.At(x, y).a != 0) continue;
            // The leftmost pixel takes the highest bit: x = 10 sets 0x20 in the row's second byte.
            bytes[rowStart + static_cast<std::size_t>(x) / 8] |=
                static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    }
}

}  // namespace

std::vector<std::uint8_t> IcoWriter::Encode(const std::vector<RgbaImage>& images) {
    if (images.empty() || images.size() > kMaxImages) return {};
    for (const RgbaImage& image : images) {
        // One unusable picture rejects the whole set before any byte is produced.
        if (!Encodable(image)) return {};
    }
    std::vector<std::uint8_t> bytes;
    ByteSink out(bytes);
    out.U16(0);  // reserved
    out.U16(1);  // icon, not cursor
    out.U16(static_cast<unsigned>(images.size()));
    // The first bitmap starts right after the directory, at byte 38 for two pictures. A 16 x 32
    // picture takes 40 + 2048 + 128 = 2216 bytes, so the second would start at 2254.
    std::size_t offset = kDirectorySize + kEntrySize * images.size();
    for (const RgbaImage& image : images) {
        const std::size_t size = kInfoHeaderSize + BitmapBytes(image);
        out.U8(DirectorySide(image.Width()));
        out.U8(DirectorySide(image.Height()));
        out.U8(0);   // no palette
        out.U8(0);   // reserved
        out.U16(1);  // planes
        out.U16(32);
        out.U32(static_cast<std::uint32_t>(size));
        out.U32(static_cast<std::uint32_t>(offset));
        offset += size;
    }
    for (const RgbaImage& image : images) AppendBitmap(out, bytes, image);
    return bytes;
}

bool IcoWriter::Write(const std::filesystem::path& path, const std::vector<RgbaImage>& images,
                      std::string& error) {
    const std::vector<std::uint8_t> bytes = Encode(images);
    if (bytes.empty()) {
        error = "cannot encode the pictures of " + path.string() +
                " (none, or one empty or over 256 pixels)";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the test below also catches a late write error, as
    // well as a failed open.
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace dominoes::tilegen
