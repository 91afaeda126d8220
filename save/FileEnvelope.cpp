/*
 * Puts contents into a checked frame and takes them out again. Wrap appends the fields front to
 * back with the check sum last; Open tests them step by step, each test relying on those before
 * it, and returns at the first that fails. The header takes 18 bytes and the trailer 4, so empty
 * contents make a file of 22 bytes.
 */
#include "FileEnvelope.h"

#include "ByteReader.h"
#include "ByteWriter.h"

namespace dominoes {

namespace {
constexpr std::string_view kMark = "DOMINOES";
// Mark, kind, version, length; the check sum follows the contents.
constexpr std::size_t kHeader = 8 + 4 + 2 + 4;
constexpr std::size_t kTrailer = 4;
}  // namespace

std::vector<std::uint8_t> FileEnvelope::Wrap(const Kind& kind, std::uint16_t version,
                                             const std::vector<std::uint8_t>& contents) {
    ByteWriter out;
    for (char c : kMark) out.U8(static_cast<std::uint8_t>(c));
    for (char c : kind) out.U8(static_cast<std::uint8_t>(c));
    out.U16(version);
    out.U32(static_cast<std::uint32_t>(contents.size()));
    out.Raw(contents);
    // The sum is worked out before its own four bytes are appended, so it covers all from the mark
    // to the contents.
    out.U32(Crc32(out.Bytes()));
    return out.Take();
}

FileEnvelope::Opened FileEnvelope::Open(std::span<const std::uint8_t> bytes, const Kind& kind,
                                        std::uint16_t newest) {
    Opened opened;
    if (bytes.empty()) return {{}, "the file is empty"};
    // From here on the mark, the kind and the header fields are known to lie within the bytes.
    if (bytes.size() < kHeader + kTrailer) return {{}, "the file is too short to be ours"};
    for (std::size_t i = 0; i < kMark.size(); ++i) {
        if (bytes[i] != static_cast<std::uint8_t>(kMark[i])) return {{}, "the file is not ours"};
    }
    for (std::size_t i = 0; i < kind.size(); ++i) {
        if (bytes[kMark.size() + i] != static_cast<std::uint8_t>(kind[i])) {
            return {{}, "the file holds something else"};
        }
    }
    ByteReader header(bytes.subspan(kMark.size() + kind.size()));
    const std::uint16_t version = header.U16();
    const std::uint32_t length = header.U32();
    if (version == 0) return {{}, "the file has no format version"};
    if (version > newest) {
        return {{}, "the file was written by a newer version of the program (format " +
                        std::to_string(version) + ")"};
    }
    // Tested before the length is used in a sum, which keeps that sum small enough not to wrap
    // around.
    if (length > kMaxContents) return {{}, "the file claims more contents than any of ours"};
    // The size must match exactly: a length of 100 needs a file of 122 bytes.
    if (bytes.size() != kHeader + length + kTrailer) {
        return {{}, bytes.size() < kHeader + length + kTrailer ? "the file is cut short"
                                                               : "the file has bytes past its end"};
    }
    ByteReader trailer(bytes.subspan(kHeader + length));
    if (trailer.U32() != Crc32(bytes.first(kHeader + length))) {
        return {{}, "the file's check sum does not match its contents"};
    }
    // A view and not a copy, so the caller must keep the bytes alive while using it.
    opened.contents = bytes.subspan(kHeader, length);
    opened.version = version;
    return opened;
}

std::uint32_t FileEnvelope::Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        // The subtraction gives all ones when the lowest bit is set and 0 otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // With the starting value of all ones, this inversion gives 0 for empty input.
    return ~crc;
}

}  // namespace dominoes
