/*
 * Passes each libFuzzer input to one session, which aborts on violations.
 */
#include <cstddef>
#include <cstdint>

#include "SessionFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dominoes::fuzz::SessionFuzzer::RunSession(data, size);
    return 0;
}
