#pragma once

#include <array>

#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind falling_block_sensor;
extern const PlainKind falling_spike_sensor;

// What falling blocks and spikes share: they watch the air below them, shake for a second, and drop.
class FallingTrap {
public:
    enum class State : std::uint8_t { hanging, shaking, falling, landed };

    static constexpr double frames_per_row = seconds(0.08);

    // Measures the drop and lays a sensor down each column. `stops_at(column_x, row_y)` ends a column.
    template <class Stops>
    void hang(Actor& owner, const PlainKind& sensor, Stops stops_at) {
        for (std::size_t column = 0; column < sensor_list.size(); ++column) {
            const int offset = static_cast<int>(column) * tile_size;
            if (offset >= owner.sprite_width()) break;
            int rows = 1;
            const auto row_y = [&] { return owner.bbox_top() + rows * tile_size; };
            while (row_y() < owner.world().room_height() && !stops_at(owner.bbox_left() + offset, row_y()))
                ++rows;
            sensor_list[column] = lay_sensor(owner, sensor, offset, rows);
        }
    }

    // Starts the shake if the hero is below it or on it.
    void watch(Actor& owner);
    void remove_sensors(Actor& owner);

    // From the owner's `run_timers`: it answers `lets_go` with `drop`, and `lands` with a crash of its own.
    bool lets_go(const Actor& owner) { return owner.due(shake_timer); }
    void drop(Actor& owner, double distance, double frames);
    bool lands(Actor& owner);

    State state = State::hanging;
    int height = 1; // rows from its top to the ground

private:
    static constexpr std::size_t widest = 3; // columns

    Ref<Ornament> lay_sensor(Actor& owner, const PlainKind& sensor, int offset, int rows);
    void start_falling(Actor& owner);

    std::array<Ref<Ornament>, widest> sensor_list;
    Timer shake_timer;
    Timer landing_timer;
};

} // namespace sorvane
