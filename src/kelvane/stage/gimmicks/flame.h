#pragma once

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// A vent that, while active, is out for `offTime` and burns for `onTime`, over and over, telling its `OnStateStart`
/// (it lights) and `OnStateEnd` (it goes out) events.
class Flame : public KelvaneObject {
public:
    static void describe(Type<Flame>& type);

    void Activate() override;
    void Deactivate() override;

    /// One cycle, which starts the next.
    Routine OnOff(float on, float off);

    float offTime = 2;  ///< Seconds.
    float onTime = 5;
    SoundName burst;  ///< Played on its own source as it lights.

protected:
    void onStart() override;
};

}  // namespace kelvane
