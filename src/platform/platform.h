#pragma once

// Everything a behaviour uses of the platform.

#include "platform/core/assets.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "platform/core/xml.h"
#include "platform/game.h"
#include "platform/input/input.h"
#include "platform/math/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
