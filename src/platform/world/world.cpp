/*
 * Runs the game a frame at a time. step advances the input, takes the instances through animation,
 * tweens and the event phases in a fixed order, sweeps out the removed ones and last of all
 * changes room. New instances come in through spawn, which places and adopts them before their
 * on_create runs. Each instance points back at its world, so whatever puts instances into a world
 * must set that pointer, through adopt or claim_instances.
 */
#include "platform/world/world.h"

#include "platform/hash.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

World::World(const Content& content, std::unique_ptr<SharedState> shared, const Services& services,
             std::uint64_t seed)
    : run_{.content = content, .seed = seed}, shared_(std::move(shared)), services_(services) {}

World::World(const World& other)
    : run_(other.run_), visit_(other.visit_), population_(other.population_), tweens_(other.tweens_),
      shared_(other.shared_->clone()), services_(Services::silent()) {
    claim_instances();
}

World::World(World&& other) noexcept
    : run_(other.run_), visit_(std::move(other.visit_)), population_(std::move(other.population_)),
      tweens_(std::move(other.tweens_)), shared_(std::move(other.shared_)), services_(other.services_) {
    claim_instances();
}

// Taking the argument by value serves both copy and move; an assigned copy came through the copy
// constructor and so brings silent services.
World& World::operator=(World other) noexcept {
    run_ = other.run_;
    visit_ = std::move(other.visit_);
    population_ = std::move(other.population_);
    tweens_ = std::move(other.tweens_);
    shared_ = std::move(other.shared_);
    services_ = other.services_;
    claim_instances();
    return *this;
}

World::~World() = default;

void World::claim_instances() {
    for (const Population::Member member : population_.everyone()) population_.at(member).world_ = this;
}

void World::step(const InputFrame& held) {
    run_.input.advance(held);
    ++visit_.frame;

    for (Instance& instance : Members<Instance>(population_, population_.everyone())) instance.animate();
    // Tweens come first, so that a timer as long as a tween finds it finished and a rider finds his platform
    // moved.
    tweens_.advance(population_);
    run_phase(Phase::timers, &Instance::run_timers);
    run_phase(Phase::input, &Instance::read_input);
    run_phase(Phase::step, &Instance::step);
    // After the step events, so that contacts sees positions that include this frame's speed.
    for (Instance& instance : Members<Instance>(population_, population_.everyone()))
        instance.move_by_speed();
    run_phase(Phase::contacts, &Instance::contacts);
    run_phase(Phase::end_step, &Instance::end_step);
    run_phase(Phase::before_draw, &Instance::before_draw);

    // Sweeping erases list entries, which would shift the indices of a running Members loop, so it
    // waits until every phase is done.
    population_.sweep();
    if (visit_.next_room) start_room(*visit_.next_room, visit_.next_attempt);
}

// An instance created in one phase misses the rest of that phase but can take part in later ones,
// as each loop takes the list's size anew.
void World::run_phase(Phase phase, void (Instance::*event)()) {
    for (Instance& instance : Members<Instance>(population_, population_.handling(phase)))
        (instance.*event)();
}

Instance& World::adopt(std::unique_ptr<Instance> instance) {
    instance->world_ = this;
    return population_.add(std::move(instance));
}

Instance& World::spawn(std::unique_ptr<Instance> instance, Vec2 position, int depth) {
    instance->place_at(position);
    instance->depth = depth;
    Instance& adopted = adopt(std::move(instance));
    // on_create may add instances of its own; the reference survives, since slots_ grows by moving
    // pointers, not instances.
    adopted.on_create();
    return adopted;
}

Instance* World::create_named(std::string_view kind, Vec2 position, int depth) {
    const Instance* prototype = kinds().find(kind);
    return prototype ? &spawn(ClassInfo::copy(*prototype), position, depth) : nullptr;
}

void World::freeze(unsigned number, Selection sleepers) {
    for (const Population::Member member : population_.everyone()) {
        Instance& instance = population_.at(member);
        // One bit per freeze: numbers 0 and 2 give 0b101, and thawing 0 leaves 0b100, still held.
        // Instances created later are not touched.
        if (sleepers(instance)) instance.freezes_ |= static_cast<std::uint8_t>(1U << number);
    }
}

void World::thaw(unsigned number) {
    for (const Population::Member member : population_.everyone()) {
        population_.at(member).freezes_ &= static_cast<std::uint8_t>(~(1U << number));
    }
}

std::vector<const Instance*> World::instances() const {
    std::vector<const Instance*> found;
    found.reserve(population_.everyone().size());
    for (const Population::Member member : population_.everyone()) found.push_back(&population_.at(member));
    return found;
}

// The pointer leads into visit_.backdrops and is lost when that vector reallocates; of equal names
// the first wins.
Backdrop* World::backdrop(std::string_view name) {
    for (Backdrop& backdrop : visit_.backdrops) {
        if (backdrop.name == name) return &backdrop;
    }
    return nullptr;
}

// Tweens, input and the view corner are left out, so equal hashes do not prove that two worlds
// will play on alike. Instances are added in list order, so the same instances in another order
// hash differently.
std::uint64_t World::hash() const {
    Hash hash;
    hash.add(room_name()).add(visit_.frame).add(visit_.play_random.state()).add(visit_.looks_random.state());
    shared_->add_to(hash);
    for (const Population::Member member : population_.everyone()) {
        const Instance& it = population_.at(member);
        hash.add(it.kind_name())
            .add(it.sprite_index ? it.sprite_index->name : "")
            .add(it.depth)
            .add(it.freezes_);
        for (const double value :
             {it.x, it.y, it.hspeed, it.vspeed, it.xscale, it.yscale, it.angle, it.alpha, it.image_index}) {
            hash.add(value);
        }
    }
    return hash.value();
}

} // namespace sorvane
