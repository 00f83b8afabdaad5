/*
 * Passes the settings of a camera's filters on to the device, and copies a scene's material
 * properties into the shared material they name. `CameraPass::run` wraps every `apply`, so a new
 * kind of pass only has to throw when it fails.
 */
#include "platform/render/image_filter.h"

#include "platform/render/gpu.h"

namespace platform {

void CameraPass::run() {
    if (failed_) return;
    guard([&] {
        // Raised first and lowered only once `apply` has returned, so an exception leaves it
        // raised.
        failed_ = true;
        apply();
        failed_ = false;
    });
}

void ImageFilter::describe(Type<ImageFilter>& type) {
    type.field("shader", &ImageFilter::shader);
    type.field("properties", &ImageFilter::material);
}

void ImageFilter::apply() const {
    gpu::filterFrame(shader, material);
}

void SharedMaterial::describe(Type<SharedMaterial>& type) {
    type.field("name", &SharedMaterial::name);
    type.field("properties", &SharedMaterial::properties);
}

void SharedMaterial::onCreate() {
    Material& shared = Material::shared(name);
    // Adds to the shared material or overwrites: properties not listed here keep their values.
    for (const auto& [property, color] : properties.colors()) shared.setColor(property, color);
    for (const auto& [property, value] : properties.floats()) shared.setFloat(property, value);
}

void Bloom::describe(Type<Bloom>& type) {
    type.field("threshold", &Bloom::threshold);
    type.field("intensity", &Bloom::intensity);
}

void Bloom::apply() const {
    gpu::bloom(threshold, intensity);
}

}  // namespace platform
