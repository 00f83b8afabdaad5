#pragma once

#include "platform/platform.h"

namespace kelvane {

using namespace platform;

}  // namespace kelvane
