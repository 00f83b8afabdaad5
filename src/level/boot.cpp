/*
 * Limits texture detail only when memory is at most 1024 MB and there is a single processor, then
 * polls each frame for the loaded stages.
 */
#include "level/boot.h"

#include "level/build_index.h"
#include "level/progress/progress_store.h"

namespace level {

void PrepareScript::onCreate() {
    constexpr int kLowMemoryMegabytes = 1024;
    if (device().memoryMegabytes <= kLowMemoryMegabytes && device().processorCount == 1) Texture::setMipmapLimit(1);
}

void PrepareScript::onUpdate() {
    if (StagesParser::stagesLoaded) scenes().load(kMainMenuScene);
}

}  // namespace level
