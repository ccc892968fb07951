#pragma once

#include "cutscenes/ending/ending_director.h"

namespace sorvane {

// The ending before the present one: slower, and in possum mode every child rides a possum.
class PellmorEnding final : public EndingDirector {
public:
    PellmorEnding();

    void on_create() override;
};

} // namespace sorvane
