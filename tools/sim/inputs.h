#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.h"

namespace sorvane::sim {

// Something that happens to the machine the game runs on.
struct ConsoleEvent {
    enum class What {
        plug,
        unplug,
        sign_in,
        sign_out,
        dismiss_picker,
        suspend,
        resume,
        storage_fails,
        storage_works
    };

    What what = What::plug;
    int pad = 0;
};

// One line of an inputs file. Its events happen just before its first frame.
struct Stretch {
    int frames = 0;
    InputFrame held{};
    std::vector<ConsoleEvent> events{};
};

using Inputs = std::vector<Stretch>;

long long length_of(const Inputs& inputs); // in frames
Inputs first_frames(const Inputs& inputs, long long frames);

// Lines that hold the same are joined.
std::string format_inputs(const Inputs& inputs);

// docs/sim.md has the format. Throws std::runtime_error with one line that names the file and the line.
Inputs parse_inputs(std::string_view text, std::string_view file = "inputs");

struct InputsFile {
    std::string text;
    Inputs inputs;
};

// These also throw, in one line that names the file, when it is larger than any inputs could be, or when it
// holds no frames: nothing could be played by it.
InputsFile read_inputs_file(const std::filesystem::path& file);
Inputs load_inputs(const std::filesystem::path& file);

} // namespace sorvane::sim
