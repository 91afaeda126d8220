#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "ShortText.h"

namespace dominoes {

// Reads what ByteWriter wrote, never past the end of its bytes. The first thing that does not
// fit (too few bytes, a number out of its range, a text that is no plain short text) is kept
// as the problem, in plain words; from then on every read gives 0 and the reader stays failed,
// so a caller reads a whole record and asks once at the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
    std::uint64_t U64() { return Little(8); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    bool Bool();
    // A whole number within [low, high]; `what` names it in the problem.
    int Int(int low, int high, const char* what);
    // A short text of printable characters.
    ShortText Text(const char* what);

    // Marks the reader failed with a problem (the first one is kept).
    void Fail(const std::string& problem);
    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }
    std::size_t Left() const { return bytes_.size() - at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::uint64_t Little(int count);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string problem_;
};

}  // namespace dominoes
