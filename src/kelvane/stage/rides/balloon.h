#pragma once

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// A balloon that bounces the hero up, keeping its heading, and grows back `ReviveTime` seconds later. Its scene
/// pops it (deactivates it) from its `OnStateStart`.
class Balloon : public KelvaneObject {
public:
    static void describe(Type<Balloon>& type);

    void StateBalloon();
    void StateBalloonStart();
    void StateBalloonEnd();

    float ReviveTime = 3;  ///< Seconds.
    float speedMax = 20;
    float speedMin = 10;
    float upVelocity = 10;
    float keepVelocityRate = 0.8f;
    Ref<Object> ballonHolder;  ///< Its scale shows the balloon.
    SoundName pop;             ///< Played on the bounce, on its own source.

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;

private:
    Routine revive();
};

}  // namespace kelvane
