#pragma once

#include <array>

#include "kelvane/core/common.h"

namespace kelvane {

/// Decides each frame which camera behaviour is in charge of the main camera: the camera mode in the lowest filled
/// priority slot, or, with every slot empty, the default camera on the main camera's object.
class CameraManager : public Behaviour {
public:
    static void describe(Type<CameraManager>& type);

    static constexpr int kSlots = 10;
    /// Slot i holds the camera-mode object of priority i; slot 0 has the highest. Camera volumes fill and empty them.
    static inline std::array<Ref<Object>, kSlots> cameras;
    /// The object whose camera behaviour moves the camera this frame.
    static inline Ref<Object> activeCamera;

    /// Fills `activeCamera` from the slots.
    static void choose();

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace kelvane
