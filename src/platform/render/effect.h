#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// A renderer in world space that changes with time by itself, and costs nothing while it rests.
class Effect : public ImageRenderer {
public:
    const Mat4& toWorld() const final { return kWorldSpace; }

protected:
    /// Has `advance` called after the late callbacks of every frame, for as long as it returns true and this is live.
    void wake();

private:
    friend class Stage;

    virtual bool advance() = 0;

    bool awake_ = false;
};

}  // namespace platform
