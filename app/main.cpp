#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "ScriptMode.h"
#ifdef DOMINOES_HAVE_WINDOWS
#include "WindowApp.h"
#endif

namespace {
std::optional<std::uint32_t> ParseSeed(const char* text) {
    if (text == nullptr || *text == '\0' || std::strlen(text) > 10) return std::nullopt;
    unsigned long long value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned long long>(*p - '0');
    }
    if (value > 4294967295ULL) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

int Usage() {
    std::cerr << "usage: dominoes [--script] [--seed N]   (N from 0 to 4294967295)\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    bool script = false;
    std::optional<std::uint32_t> seed;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--script") {
            script = true;
        } else if (arg == "--seed") {
            if (i + 1 >= argc) return Usage();
            seed = ParseSeed(argv[++i]);
            if (!seed) return Usage();
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (!script) {
            // Leave toolkit options (-platform, -style ...) to the window version.
            continue;
        } else {
            return Usage();
        }
    }
    if (script) return dominoes::ScriptMode::Run(std::cin, std::cout, seed);
#ifdef DOMINOES_HAVE_WINDOWS
    return dominoes::RunWindowVersion(argc, argv, seed);
#else
    std::cerr << "dominoes: this build has no window version; use --script\n";
    return 2;
#endif
}
