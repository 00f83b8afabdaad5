#pragma once

#include "level/neighbours.h"
#include "platform/platform.h"

namespace kelvane {

using namespace platform;
using namespace level;

}  // namespace kelvane
