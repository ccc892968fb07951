#pragma once

#include "core/actor.h"

namespace sorvane {

// The outermost markers of a set give its bounds.
class CameraBoundary final : public Marker {
public:
    explicit CameraBoundary(int set_number);

    void tunables(Tunables& list) override;
    bool stretches() const override { return false; }

    // The point that the view's edges keep to: the middle of the marker's cell.
    Vec2 bound() const;

    std::string_view name;
    int set;

private:
    int mobile_adjust = 0; // tiles lower on phones, to keep the action clear of the thumbs
};

// Selects a set of bounds when the hero touches it.
class CameraSwap final : public Marker {
public:
    static constexpr std::string_view name = "camera_swap";

    void tunables(Tunables& list) override { list.add("camera_number", camera_number); }
    std::string fault(const KindRegistry& kinds) const override;
    void contacts() override;

    int camera_number = 2;
};

// Changes how far below the hero the camera looks while he rides.
class CameraLook final : public Marker {
public:
    enum class Way : std::uint8_t { up, normal };

    explicit CameraLook(Way look_way);

    void tunables(Tunables& list) override;
    void contacts() override;

    std::string_view name;

private:
    Way way;
    int amount;
};

} // namespace sorvane
