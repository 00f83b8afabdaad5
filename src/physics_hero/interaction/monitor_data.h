#pragma once

#include "physics_hero/common.h"

namespace roller {

/// What an item box holds.
enum class MonitorType { Ring = 0, Shield = 1 };

/// An item box, tagged "Monitor": a curled-up hero breaks it open for its rings or a shield.
class MonitorData : public Behaviour {
public:
    static void describe(platform::Type<MonitorData>& type);

    /// Bursts the box.
    void DestroyMonitor();

    MonitorType Type = MonitorType::Ring;
    int RingAmount = 0;  ///< Given by a ring box.
    Ref<Object> MonitorExplosion;
};

/// Left behind by an opened box: after `Duration` seconds it gives what the box held, with a sound, and two seconds
/// later it is gone.
class GiverControl : public Behaviour {
public:
    float Duration = 1;
    float counter = 0;
    bool hasadded = false;

    static constexpr float kLingering = 2;  ///< Seconds after it gives.

protected:
    static void describeGiver(auto& type) { type.field("Duration", &GiverControl::Duration); }
    virtual void give() = 0;

private:
    void onUpdate() override;
};

class RingGiverControl : public GiverControl {
public:
    static void describe(Type<RingGiverControl>& type) {
        describeGiver(type);
        type.field("Rings", &RingGiverControl::Rings);
    }

    int Rings = 10;

private:
    void give() override;
};

class ShieldGiverControl : public GiverControl {
public:
    static void describe(Type<ShieldGiverControl>& type) { describeGiver(type); }

private:
    void give() override;
};

}  // namespace roller
