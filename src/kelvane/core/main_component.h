#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// Present in every stage of the fast hero: sets the stage's gravity and holds the flags that the timer and the
/// displays read. One persists; the copy that a later stage brings sets that stage's gravity and removes itself.
class Main : public Behaviour {
public:
    static void describe(Type<Main>& type);

    /// Lets the stage's clock run; a scene calls it when play begins.
    static void EnablePlayerMovement() { canControl = true; }

    static inline Ref<Main> instance;
    static inline bool canControl = false;
    static inline bool debugger = false;  ///< `debug` of the one that persists.
    static inline bool getLife = false;   ///< Shows the extra life on the display.

    float gravity = -35;  ///< Units a second squared, along y.
    bool debug = false;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override { debugger = debug; }

    void startStage() const;
};

}  // namespace kelvane
