#pragma once

#include "runner/assembly/reusable.h"
#include "runner/common.h"

/// What all things along the track have in common: they are used again, and mostly wait out of view.
namespace runner {

/// Puts back what the hero switches off on a pickup or a hazard.
class TrackItem : public Behaviour, public Reusable {
public:
    static void describe(Type<TrackItem>& type);

    void restore() override;

private:
    Ref<Collider2D> trigger;
    Ref<Renderer> picture;      ///< Optional.
    Ref<ClipPlayer> animation;  ///< Optional; its default clip shows the item untouched.
};

/// Keeps `part` active only while this object is near the view, so that the hundreds of things that wait in the pools
/// are neither animated nor culled.
class ShownNearView : public Behaviour {
public:
    static void describe(Type<ShownNearView>& type);

private:
    void onStart() override { camera = Camera::main(); }
    void onLateUpdate() override;

    Ref<Object> part;
    float margin = 5;  ///< Units beyond the view's edges: at least as far as the part reaches.
    Ref<Camera> camera;
};

}  // namespace runner
