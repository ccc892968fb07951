#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/world/backdrop.h"
#include "platform/world/population.h"
#include "platform/world/random.h"
#include "platform/world/shared_state.h"
#include "platform/world/tile_map.h"

namespace sorvane {

class RoomSource;
struct Picture;
struct Room;

// What a world is made from. It never changes, and outlives the world and all its copies.
struct Content {
    const KindRegistry* kinds = nullptr;
    const RoomSource* rooms = nullptr;
    // The kinds that this room has one of whether or not its file places one. They come first in it.
    std::vector<std::string_view> (*standing_kinds)(const Room&) = nullptr;
};

// The whole running game as one value. A copy fed the same input stays identical to the original,
// drawn or not; it talks to silent services.
class World {
public:
    World(const Content& content, std::unique_ptr<SharedState> shared, const Services& services,
          std::uint64_t seed);
    World(const World& other);
    World(World&& other) noexcept;
    World& operator=(World other) noexcept;
    ~World();

    void step(const InputFrame& held);
    Picture draw() const;
    std::uint64_t hash() const;

    // Rooms. An unknown name throws std::runtime_error.
    void enter(std::string_view room_name); // at once: for starting a world, never from an event
    void go_to(std::string_view room_name); // when this frame is over
    void restart_room();
    bool has_room(std::string_view room_name) const;
    const Room& room() const { return *visit_.room; }
    std::string_view room_name() const;
    const TileMap& tiles() const { return *visit_.tiles; }
    double room_width() const { return tiles().columns() * tile_size; }
    double room_height() const { return tiles().rows() * tile_size; }
    int attempt() const { return visit_.attempt; } // restarts since the room was entered
    int room_frame() const { return visit_.frame; }

    // Creation runs the new instance's `on_create` before it returns.
    template <class T, class... Args>
    T& create(Vec2 position, int depth, Args&&... args) {
        return static_cast<T&>(spawn(ClassInfo::make<T>(std::forward<Args>(args)...), position, depth));
    }
    // Null when there is no such kind.
    Instance* create_named(std::string_view kind, Vec2 position, int depth);

    // The active instances of a kind or role, in instance order.
    template <class T>
    Members<T> all() {
        return {population_, population_.playing(role_of<T>)};
    }
    template <class T>
    Members<const T> all() const {
        return {population_, population_.playing(role_of<T>)};
    }

    // Every instance, frozen ones too, for tools that look at a world between frames.
    std::vector<const Instance*> instances() const;

    // `first` and `get` also find an inactive instance, whose fields stay readable.
    template <class T>
    T* first() const {
        for (const Population::Member member : population_.playing(role_of<T>)) {
            Instance& instance = population_.at(member);
            if (!instance.removed()) return &as_role<T>(instance, member.offset);
        }
        return nullptr;
    }

    template <class T>
    T* get(Ref<T> ref) const {
        Instance* instance = population_.find(ref.handle());
        if constexpr (std::is_base_of_v<Instance, T>)
            return static_cast<T*>(instance);
        else
            return dynamic_cast<T*>(instance);
    }

    // The first active T, other than the asker, whose box overlaps the area and that the filter accepts.
    template <class T, class Filter>
    T* overlapping(const Box& area, const Instance* asker, Filter accepts) const {
        // By index, since the filter may create instances.
        const Population::List& list = population_.playing(role_of<T>);
        for (std::size_t index = 0, size = list.size(); index < size; ++index) {
            const Population::Member member = list[index];
            Instance& instance = population_.at(member);
            if (!instance.reaches(area) || !instance.active() || &instance == asker) continue;
            T& found = as_role<T>(instance, member.offset);
            if (accepts(found)) return &found;
        }
        return nullptr;
    }

    // Freezes are numbered 0 to 7 and may overlap: an instance runs again when all that hold it have ended.
    using Selection = bool (*)(const Instance&);
    void freeze(unsigned number, Selection sleepers);
    void thaw(unsigned number);
    // The room as it looks now with the selected instances, without the screen pass.
    std::shared_ptr<const Picture> snapshot(Selection shown) const;

    std::vector<Backdrop>& backdrops() { return visit_.backdrops; }
    Backdrop* backdrop(std::string_view name);

    Vec2 view_corner() const { return visit_.view_corner; }
    void set_view_corner(Vec2 corner) { visit_.view_corner = corner; }
    Vec2 view_size() const { return run_.view_size; }
    void set_view_size(Vec2 size) { run_.view_size = size; }

    // Two streams, so that a new puff of dust never changes how a recording plays.
    Random& play_random() { return visit_.play_random; }
    Random& looks_random() { return visit_.looks_random; }

    const Input& input() const { return run_.input; }
    const KindRegistry& kinds() const { return *run_.content.kinds; }
    SharedState& shared() { return *shared_; }
    const SharedState& shared() const { return *shared_; }
    const Services& services() const { return services_; }

private:
    friend class Instance;

    // What holds for the whole run.
    struct Run {
        Content content;
        std::uint64_t seed = 0;
        Vec2 view_size{960, 540};
        Input input{};
    };

    // What starts afresh with every room.
    struct Visit {
        const Room* room = nullptr;
        const TileMap* tiles = nullptr;
        int attempt = 0;
        int frame = 0;
        std::vector<Backdrop> backdrops{};
        Vec2 view_corner{};
        Random play_random{};
        Random looks_random{};
        const Room* next_room = nullptr;
        int next_attempt = 0;
    };

    Instance& adopt(std::unique_ptr<Instance> instance);
    Instance& spawn(std::unique_ptr<Instance> instance, Vec2 position, int depth);
    void claim_instances();
    void run_phase(Phase phase, void (Instance::*event)());

    const Room& find_room(std::string_view name) const;
    void start_room(const Room& room, int attempt);
    void populate(const Room& room);

    std::vector<const Instance*> back_to_front(Selection shown) const;
    void draw_room(Canvas& canvas, const std::vector<const Instance*>& instances) const;

    Run run_;
    Visit visit_;
    Population population_;
    Tweens tweens_;
    std::unique_ptr<SharedState> shared_;
    Services services_;
};

} // namespace sorvane
