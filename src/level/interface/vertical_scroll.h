#pragma once

#include "level/common.h"

namespace level {

/// Lets the player drag the child "Items" up and down. It glides on after a release and springs back within its limits.
class VerticalScroll : public Behaviour {
public:
    static void describe(Type<VerticalScroll>& type);

    bool canScroll = true;
    std::string clickedItem;  ///< What was under the pointer when it went down.

private:
    void onStart() override;
    void onUpdate() override;
    void glide();
    void moveItemsTowards(float y, float maxStep);

    Ref<Object> upLimit;
    Ref<Object> downLimit;
    Ref<Object> items;
    float upLimitY = 0;
    float downLimitY = 0;
    float startY = 0;   ///< The pointer's world y in the previous frame of a drag.
    float offsetY = 0;  ///< The last step of the drag, and then of the glide.
    bool moved = false;
    bool released = false;
};

}  // namespace level
