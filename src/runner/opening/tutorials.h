#pragma once

#include "runner/common.h"

namespace runner {

/// A trigger that stops time, shows a lesson and gives the hero its move. The digit in the object's name says which:
/// 1 jump, 2 glide, 3 slam. The level manager closes the popup, which is the object's first child.
class TutorialEvents : public Behaviour, public TutorialTriggers {
private:
    void onStart() override;
    void onTriggerEnter(Collider2D& other) override;
};

/// Lays the tutorial triggers along the first level. In any other, the hero knows its moves from the start.
class Lessons : public Behaviour {
private:
    void onStart() override;
};

}  // namespace runner
