#include "platform/render/still_frames.h"

namespace platform {

bool StillFrames::paint(const Paint& paint) {
    if (shown_ && repeats_ >= kSettlingFrames - 1) {
        if (paint(gpu::Pass::Rehearse).fingerprint == *shown_) return false;
        gap_ = 1;  // A change after a rest is often a short one, such as a button that gives under a finger.
        return keep(paint);
    }
    if (unrecorded_ > 0) {
        --unrecorded_;
        paint(gpu::Pass::Draw);
        shown_.reset();
        return true;
    }
    return keep(paint);
}

bool StillFrames::keep(const Paint& paint) {
    const Painted painted = paint(gpu::Pass::Keep);
    if (shown_ == painted.fingerprint) {
        ++repeats_;
    } else {
        repeats_ = 0;
        // Drawn in part, a picture that changes little costs little, and the next frame is kept too. So is the one
        // after a frame that had nothing kept to draw over, to see how much the picture changes.
        if (painted.redrawn && *painted.redrawn < 1) {
            gap_ = 1;
        } else if (painted.redrawn && shown_) {
            unrecorded_ = gap_;
            gap_ = std::min(gap_ * 2, kLongestGap);
        }
    }
    shown_ = painted.fingerprint;
    return true;
}

void StillFrames::forget() {
    *this = {};
}

}  // namespace platform
