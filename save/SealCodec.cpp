/*
 * Writes and reads the part of a table that holds its deal seals and Adaptive Skill's state, and
 * checks the seals. The reader mirrors the writer field by field and judges single values as they
 * arrive. SealProblem is a separate step because a seal can be compared only with a whole order of
 * tiles.
 */
#include "SealCodec.h"

namespace dominoes::codec {

namespace {

// No length is written; ReadSeal takes as many bytes as the fields of a DealSeal hold, so changing
// their size changes the format.
void WriteSeal(ByteWriter& out, const DealSeal& seal) {
    for (const std::uint8_t byte : seal.salt) out.U8(byte);
    for (const std::uint8_t byte : seal.commitment) out.U8(byte);
}

DealSeal ReadSeal(ByteReader& in) {
    DealSeal seal;
    for (std::uint8_t& byte : seal.salt) byte = in.U8();
    for (std::uint8_t& byte : seal.commitment) byte = in.U8();
    return seal;
}

// Adaptive Skill's marks, one bit each.
constexpr std::uint8_t kAdaptive = 1;
constexpr std::uint8_t kSnapshotAdaptive = 2;

}  // namespace

void WriteSealAndSkill(ByteWriter& out, const TableState& t) {
    out.Bool(t.Seal.has_value());
    if (t.Seal) WriteSeal(out, *t.Seal);
    out.Bool(t.Revealed.has_value());
    if (t.Revealed) {
        WriteSeal(out, t.Revealed->seal);
        for (const Tile tile : t.Revealed->order) out.U8(static_cast<std::uint8_t>(tile.Index()));
    }
    const bool snapshotAdaptive = t.Snapshot && t.Snapshot->adaptive;
    // Both marks share one byte: 3 when options and snapshot are both adaptive, 1 for the options
    // alone, and no snapshot leaves its bit clear.
    out.U8(static_cast<std::uint8_t>((t.options.adaptive ? kAdaptive : 0) | (snapshotAdaptive ? kSnapshotAdaptive : 0)));
    out.I32(t.AdaptiveRun);
}

// The table's snapshot must have been read already, since its mark is checked against it and
// stored in it.
void ReadSealAndSkill(ByteReader& in, TableState& t) {
    t.Seal.reset();
    t.Revealed.reset();
    if (in.Bool()) t.Seal = ReadSeal(in);
    if (in.Bool()) {
        RevealedDeal revealed;
        revealed.seal = ReadSeal(in);
        for (Tile& tile : revealed.order) {
            const int index = in.U8();
            if (in.Ok() && index >= Tile::kCount) in.Fail("a revealed deal holds a tile that is none");
            // After a failure index 0 is used instead, so FromIndex is not given a number out of
            // range.
            tile = Tile::FromIndex(in.Ok() ? index : 0);
        }
        t.Revealed = revealed;
    }
    const std::uint8_t marks = in.U8();
    if (in.Ok() && (marks & ~(kAdaptive | kSnapshotAdaptive)) != 0) in.Fail("unknown marks of Adaptive Skill");
    if (in.Ok() && (marks & kSnapshotAdaptive) != 0 && !t.Snapshot) {
        in.Fail("Adaptive Skill is marked in a snapshot that is not there");
    }
    t.options.adaptive = (marks & kAdaptive) != 0;
    if (t.Snapshot) t.Snapshot->adaptive = (marks & kSnapshotAdaptive) != 0;
    t.AdaptiveRun = in.Int(-1, 1, "the run of Adaptive Skill");
}

std::string SealProblem(const TableState& t) {
    if (t.Seal && !t.Seal->Seals(t.Order())) return "the deal's fingerprint is not that of its tiles";
    if (t.Revealed) {
        std::uint32_t seen = 0;
        for (const Tile tile : t.Revealed->order) seen |= tile.Bit();
        // A tile that comes twice leaves the bit of another tile unset, so the mask falls short of
        // all ones.
        if (seen != (std::uint32_t{1} << Tile::kCount) - 1) return "a revealed deal holds a tile twice";
        if (!t.Revealed->seal.Seals(t.Revealed->order)) {
            return "the revealed deal's fingerprint is not that of its tiles";
        }
    }
    return {};
}

}  // namespace dominoes::codec
