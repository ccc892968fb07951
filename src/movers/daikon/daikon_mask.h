#pragma once

#include "core/roles/solidity.h"
#include "mechanics/debris.h"

namespace sorvane {

// The wall that a daikon waits behind. Its side is the way that daikon runs.
class DaikonMask final : public Wall {
public:
    explicit DaikonMask(Side way);

    void on_create() override;
    void shatter_mask();

    std::string_view name;
    Side side;
};

// A piece of a shattered mask.
class DaikonDebris final : public Debris {
public:
    explicit DaikonDebris(Side way);

    void on_create() override;

    std::string_view name;

private:
    Side side;
};

} // namespace sorvane
