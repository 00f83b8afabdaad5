#include "app/behaviours.h"

namespace app {
namespace {

void addLevel([[maybe_unused]] platform::Registry& registry) {}

void addShop([[maybe_unused]] platform::Registry& registry) {}

void addMenus([[maybe_unused]] platform::Registry& registry) {}

void addRunner([[maybe_unused]] platform::Registry& registry) {}

}  // namespace

platform::Registry behaviours() {
    platform::Registry registry;
    addLevel(registry);
    addShop(registry);
    addMenus(registry);
    addRunner(registry);
    return registry;
}

}  // namespace app
