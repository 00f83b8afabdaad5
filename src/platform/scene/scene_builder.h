#pragma once

#include <string_view>

#include "platform/core/xml.h"

namespace platform {

/// Builds and wakes the objects of a <scene>. After an error, which names file, line and object, none of them stays.
void buildScene(const XmlElement& scene, std::string_view file);

}  // namespace platform
