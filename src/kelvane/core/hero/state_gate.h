#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// A trigger that puts the hero who enters it into one of his own states, by name, as the hero's own request: for the
/// scenes that show the states no stage object installs.
class StateGate : public Behaviour {
public:
    static void describe(Type<StateGate>& type);

    std::string state;  ///< Such as "StateSkydive".

private:
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
