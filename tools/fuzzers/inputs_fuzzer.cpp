/*
 * Holds the inputs parser to two promises on arbitrary bytes: an error's text starts with the
 * given name, and accepted inputs survive being written and parsed again.
 */
#include <stdexcept>

#include "fuzzers/fuzzer.h"
#include "sim/inputs.h"

namespace sorvane {

void try_bytes(std::string_view bytes) {
    constexpr long long an_hour = 60 * 60 * 60;
    sim::Inputs inputs;
    try {
        inputs = sim::first_frames(sim::parse_inputs(bytes, "fuzzed"), an_hour);
    } catch (const std::runtime_error& mistake) {
        require(std::string_view(mistake.what()).starts_with("fuzzed:"), "a mistake names its place");
    }
    // After a parse error `inputs` is still empty, so this also checks that no inputs at all can
    // be written and read.
    const std::string written = sim::format_inputs(inputs);
    require(sim::format_inputs(sim::parse_inputs(written)) == written,
            "inputs read back as they were written");
}

} // namespace sorvane
