/*
 * Passes each libFuzzer input to the save-file check, which aborts on violations.
 */
#include <cstddef>
#include <cstdint>

#include "SaveFileFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dominoes::fuzz::SaveFileFuzzer::RunInput(data, size);
    return 0;
}
