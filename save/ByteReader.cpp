/*
 * Turns bytes back into numbers, flags and short texts. Numbers go through Little, while Text
 * takes its characters itself after comparing their length with the bytes left.
 */
#include "ByteReader.h"

namespace dominoes {

void ByteReader::Fail(const std::string& problem) {
    if (problem_.empty()) problem_ = problem;
}

std::uint8_t ByteReader::U8() { return static_cast<std::uint8_t>(Little(1)); }

std::uint64_t ByteReader::Little(int count) {
    if (!Ok()) return 0;
    // Tested before a byte is taken, so a read that does not fit leaves the position where it was.
    if (Left() < static_cast<std::size_t>(count)) {
        Fail("the file ends too early");
        return 0;
    }
    std::uint64_t value = 0;
    // Lowest byte first: the bytes 0x34, 0x12 give 0x1234.
    for (int i = 0; i < count; ++i) value |= std::uint64_t{bytes_[at_++]} << (8 * i);
    return value;
}

bool ByteReader::Bool() {
    const std::uint8_t value = U8();
    if (value > 1) Fail("a yes-or-no value is " + std::to_string(value));
    return value == 1;
}

int ByteReader::Int(int low, int high, const char* what) {
    const std::int32_t value = I32();
    // After a failure the 0 that was read may lie outside the range, so the caller gets `low`
    // instead.
    if (!Ok()) return low;
    if (value < low || value > high) {
        Fail(std::string(what) + " is " + std::to_string(value) + ", out of " +
             std::to_string(low) + ".." + std::to_string(high));
        return low;
    }
    return value;
}

ShortText ByteReader::Text(const char* what) {
    const std::size_t size = U8();
    if (!Ok()) return ShortText();
    if (size > ShortText::kCapacity || size > Left()) {
        Fail(std::string(what) + " is longer than a short text or than the file");
        return ShortText();
    }
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<char>(bytes_[at_++]);
        // Where char is signed, bytes from 0x80 up are negative and fail the first comparison;
        // where it is unsigned they fail the second.
        if (c < ' ' || c > '~') {
            Fail(std::string(what) + " holds a character that is no plain text");
            return ShortText();
        }
        text += c;
    }
    return ShortText(std::string_view(text));
}

}  // namespace dominoes
