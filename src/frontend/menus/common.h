#pragma once

#include "level/common.h"
#include "platform/platform.h"

namespace menus {

using namespace platform;
using namespace level;

}  // namespace menus
