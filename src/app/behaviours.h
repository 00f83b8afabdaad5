#pragma once

#include "platform/scene/type.h"

namespace app {

/// Every behaviour that a scene can name.
platform::Registry behaviours();

}  // namespace app
