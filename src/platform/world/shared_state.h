#pragma once

#include <memory>

namespace sorvane {

class Hash;

// The game's own values that outlive rooms. The engine only copies and hashes them, and says when a room
// starts.
class SharedState {
public:
    virtual ~SharedState() = default;
    virtual std::unique_ptr<SharedState> clone() const = 0;
    virtual void add_to(Hash& hash) const = 0;
    virtual void start_room() {}
};

} // namespace sorvane
