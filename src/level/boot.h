#pragma once

#include "level/common.h"

namespace level {

/// Suits the graphics to the device, and leaves the boot scene for the main menu once the progress is loaded.
class PrepareScript : public Behaviour {
private:
    void onCreate() override;
    void onUpdate() override;
};

}  // namespace level
