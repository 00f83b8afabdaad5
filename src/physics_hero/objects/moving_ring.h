#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A ring that a hit scatters: it can be taken back once `CollectTime` has passed, flickers in its last 2 seconds and
/// is gone after `Duration`.
class MovingRing : public Behaviour {
public:
    static void describe(Type<MovingRing>& type);

    float CollectTime = 0;
    float coutner = 0;  ///< Seconds alive.
    bool colectable = false;
    float flickCount = 0;
    float Duration = 0;

    static constexpr std::string_view kTag = "MovingRing";

private:
    void onStart() override { colectable = false; }
    void onUpdate() override;
};

}  // namespace roller
