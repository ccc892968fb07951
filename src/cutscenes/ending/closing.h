#pragma once

#include "core/actor.h"

namespace sorvane {

// The last of an ending: E, N and D drop in, the bars close, and the title returns.
class Closing final : public Actor {
public:
    static constexpr std::string_view name = "closing";

    enum class Sounds : std::uint8_t { stop, play_on };

    Closing(double wait, Sounds at_the_end);

    void run_timers() override;

private:
    void drop_letter();
    void close_bars();

    Sounds sounds;
    std::size_t letters_dropped = 0;
    Timer letter_timer;
    Timer bars_timer;
    Timer title_timer;
};

} // namespace sorvane
