#pragma once

#include "movers/hazards/arm_or_path.h"

namespace sorvane {

// The head. It makes its own segments, which repeat its moves one after another, so that a wave runs
// along it.
class CupcakeSnake final : public ArmOrPath {
public:
    static constexpr std::string_view name = "cupcake_snake";

    CupcakeSnake();

    void tunables(Tunables& list) override;
    void on_create() override;

private:
    bool left = true;
    int length = 5;
};

class CupcakeSnakeBody final : public ArmOrPath {
public:
    static constexpr std::string_view name = "cupcake_snake_body";

    explicit CupcakeSnakeBody(const PathMover& under_way = PathMover(path_rules::saw));

    void on_create() override;
};

} // namespace sorvane
