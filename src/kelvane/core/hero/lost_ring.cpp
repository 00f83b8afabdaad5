#include "kelvane/core/hero/lost_ring.h"

#include <numbers>

#include "kelvane/core/hero/player.h"

namespace kelvane {

namespace {

constexpr int kMostScattered = 20;
constexpr float kRingLife = 10;   ///< Seconds before an uncollected ring goes.
constexpr float kRingGap = 0.7f;  ///< Between neighbours on the circle that the rings start from.

}  // namespace

void LostRing::describe(Type<LostRing>& type) {
    type.field("ringLost", &LostRing::ringLost);
    type.field("ringSpreadForce", &LostRing::ringSpreadForce);
    type.operation("StateHurtStart", &LostRing::StateHurtStart);
    type.operation("GrindDamage", &LostRing::GrindDamage);
}

void LostRing::scatter() {
    int& rings = get<Player>().rings();
    const int count = std::min(rings, kMostScattered);
    if (count <= 0) return;
    const int step = 360 / count;  // Whole degrees: 7 rings lie 51 degrees apart.
    const Vec3 from = object().position() + 2.0f * (object().rotation() * kUp);
    // Copies made in one place would push each other apart far harder than the spread does, off the course and out of
    // reach, so each starts a little way out along its own push.
    const float radius = count > 1 ? kRingGap * static_cast<float>(count) / (2 * std::numbers::pi_v<float>) : 0;
    for (int i = 0; i < count; ++i) {
        const Vec3 out = angleAxis(static_cast<float>(step * i), kUp) * kForward;
        Object& ring = copyObject(*ringLost, from + out * radius);
        if (Ref<Body3D> body = ring.tryGet<Body3D>()) body->addForce(out * ringSpreadForce, ForceMode::Impulse);
        Ref<Object> scattered = ring;
        callLater(kRingLife, [scattered] {
            if (scattered) scattered->destroy();
        });
    }
    rings = 0;  // All of them are lost, also beyond the twenty that scatter.
}

}  // namespace kelvane
