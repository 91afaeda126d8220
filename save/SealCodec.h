#pragma once

#include <string>

#include "ByteReader.h"
#include "ByteWriter.h"
#include "TableState.h"

namespace dominoes::codec {

// What the saved game's format 5 keeps of each table besides TableCodec's: the seal of the deal
// in play, the deal of the last match that ended (its seal and its order), Adaptive Skill's check
// mark in the options in force and in the snapshot, and its run of wins or losses.
//
// Reading checks that each seal is the commitment to its order (a seal that does not match the
// face-down tiles is no deal of ours), that the revealed order holds every tile once, and that
// the run is -1, 0 or 1.
void WriteSealAndSkill(ByteWriter& out, const TableState& table);
void ReadSealAndSkill(ByteReader& in, TableState& table);

// What is wrong with a table's seal and revealed deal; empty when both can be trusted (or the
// table has neither).
std::string SealProblem(const TableState& table);

}  // namespace dominoes::codec
