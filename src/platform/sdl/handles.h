#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace sorvane::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Device = Owned<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class Resource>
Resource* required(Resource* resource, const std::string& what) {
    if (!resource) fail(what);
    return resource;
}

// Keeps a part of SDL running. The game can do without some, so failing to start is for the owner to judge.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

} // namespace sorvane::sdl
