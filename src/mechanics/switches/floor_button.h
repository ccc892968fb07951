#pragma once

#include "core/actor.h"

namespace sorvane {

// Held down by the hero or a crate. The buttons of one kind and number are a set, which locks down at the
// press that finds them all held.
class FloorButton : public Actor {
public:
    static constexpr double hidden_depth = 32;

    void tunables(Tunables& list) override;
    void on_create() override;
    void step() override;
    void contacts() override;

    int button_number = 0;
    bool hide = false; // sunk into the floor, and inert

protected:
    FloorButton(const Sprite& up, const Sprite& down) : Actor(up), up_picture(&up), down_picture(&down) {}

    virtual void on_press() {}
    // Run once, on the button that completed the set.
    virtual void on_set_locked() = 0;

    template <class Button, class Visit>
    void for_each_of_set(Visit visit) {
        for (Button& other : all<Button>()) {
            if (other.kind_name() == kind_name() && other.button_number == button_number) visit(other);
        }
    }

    // One that is still held does nothing until it has been let go and pressed again.
    void pop_up();

    bool dude_check = false; // something stood on it last frame
    bool button_is_pressed = false;
    bool unlocked = false; // its set has locked down

private:
    void press();
    void lock_set();

    const Sprite* up_picture;
    const Sprite* down_picture;
};

// Opens the button blocks of its number, and stays down.
class BlockButton final : public FloorButton {
public:
    static constexpr std::string_view name = "button";

    BlockButton();

    void tunables(Tunables& list) override;
    void run_timers() override;

private:
    void on_press() override { rumble(Rumble::item); }
    void on_set_locked() override;

    bool explode = false;
    Timer burst_timer;
};

// Starts the flood and opens the button blocks of number 0, once.
class BigButton final : public Actor {
public:
    static constexpr std::string_view name = "big_button";

    BigButton();

    void step() override;

private:
    void start_flood();

    bool pressed = false;
};

} // namespace sorvane
