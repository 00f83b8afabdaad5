#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

/// One of at most 32 named layers. A name gets its number when it is first used; "Default" is number 0.
class Layer {
public:
    static constexpr int kCount = 32;

    Layer() = default;
    explicit Layer(std::string_view name);

    int number() const { return number_; }
    std::string_view name() const;
    bool operator==(const Layer&) const = default;

private:
    int number_ = 0;
};

/// A set of layers. In a scene: "Ground, Platform", "all", or "all, -Interface".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0u}; }
    static LayerMask of(std::initializer_list<std::string_view> names);

    bool contains(Layer layer) const { return (bits >> layer.number() & 1) != 0; }
    LayerMask with(Layer layer) const { return {bits | 1u << layer.number()}; }
    LayerMask without(Layer layer) const { return {bits & ~(1u << layer.number())}; }
};

}  // namespace platform
