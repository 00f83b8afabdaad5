#include "platform/render/still_frames.h"

namespace platform {

bool StillFrames::paint(const Paint& paint) {
    if (shown_ && repeats_ >= kSettlingFrames - 1) {
        if (paint(gpu::Pass::Rehearse) == *shown_) return false;
        gap_ = 1;  // A change after a rest is often a short one, such as a button that gives under a finger.
        return record(paint);
    }
    if (unrecorded_ > 0) {
        --unrecorded_;
        paint(gpu::Pass::Draw);
        shown_.reset();
        return true;
    }
    return record(paint);
}

bool StillFrames::record(const Paint& paint) {
    const std::uint64_t print = paint(gpu::Pass::Record);
    if (shown_ == print) {
        ++repeats_;
    } else {
        if (shown_) {
            unrecorded_ = gap_;
            gap_ = std::min(gap_ * 2, kLongestGap);
        }
        repeats_ = 0;
    }
    shown_ = print;
    return true;
}

void StillFrames::forget() {
    *this = {};
}

}  // namespace platform
