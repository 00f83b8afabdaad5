/*
 * Paints the stage and reads the frame back from the device; a screenshot hands those texels to
 * the PNG encoder.
 */
#include "platform/render/capture.h"

#include <stb/stb_image_write.h>

#include <fstream>

#include "platform/render/stage.h"

namespace platform {

Pixels captureFrame() {
    stage().paint();
    return gpu::readFrame();
}

void saveScreenshot(const std::filesystem::path& file) {
    const Pixels frame = captureFrame();
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &stream, frame.width, frame.height, 4, frame.texels.data(), 0);
    // Closing flushes what is still buffered, so a failed last write shows in the state tested
    // next.
    stream.close();
    if (!encoded || !stream) fail("cannot write {}", file.string());
}

}  // namespace platform
