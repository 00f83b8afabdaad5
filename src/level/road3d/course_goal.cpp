#include "level/road3d/course_goal.h"

#include "level/manager/level_manager.h"
#include "level/neighbours.h"

namespace level {

void CourseGoal::describe(Type<CourseGoal>& /*type*/) {}

void CourseGoal::onTriggerEnter3D(Collider3D& other) {
    if (reached || !isHero(other)) return;
    reached = true;
    get<Collider3D>().setEnabled(false);
    if (const Ref<Manage> manager = Manage::Instance()) manager->ShowWinScreen();
}

bool isHero(const Collider3D& collider) {
    // A dead hero's body may still roll on, but it reaches nothing.
    if (Hero::current && Hero::current->fallen()) return false;
    constexpr std::string_view kHeroTag = "Player";
    if (collider.object().tag() == kHeroTag) return true;
    const Body3D* body = collider.attachedBody();
    return body && body->object().tag() == kHeroTag;
}

}  // namespace level
