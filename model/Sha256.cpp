/*
 * Computes SHA-256 digests either over a message fed in pieces or over one text in a single call.
 * Both paths pick a block function once through RoundsFor, run it over whole 64-byte blocks to
 * update the eight state words, then let Padded build the closing block or two and DigestOf turn
 * the words into bytes. Add keeps a partial block in the object between calls, so Finish must come
 * last, while Of works on local state alone. The two block functions take the same arguments and
 * leave the same state layout, which makes them interchangeable behind one pointer.
 */
#include "Sha256.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
#define DOMINOES_SHA_INSTRUCTIONS 1
#endif

namespace dominoes {

namespace {

// The 16-byte alignment is needed by the aligned load in ShaRounds, which reads four constants at
// a time from index 4 * step.
alignas(16) constexpr std::array<std::uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr Sha256::State kStart = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// n must lie between 1 and 31: with 0 the left shift would be by 32, which is undefined for a
// 32-bit word.
constexpr std::uint32_t Rotate(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// One round, the eight words' roles passed along instead of the words moved.
inline void Round(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t& d, std::uint32_t e,
                  std::uint32_t f, std::uint32_t g, std::uint32_t& h, std::uint32_t kw) {
    // The last bracket picks bit by bit: f where e has a one, g where it has a zero. h is read
    // here before it is overwritten below.
    const std::uint32_t t1 = h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) + (g ^ (e & (f ^ g))) + kw;
    // The second bracket is the majority of a, b and c in each bit.
    const std::uint32_t t2 = (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) | (c & (a | b)));
    // d now holds the next round's e and h its next a, so the caller passes the same variables
    // shifted by one place.
    d += t1;
    h = t1 + t2;
}

void PlainRounds(Sha256::State& state, const std::uint8_t* blocks, std::size_t count) {
    for (; count > 0; --count, blocks += 64) {
        std::array<std::uint32_t, 64> w;
        for (std::size_t i = 0; i < 16; ++i) {
            const std::uint8_t* p = blocks + 4 * i;
            // The message words are big-endian. Widening each byte to 32 unsigned bits first keeps
            // a high byte of 0x80 or more from being shifted into the sign bit of an int.
            w[i] = std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
        }
        // Each further word needs only earlier ones: w[16] comes from w[0], w[1], w[9] and w[14].
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
        // After eight rounds every variable is back in its own role, so the loop body can repeat
        // and the sums below add a to the first word and h to the last.
        for (std::size_t i = 0; i < 64; i += 8) {
            Round(a, b, c, d, e, f, g, h, kRound[i] + w[i]);
            Round(h, a, b, c, d, e, f, g, kRound[i + 1] + w[i + 1]);
            Round(g, h, a, b, c, d, e, f, kRound[i + 2] + w[i + 2]);
            Round(f, g, h, a, b, c, d, e, kRound[i + 3] + w[i + 3]);
            Round(e, f, g, h, a, b, c, d, kRound[i + 4] + w[i + 4]);
            Round(d, e, f, g, h, a, b, c, kRound[i + 5] + w[i + 5]);
            Round(c, d, e, f, g, h, a, b, kRound[i + 6] + w[i + 6]);
            Round(b, c, d, e, f, g, h, a, kRound[i + 7] + w[i + 7]);
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
}

#ifdef DOMINOES_SHA_INSTRUCTIONS

// The rounds on the processor's SHA instructions, four rounds a step: the state kept as the
// words ABEF and CDGH, each step's four words of the schedule worked out from the four before.
__attribute__((target("sha,sse4.1,ssse3"))) void ShaRounds(Sha256::State& state, const std::uint8_t* blocks,
                                                          std::size_t count) {
    // Reverses the bytes within each 32-bit lane: byte 0 of the result comes from byte 3, byte 4
    // from byte 7.
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    // The names list lanes from high to low. The SHA instructions want ABEF and CDGH, so the two
    // loaded halves are reordered once here and put back once after the last block.
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    for (; count > 0; --count, blocks += 64) {
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i w[16];
#pragma GCC unroll 16
        for (int step = 0; step < 16; ++step) {
            if (step < 4) {
                w[step] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * step)),
                                           byteOrder);
            } else {
                // For step 4 this gives words 16 to 19 all but their last term: words 0 to 3, the
                // mix of words 1 to 4, and words 9 to 12 taken across w[2] and w[3] by the 4-byte
                // shift.
                const __m128i partial = _mm_add_epi32(_mm_sha256msg1_epu32(w[step - 4], w[step - 3]),
                                                      _mm_alignr_epi8(w[step - 1], w[step - 2], 4));
                // Adds the mix of the words two places back. The upper two lanes depend on the
                // lower two just made, which the instruction resolves itself.
                w[step] = _mm_sha256msg2_epu32(partial, w[step - 1]);
            }
            __m128i kw = _mm_add_epi32(w[step], _mm_load_si128(reinterpret_cast<const __m128i*>(&kRound[4 * step])));
            // Two rounds use the low two lanes of kw. The result is the new ABEF, and the old ABEF
            // serves as the new CDGH, so the two variables have swapped roles until the second
            // call swaps them back.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, kw);
            // Brings the upper two lanes down for the next two rounds.
            kw = _mm_shuffle_epi32(kw, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, kw);
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    dcba = _mm_blend_epi16(feba, dchg, 0xF0);
    hgfe = _mm_alignr_epi8(dchg, feba, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), dcba);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), hgfe);
}

bool ProcessorHasSha() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    // ShaRounds also uses SSSE3 and SSE4.1 instructions, so SHA support alone is not enough. The
    // result is kept before the next query overwrites c.
    const bool sse41 = (c & bit_SSE4_1) != 0 && (c & bit_SSSE3) != 0;
    if (!sse41 || !__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return (b & bit_SHA) != 0;
}

#else

bool ProcessorHasSha() { return false; }

#endif

Sha256::BlockRounds RoundsFor(Sha256::Rounds rounds) {
#ifdef DOMINOES_SHA_INSTRUCTIONS
    // The processor is asked once, on the first call, and the answer is kept for later ones.
    static const bool hasSha = ProcessorHasSha();
    if (rounds == Sha256::Rounds::Quickest && hasSha) return ShaRounds;
#else
    (void)rounds;
#endif
    return PlainRounds;
}

}  // namespace

Sha256::Sha256(Rounds rounds) : rounds_(RoundsFor(rounds)), state_(kStart) {}

// Tells what the processor can do, not what an object uses: one made with Rounds::Plain still runs
// PlainRounds.
bool Sha256::HasShaInstructions() {
    static const bool hasSha = ProcessorHasSha();
    return hasSha;
}

// Between calls buffered_ stays below 64. With 10 bytes waiting, adding 200 takes 54 to fill the
// buffer, hashes 2 blocks straight from the input and keeps 18.
void Sha256::Add(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    length_ += bytes.size();
    const std::uint8_t* at = bytes.data();
    std::size_t left = bytes.size();
    if (buffered_ > 0) {
        const std::size_t taken = std::min(left, buffer_.size() - buffered_);
        std::memcpy(buffer_.data() + buffered_, at, taken);
        buffered_ += taken;
        at += taken;
        left -= taken;
        // The input ran out before the block was full. Going on would set buffered_ to left, which
        // is 0, and lose the waiting bytes.
        if (buffered_ < buffer_.size()) return;
        rounds_(state_, buffer_.data(), 1);
        buffered_ = 0;
    }
    if (left >= 64) {
        rounds_(state_, at, left / 64);
        at += left / 64 * 64;
        left %= 64;
    }
    if (left > 0) std::memcpy(buffer_.data(), at, left);
    buffered_ = left;
}

void Sha256::Add(std::string_view text) {
    Add(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

namespace {

// The last block or two of a message: the `left` bytes after its whole blocks, a one bit, zeros
// up to 8 bytes short of a block's end, then the length in bits; two blocks where the length no
// longer fits after the one bit. Returns how many.
std::size_t Padded(std::array<std::uint8_t, 128>& tail, const std::uint8_t* left, std::size_t count,
                   std::uint64_t length) {
    // count is at most 63, and tail must arrive zeroed, since the gap before the length is not
    // written here. The check keeps memcpy from a null pointer when an empty text has one.
    if (count > 0) std::memcpy(tail.data(), left, count);
    tail[count] = 0x80;
    // 55 bytes still fit one block with the one bit's byte and the 8 of the length (55 + 1 + 8 =
    // 64); 56 need a second.
    const std::size_t blocks = count < 56 ? 1 : 2;
    const std::uint64_t bits = length * 8;
    // Writes the length big-endian from the end backwards: 3 bytes are 24 bits, so tail[63]
    // becomes 0x18.
    for (std::size_t i = 0; i < 8; ++i) tail[64 * blocks - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return blocks;
}

// The state's words, each high byte first: swapped word by word and written whole, so that
// the digest is read back as it was written.
Sha256::Digest DigestOf(const Sha256::State& state) {
    Sha256::State swapped;
    for (std::size_t i = 0; i < 8; ++i) {
        if constexpr (std::endian::native == std::endian::little) {
            swapped[i] = __builtin_bswap32(state[i]);
        } else {
            swapped[i] = state[i];
        }
    }
    Sha256::Digest digest;
    std::memcpy(digest.data(), swapped.data(), digest.size());
    return digest;
}

}  // namespace

Sha256::Digest Sha256::Finish() {
    std::array<std::uint8_t, 128> tail{};
    // Padded runs before the rounds start, as an argument of the call, so tail is filled by the
    // time it is read.
    rounds_(state_, tail.data(), Padded(tail, buffer_.data(), buffered_, length_));
    // Only the buffer is emptied; state_ and length_ stay as they are, so a new message needs a
    // new object.
    buffered_ = 0;
    return DigestOf(state_);
}

Sha256::Digest Sha256::Of(std::string_view text, Rounds rounds) {
    // One piece: its whole blocks hashed where they lie, without the buffer.
    const BlockRounds run = RoundsFor(rounds);
    State state = kStart;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t whole = text.size() / 64;
    if (whole > 0) run(state, bytes, whole);
    std::array<std::uint8_t, 128> tail{};
    // An empty text has no whole blocks and still hashes one block of padding here.
    run(state, tail.data(), Padded(tail, bytes + 64 * whole, text.size() % 64, text.size()));
    return DigestOf(state);
}

std::string Sha256::Hex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (const std::uint8_t byte : digest) {
        // High half first: 0xa3 gives "a3".
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0f]);
    }
    return hex;
}

}  // namespace dominoes
