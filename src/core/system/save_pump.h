#pragma once

#include <optional>

#include "platform/services/storage.h"

namespace sorvane {

struct GameState;
struct Services;

// Loads and saves on request, one operation at a time. Requests made meanwhile add up to one, and a load goes
// first, so that defaults are never saved over progress.
class SavePump {
public:
    void request_save() { try_to_save = true; }
    void request_load() { try_to_load = true; }

    // Takes the answer if one has come, and starts what is next. An answer waits for as long as this is not
    // run.
    void run(GameState& game, const Services& services);

    bool load_pending() const { return try_to_load || awaits(StorageOperation::load); }
    bool save_pending() const { return try_to_save || awaits(StorageOperation::save); }

private:
    bool awaits(StorageOperation operation) const { return in_flight && in_flight->operation == operation; }

    void start_next(const GameState& game, const Services& services);
    void finish_load(const StorageAnswer& answer, GameState& game, const Services& services);
    void finish_setting_aside(StorageStatus status);

    std::optional<StorageTicket> in_flight;
    bool try_to_save = false;
    bool try_to_load = false;
    bool file_in_the_way = false; // it could not be read in full, so it must not be overwritten
};

} // namespace sorvane
