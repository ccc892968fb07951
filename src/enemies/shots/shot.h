#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// Something deadly that an enemy has let fly. One that meets nothing is dropped well outside the room.
class Shot : public Hazard {
public:
    void end_step() override;

protected:
    using Hazard::Hazard;

    bool terrain_ahead() const;
    bool wall_ahead() const;
    bool wall_above_or_below() const;

    virtual void burst();
};

} // namespace sorvane
