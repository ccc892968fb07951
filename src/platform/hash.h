#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace sorvane {

inline constexpr std::uint64_t golden_stride = 0x9e3779b97f4a7c15;

// The SplitMix64 finaliser: every bit of the input reaches every bit of the result.
constexpr std::uint64_t scramble(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// Folds values into 64 bits, the same way on every machine.
class Hash {
public:
    template <std::integral Whole>
    constexpr Hash& add(Whole value) {
        value_ = scramble(value_ + golden_stride + static_cast<std::uint64_t>(value));
        return *this;
    }

    constexpr Hash& add(double value) { return add(std::bit_cast<std::uint64_t>(value)); }

    constexpr Hash& add(std::string_view text) {
        for (const char letter : text) add(static_cast<unsigned char>(letter));
        return add(text.size());
    }

    constexpr std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0;
};

} // namespace sorvane
