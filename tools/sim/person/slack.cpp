#include "sim/person/slack.h"

#include <algorithm>

#include "core/hero/tovrik.h"
#include "core/roles/solidity.h"
#include "platform/hash.h"

namespace sorvane::sim {
namespace {

// The inputs frame by frame, as they are or with one line and all after it moved.
class Tape {
public:
    Tape(const Inputs& inputs, Plan inputs_are) : plan(inputs_are), inputs_(inputs) {
        starts_.reserve(inputs.size() + 1);
        long long frame = 0;
        for (const Stretch& stretch : inputs) {
            starts_.push_back(frame);
            line_of_.insert(line_of_.end(), static_cast<std::size_t>(stretch.frames), starts_.size() - 1);
            frame += stretch.frames;
        }
        starts_.push_back(frame);
    }

    long long start_of(std::size_t line) const { return starts_[line]; }
    long long length() const { return starts_.back(); }

    const InputFrame& held(long long frame) const {
        if (frame < 0 || frame >= std::ssize(line_of_)) return nothing_;
        return inputs_[line_of_[static_cast<std::size_t>(frame)]].held;
    }

    // Earlier, the keys that change at `change` come `shift` frames sooner and what was held before them is
    // cut short; later, what was held before them is held on meanwhile.
    const InputFrame& held(long long frame, long long change, int shift) const {
        if (frame < change + shift) return held(std::min(frame, change - 1));
        return held(frame - shift);
    }

    const Plan plan;

private:
    const Inputs& inputs_;
    std::vector<long long> starts_;
    std::vector<std::size_t> line_of_;
    InputFrame nothing_{};
};

// The first instance of a role within his reach, if one is. His death freezes the room, so frozen instances
// count.
template <class Role>
const Role* touching(const World& world, const Tovrik& hero) {
    Box reach = hero.box();
    reach.left -= 2;
    reach.top -= 2;
    reach.right += 2;
    reach.bottom += 2;
    for (const Instance* instance : world.instances()) {
        const auto* role = dynamic_cast<const Role*>(instance);
        if (role && !instance->removed() && instance->box().overlaps(reach)) return role;
    }
    return nullptr;
}

// Hazards kill by touch; walls and platforms by crushing him.
std::string cause_of_death(const World& world, const Tovrik& hero) {
    if (hero.far_outside_room()) return "he falls out of the room";
    const Actor* killer = touching<Hazard>(world, hero);
    if (!killer) killer = touching<Wall>(world, hero);
    if (!killer) killer = touching<Platform>(world, hero);
    if (!killer) return "he dies of nothing that touches him";
    return "a " + std::string(killer->kind_name()) + " kills him";
}

// Plays on from `world`, on frame `from`, up to frame `until`, with one change moved. Says what kills him, if
// anything does; he is safe once the room is left.
std::optional<std::string> death_before(World world, long long from, long long until, const Tape& tape,
                                        long long change, int shift) {
    if (tape.plan == Plan::beginning) until = std::min(until, tape.length() + shift);
    const Room* room = &world.room();
    for (long long frame = from; frame < until; ++frame) {
        world.step(tape.held(frame, change, shift));
        if (&world.room() != room) return std::nullopt;
        const Tovrik* hero = world.first<Tovrik>();
        if (hero && (hero->dead || hero->far_outside_room())) {
            return cause_of_death(world, *hero);
        }
    }
    return std::nullopt;
}

struct Sides {
    Window window{};
    std::string earlier{}; // what ends the window on that side, if a death does
    std::string later{};

    Measure told(int needed) const {
        Measure result{window};
        if (window.width() >= needed) return result;
        if (!earlier.empty()) result.cause = "earlier, " + earlier;
        if (!later.empty()) result.cause += (result.cause.empty() ? "later, " : "; later, ") + later;
        return result;
    }
};

Sides measure(const World& before, long long at, const Tape& tape, std::size_t line, int needed) {
    const long long change = tape.start_of(line);
    // The line before may shrink to nothing, but not below the world we start from.
    const long long soonest = std::max(tape.start_of(line - 1), at) - change;
    const auto lives = [&](int shift, std::string& cause) {
        const auto death = death_before(before, at, change + shift + slack_horizon, tape, change, shift);
        if (death) cause = *death;
        return !death;
    };

    Sides sides;
    Window& window = sides.window;
    bool can_be_later = true;
    bool can_be_earlier = true;
    while (window.width() < needed && (can_be_later || can_be_earlier)) {
        if (can_be_later && (can_be_later = lives(window.latest + 1, sides.later))) ++window.latest;
        if (window.width() >= needed || !can_be_earlier) continue;
        can_be_earlier = window.earliest - 1 >= soonest && lives(window.earliest - 1, sides.earlier);
        if (can_be_earlier) --window.earliest;
    }
    return sides;
}

// Every bit of what is held on a frame.
void add_to(Hash& hash, const InputFrame& held) {
    for (int key = 0; key <= static_cast<int>(Key::other); ++key)
        hash.add(held.keys.has(static_cast<Key>(key)));
    for (const PadState& pad : held.pads) {
        hash.add(pad.connected).add(pad.stick.x).add(pad.stick.y);
        for (int button = 0; button <= static_cast<int>(PadButton::right_stick); ++button)
            hash.add(pad.buttons.has(static_cast<PadButton>(button)));
    }
    for (const TouchState& touch : held.touches) hash.add(touch.down).add(touch.at.x).add(touch.at.y);
}

// What a change's window depends on, from one start: the lines before it, which make the world that it is
// measured from, and all that is held after it until he has lived long enough after its latest shift.
std::uint64_t plan_of(Hash lines_before, const Tape& tape, long long change, int needed) {
    lines_before.add(needed);
    for (long long frame = change; frame < change + needed + slack_horizon; ++frame)
        add_to(lines_before, tape.held(frame));
    return lines_before.value();
}

Measure measure_or_recall(const World& before, long long at, const Tape& tape, std::size_t line, int needed,
                          const Hash& lines_before, WindowMemo* memo) {
    if (!memo) return measure(before, at, tape, line, needed).told(needed);
    const std::uint64_t plan = plan_of(lines_before, tape, tape.start_of(line), needed);
    if (std::optional<Measure> known = memo->find(plan)) return std::move(*known);
    Measure found = measure(before, at, tape, line, needed).told(needed);
    memo->keep(plan, found);
    return found;
}

std::vector<TightChange> changes_too_tight(const World& start, const Inputs& inputs, int needed,
                                           std::size_t most, WindowMemo* memo) {
    const Tape tape(inputs, Plan::whole);
    World world = start;
    long long frame = 0;
    Hash lines_before;
    std::vector<TightChange> tight;
    for (std::size_t line = 1; line < inputs.size() && tight.size() < most; ++line) {
        const long long change = tape.start_of(line);
        for (const long long at = std::max(0LL, change - (needed - 1)); frame < at; ++frame)
            world.step(tape.held(frame));
        lines_before.add(inputs[line - 1].frames);
        add_to(lines_before, inputs[line - 1].held);

        Measure found = measure_or_recall(world, frame, tape, line, needed, lines_before, memo);
        if (found.window.width() >= needed) continue;
        const Tovrik* hero = world.first<Tovrik>();
        tight.push_back({change, hero ? hero->position() : Vec2{}, found.window, std::move(found.cause)});
    }
    return tight;
}

std::string frames(int count) {
    return std::to_string(count) + (count == 1 ? " frame" : " frames");
}

std::string signed_number(int number) {
    return (number > 0 ? "+" : "") + std::to_string(number);
}

} // namespace

Measure measure_window(const World& before, long long at, const Inputs& inputs, std::size_t line, int needed,
                       Plan plan) {
    return measure(before, at, Tape(inputs, plan), line, needed).told(needed);
}

std::optional<Measure> WindowMemo::find(std::uint64_t plan) const {
    const std::scoped_lock lock(mutex_);
    const auto known = measures_.find(plan);
    if (known == measures_.end()) return std::nullopt;
    return known->second;
}

void WindowMemo::keep(std::uint64_t plan, const Measure& measure) {
    const std::scoped_lock lock(mutex_);
    measures_.emplace(plan, measure);
}

std::vector<TightChange> tight_changes(const World& start, const Inputs& inputs, int needed,
                                       std::size_t most) {
    return changes_too_tight(start, inputs, needed, most, nullptr);
}

std::vector<TightChange> tight_changes(WindowMemo& memo, const Inputs& inputs, int needed, std::size_t most) {
    return changes_too_tight(memo.start(), inputs, needed, most, &memo);
}

std::optional<std::string> off_the_pace(const Inputs& inputs) {
    long long frame = 0;
    for (std::size_t line = 0; line + 1 < inputs.size(); ++line) {
        if (inputs[line].frames % frames_per_step != 0)
            return "frame " + std::to_string(frame) + ": " + frames(inputs[line].frames) +
                   " held, not a whole number of " + std::to_string(frames_per_step) + "-frame steps";
        frame += inputs[line].frames;
    }
    return std::nullopt;
}

std::string describe(const TightChange& change) {
    const Window window = change.window;
    return "frame " + std::to_string(change.frame) + ", tile " +
           std::to_string(round_down(change.place.x / tile_size)) + "," +
           std::to_string(round_down(change.place.y / tile_size)) + ": a window of " +
           frames(window.width()) + " (" + signed_number(window.earliest) + " to " +
           signed_number(window.latest) + "); " + change.cause;
}

} // namespace sorvane::sim
