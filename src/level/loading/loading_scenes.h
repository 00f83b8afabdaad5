#pragma once

#include "level/common.h"

namespace level {

/// Returns to the main menu after a pause.
class LoadingScreen : public Behaviour {
private:
    void onStart() override;
};

/// Answers taps during loading with a joke on the object "text".
class LoadingManager : public Behaviour {
private:
    void onUpdate() override;
};

}  // namespace level
