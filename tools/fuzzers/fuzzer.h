#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

// For one file of each fuzzer, which defines `try_bytes`.
namespace sorvane {

void try_bytes(std::string_view bytes);

inline void require(bool holds, std::string_view promise) {
    if (holds) return;
    std::cerr << "broken: " << promise << '\n';
    std::abort();
}

} // namespace sorvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) { // NOLINT: libFuzzer's entry
    sorvane::try_bytes({reinterpret_cast<const char*>(data), size});
    return 0;
}
