#pragma once

#include <string>

#include "kelvane/core/common.h"

namespace kelvane {

/// The behaviour of the scene "Loading", which the game manager opens for every change of scene: it waits a little,
/// then loads the scene that the manager asked for.
class Loading_kelv : public Behaviour {
public:
    static void describe(Type<Loading_kelv>& type);

    static constexpr float kWait = 3;  ///< Seconds of game time before the load begins.

    std::string sceneName;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    Routine load();
};

}  // namespace kelvane
