#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// A tunable that names another kind. Empty means none.
struct KindName {
    std::string name;
};

// A kind lists the fields that a room may override by handing each to one of these.
// The field's own initial value is its default.
class Tunables {
public:
    virtual ~Tunables() = default;

    virtual void add(std::string_view name, bool& field) = 0;
    virtual void add(std::string_view name, int& field) = 0;
    virtual void add(std::string_view name, double& field) = 0;
    virtual void add(std::string_view name, std::string& field) = 0;
    virtual void add(std::string_view name, KindName& field) = 0;

    // For a tunable that rooms may store and the kind has no use for.
    template <class Type>
    void ignore(std::string_view name) {
        Type unused{};
        add(name, unused);
    }

    // For all the tunables of a part that rooms may store on a kind without one.
    template <class Part>
    void ignore_all(Part unused) {
        unused.tunables(*this);
    }
};

} // namespace sorvane
