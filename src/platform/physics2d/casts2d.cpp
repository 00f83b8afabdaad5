/*
 * Answers line and circle questions about the 2D world in two stages. After a `sync`, a query of
 * Box2D's broad phase finds the shapes whose boxes touch the area, then an exact test on each one
 * keeps or drops it. The free functions pass their arguments on to the `World2D` service.
 */
#include "platform/physics2d/casts2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics2d/world2d.h"

namespace platform {
namespace {

b2AABB boxAround(Vec2 a, Vec2 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

void World2D::query(const b2AABB& area, const std::function<void(const b2FixtureProxy&)>& visit) const {
    // b2World::QueryAABB would not say which edge of a chain it found.
    struct Visitor {
        const b2BroadPhase& tree;
        const std::function<void(const b2FixtureProxy&)>& visit;

        bool QueryCallback(int proxy) const {
            // The tree stores enlarged boxes, so a visited part may lie outside the area and
            // visitors must test it exactly. A collider comes up once for each of its parts that
            // is found.
            visit(*static_cast<const b2FixtureProxy*>(tree.GetUserData(proxy)));
            return true;
        }
    } visitor{native_->GetContactManager().m_broadPhase, visit};
    visitor.tree.Query(&visitor, area);
}

std::optional<Hit2D> World2D::linecast(Vec2 from, Vec2 to, LayerMask layers) {
    sync();
    std::optional<Hit2D> nearest;
    b2RayCastInput line{{from.x, from.y}, {to.x, to.y}, 1};
    query(boxAround(from, to), [&](const b2FixtureProxy& part) {
        Collider2D& collider = colliderOf(*part.fixture);
        if (!layers.contains(collider.layer_)) return;

        const Vec2 backwards = normalized(from - to);
        // These values stand when the line starts inside the shape: `TestPoint` is then true,
        // `RayCast` is skipped, and the hit has fraction 0.
        b2RayCastOutput hit{{backwards.x, backwards.y}, 0};
        if (!part.fixture->TestPoint(line.p1) && !part.fixture->RayCast(&hit, line, part.childIndex)) return;
        // Shortening the line leaves just nearer hits for later ray casts. After a hit at 0.6, a
        // shape first met at 0.8 no longer counts, so the last hit stored is the nearest.
        line.maxFraction = hit.fraction;
        nearest = Hit2D{collider, lerp(from, to, hit.fraction), {hit.normal.x, hit.normal.y}};
    });
    return nearest;
}

std::vector<Ref<Collider2D>> World2D::overlapCircle(Vec2 center, float radius, LayerMask layers) {
    sync();
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform pose({center.x, center.y}, b2Rot(0));
    std::vector<Ref<Collider2D>> found;
    query(boxAround(center - radius, center + radius), [&](const b2FixtureProxy& part) {
        Collider2D& collider = colliderOf(*part.fixture);
        if (layers.contains(collider.layer_) && b2TestOverlap(&circle, 0, part.fixture->GetShape(), part.childIndex,
                                                              pose, collider.host_->GetTransform())) {
            found.emplace_back(collider);
        }
    });
    // Sorting by serial puts the oldest first and also brings repeats together, which
    // `std::unique` needs. A capsule, built from three shapes, can be found three times.
    std::ranges::sort(found, {}, [](const Ref<Collider2D>& collider) { return collider->serial(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::optional<Hit2D> linecast(Vec2 from, Vec2 to, LayerMask layers) {
    return service<World2D>().linecast(from, to, layers);
}

std::vector<Ref<Collider2D>> overlapCircle(Vec2 center, float radius, LayerMask layers) {
    return service<World2D>().overlapCircle(center, radius, layers);
}

}  // namespace platform
