#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// The point the camera looks at: a free object that follows the hero, higher on the ground than in the air, that
/// bobs while it shakes, and that carries a smoothed sub-target with a look-ahead offset for the camera modes.
class CameraTarget : public Behaviour {
public:
    static void describe(Type<CameraTarget>& type);

    static inline Ref<CameraTarget> instance;

    float UpOffset = 1.7f;        ///< Over the hero on the ground or on a rail.
    float UpOffsetInAir = 1;      ///< Over the hero in the air.
    float UpOffsetSensitive = 5;  ///< How fast the height follows, a second.
    float ShakeUpOffsetMax = 1.7f, ShakeUpOffsetMin = 1.5f;
    float shakeIntensity = 20;  ///< Bobs a second, halved.
    float shakeDuration = 1;    ///< Seconds.
    float damping = 0.25f;      ///< How fast it turns after the hero; twice the sub-target's smoothing time.
    Ref<Player> player;         ///< The hero followed; the golden form takes it over.
    Ref<Object> subTarget;      ///< The smoothed look point.

    Vec3 localOffset{0};  ///< From the hero, in the world; x and z stay 0.
    Vec3 velocity{0};     ///< Of the sub-target's smoothing.
    float lastIdleTime = 0;
    Vec3 offset{0};  ///< Look-ahead in the hero's frame, which the camera modes set.
    Vec3 lookAt{0};  ///< Where the sub-target goes.

    bool shake() const { return shake_; }
    void Shake(float duration);
    void Shake(float duration, float intensity);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void height();

    bool shake_ = false;
};

}  // namespace kelvane
