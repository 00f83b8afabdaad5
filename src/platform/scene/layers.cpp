/*
 * Numbers layer names by their position in one shared list, which grows when a Layer is built from
 * a new name.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <deque>
#include <string>

#include "platform/core/error.h"

namespace platform {
namespace {

std::deque<std::string>& layerNames() {
    // A deque that grows at its end leaves its strings in place, so the views that Layer::name
    // returns stay valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    std::deque<std::string>& names = layerNames();
    // An unknown name gives the list's size, which is the number it then takes.
    number_ = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (number_ == kCount) fail("the layer \"{}\" is one too many", name);
    if (number_ == std::ssize(names)) names.emplace_back(name);
}

std::string_view Layer::name() const {
    return layerNames()[number_];
}

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask.with(Layer(name));
    return mask;
}

}  // namespace platform
