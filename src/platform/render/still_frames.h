#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/render/gpu.h"

namespace platform {

/// Tells when a frame would show the same picture as the one on screen, so that a game at rest neither draws nor
/// presents it, and when a picture changes in small parts only, so that only those are drawn. While the picture keeps
/// changing all over, a frame is summed up in a fingerprint now and then, which costs a little of its drawing; once a
/// few in a row look the same, each frame is only rehearsed, for a fraction of the cost of drawing it, and the first
/// that differs is drawn at once.
class StillFrames {
public:
    /// What a pass painted.
    struct Painted {
        std::uint64_t fingerprint = 0;
        std::optional<float> redrawn;  ///< Of a kept frame, as `gpu::redrawnShare` tells.
    };

    /// Paints the frame in a pass.
    using Paint = std::function<Painted(gpu::Pass)>;

    /// Frames drawn with the same fingerprint before the rest are only rehearsed. A glow is made from one frame and
    /// added to the next, so a picture settles a frame or two after what it shows.
    static constexpr int kSettlingFrames = 3;

    /// The most frames drawn without a fingerprint in a row, while the picture keeps changing.
    static constexpr int kLongestGap = 32;

    /// Paints the frame unless it would look as the one on screen; returns whether there is a new frame to present.
    bool paint(const Paint& paint);

    /// The picture on screen is lost or out of date, as when the window is uncovered: the next frame is drawn.
    void forget();

private:
    bool keep(const Paint& paint);

    std::optional<std::uint64_t> shown_;  ///< Of the frame on screen, if it was kept.
    int repeats_ = 0;                     ///< Kept frames in a row that looked as the one before.
    int unrecorded_ = 0;                  ///< Frames still to be drawn without a fingerprint.
    int gap_ = 1;                         ///< How many go unrecorded after the next change; doubles up to the longest.
};

}  // namespace platform
