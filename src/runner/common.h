#pragma once

#include "level/neighbours.h"
#include "platform/platform.h"

namespace runner {

using namespace platform;
using namespace level;

}  // namespace runner
