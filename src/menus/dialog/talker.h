#pragma once

namespace sorvane {

// Opens a talk with `open_dialog`, and is told when it is over.
class Talker {
public:
    virtual ~Talker() = default;
    virtual void continue_after_dialog() = 0;
};

// The child that acts out its lines while the sick child's portrait is talking.
class SickChild {
public:
    virtual ~SickChild() = default;
    virtual void throw_up() = 0;
    virtual void recover() = 0;
};

} // namespace sorvane
