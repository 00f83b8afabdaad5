#pragma once

namespace platform {

class Registry;

/// Adds the platform's own components.
void registerPlatformComponents(Registry& registry);

}  // namespace platform
