#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/service.h"
#include "platform/physics2d/casts2d.h"
#include "platform/physics2d/settings2d.h"

class b2ContactFilter;
class b2World;
struct b2AABB;
struct b2FixtureProxy;

namespace platform {

/// Keeps Box2D in step with the scene. Box2D solves the solid contacts; trigger contacts are searched here, because
/// its sensors are not swept and meet only dynamic bodies. For the physics module only.
class World2D : public Service {
public:
    World2D();
    ~World2D() override;

    const Rules2D& rules() const { return rules_; }
    void setRules(const Rules2D& rules);

    void add(Body2D& body);
    void remove(Body2D& body);

    /// The collider is brought up to date before the next cast or step.
    void queue(Collider2D& collider);

    /// Drops the collider's fixtures. Its contacts go on if it has new ones by the next step.
    void detach(Collider2D& collider);

    std::optional<Hit2D> linecast(Vec2 from, Vec2 to, LayerMask layers);
    std::vector<Ref<Collider2D>> overlapCircle(Vec2 center, float radius, LayerMask layers);

private:
    struct Contact {
        Ref<Collider2D> older, younger;
        int olderEpoch = 0, youngerEpoch = 0;
        bool trigger = false;
        float time = 1;  ///< When in the step it began, from 0 to 1.
        Vec2 normal{0};  ///< From the older collider to the younger.
    };

    /// By the serials of the two colliders, which gives callbacks the same order in every run.
    using Contacts = std::map<std::pair<uint64_t, uint64_t>, Contact>;

    void beginFrame() override;
    void fixedStep() override;
    void beforeUpdate() override;

    void sync();
    void place(Collider2D& collider);
    void attach(Collider2D& collider, Body2D* body, const glm::mat3x2& frame);

    /// Visits every edge, circle and polygon whose box may reach into `area`.
    void query(const b2AABB& area, const std::function<void(const b2FixtureProxy&)>& visit) const;
    static Collider2D& colliderOf(b2Fixture& fixture);

    static Vec2 travelOf(const Collider2D& collider);
    static bool intact(const Contact& contact);
    static Contact& note(Contacts& contacts, Collider2D& a, Collider2D& b);
    Contacts findContacts();
    void findTriggerContacts(Collider2D& collider, Contacts& found) const;
    void report(Contacts found);

    Rules2D rules_;
    std::unique_ptr<b2ContactFilter> filter_;
    std::unique_ptr<b2World> native_;
    std::vector<Body2D*> bodies_;
    std::vector<Ref<Collider2D>> stale_;
    std::vector<Ref<Collider2D>> moved_;
    Contacts contacts_;
};

}  // namespace platform
