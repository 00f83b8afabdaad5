#pragma once

#include "runner/assembly/reusable.h"
#include "runner/common.h"

namespace runner {

class MonkeyController2D;

/// A coin: collected at the hero's touch, or drawn in by the hero's magnet.
class CollectCoin : public Behaviour, public Reusable {
public:
    static void describe(Type<CollectCoin>& type);

    void restore() override;
    void DisableRenderer();

    /// Brings the coin back, while collected things may return.
    void WaitAndTurnOff();

private:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(Collider2D& other) override;
    void collect();
    void leaveForAWhile();
    void putBack();
    Routine magnetWorking();

    // Set by the scene.
    Ref<Particles> coinSparkle, coinSparkle1, coinWave;
    Ref<MonkeyController2D> controller;  ///< The scene's hero, unless given.
    Ref<Object> Monkey;                  ///< What the magnet pulls towards: the hero, unless given.

    Ref<Renderer> novcicMeshRenderer;  ///< The coin's face.
    Vec3 orgPos{0};
    bool magnetDrag = false;
    bool magnetAnimacija = false;  ///< The magnet's animation has started.
};

/// Switches its renderer off while no camera would see it.
class CoinVisibility : public Behaviour {
private:
    void onLateUpdate() override;

    bool seen = true;
};

/// Swallows the coins that it touches, and pays nothing for them.
class CoinMagnet : public Behaviour {
private:
    void onTriggerEnter(Collider2D& other) override;
};

}  // namespace runner
