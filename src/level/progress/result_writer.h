#pragma once

#include "level/common.h"

namespace level {

/// Stores a won level's result, and opens the level or the world that it earns. It lies beside `Manage`.
class SetRandomStarsManager : public Behaviour {
public:
    /// Writes the result, and sets `StagesParser::saving` when it is stored.
    void GoBack();

private:
    void onStart() override;
    void writeRecord();
    void openNextWorld();

    int currSet = 0;
    int currStage = 0;
};

}  // namespace level
