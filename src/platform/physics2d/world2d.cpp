/*
 * Mirrors the scene's bodies and colliders in a Box2D world and drives it through each fixed step.
 * Changed colliders wait in `stale_` until `sync` places them, which either keeps their fixtures
 * or builds new ones, and then queues them in `moved_` for the trigger search. A collider hangs on
 * the nearest live body above it or on a static host of its own. `fixedStep` syncs, steps, syncs
 * again and reports contacts, while `beginFrame` and `beforeUpdate` switch objects between stepped
 * and interpolated positions.
 */
#include "platform/physics2d/world2d.h"

#include <box2d/box2d.h>

#include "platform/core/time.h"
#include "platform/physics2d/shape_builder.h"

namespace platform {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Lets Box2D keep contacts between solid fixtures whose layers meet, and no others.
class SolidFilter : public b2ContactFilter {
public:
    using Test = std::function<bool(b2Fixture&, b2Fixture&)>;

    explicit SolidFilter(Test layersMeet) : layersMeet_(std::move(layersMeet)) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Triggers never reach the solver; their contacts are searched for separately.
        return !a->IsSensor() && !b->IsSensor() && layersMeet_(*a, *b);
    }

private:
    Test layersMeet_;
};

Body2D* nearestBody(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().get()) {
        // A body that is not live is passed over, and the walk goes on to the parents.
        if (const Ref<Body2D> body = at->tryGet<Body2D>(); body && body->live()) return body.get();
    }
    return nullptr;
}

/// Far from the origin, rounding alone shifts a child against its body.
bool nearlySame(const glm::mat3x2& a, const glm::mat3x2& b) {
    constexpr float kRounding = 2e-3f;
    const glm::mat3x2 change = a - b;
    return glm::length(change[0]) + glm::length(change[1]) + glm::length(change[2]) < kRounding;
}

}  // namespace

World2D::World2D() : native_(std::make_unique<b2World>(b2Vec2(rules_.gravity.x, rules_.gravity.y))) {
    filter_ = std::make_unique<SolidFilter>(
        [this](b2Fixture& a, b2Fixture& b) { return rules_.layers.meet(colliderOf(a).layer_, colliderOf(b).layer_); });
    // Box2D keeps only this bare pointer. `filter_` is declared before `native_`, so it is
    // destroyed after the world that uses it.
    native_->SetContactFilter(filter_.get());
    native_->SetAllowSleeping(false);
}

World2D::~World2D() = default;

void World2D::setRules(const Rules2D& rules) {
    rules_ = rules;
    native_->SetGravity({rules.gravity.x, rules.gravity.y});
}

void World2D::add(Body2D& body) {
    b2BodyDef definition;
    definition.type = body.kinematic() ? b2_kinematicBody : b2_dynamicBody;
    definition.position = {body.current_.x, body.current_.y};
    definition.fixedRotation = true;
    definition.bullet = true;
    body.native_ = native_->CreateBody(&definition);
    bodies_.push_back(&body);
    // Colliders below may hang on a body further up or stand alone; the next sync moves them over
    // to this one.
    body.object().forTree([](Object& part) { part.forEach<Collider2D>(std::mem_fn(&Collider2D::markStale)); });
}

void World2D::remove(Body2D& body) {
    while (b2Fixture* fixture = body.native_->GetFixtureList()) colliderOf(*fixture).rebuild();
    // No fixture is left by now, so no collider keeps a pointer to one that would die with the
    // body.
    native_->DestroyBody(std::exchange(body.native_, nullptr));
    std::erase(bodies_, &body);
}

void World2D::queue(Collider2D& collider) {
    if (!std::exchange(collider.stale_, true)) stale_.emplace_back(collider);
}

void World2D::detach(Collider2D& collider) {
    if (!collider.host_) return;
    for (b2Fixture* fixture : std::exchange(collider.fixtures_, {})) collider.host_->DestroyFixture(fixture);
    // Only a static host belongs to the collider; a body's host stays for its other colliders.
    if (!collider.body_) native_->DestroyBody(collider.host_);
    collider.host_ = nullptr;
    collider.body_ = nullptr;
}

void World2D::sync() {
    // Bodies go first, because `place` measures colliders against their body's `shown_`.
    for (Body2D* body : bodies_) body->followObject();
    for (const Ref<Collider2D>& collider : stale_) {
        if (!collider) continue;
        collider->stale_ = false;
        if (collider->live()) place(*collider);
    }
    stale_.clear();
}

void World2D::place(Collider2D& collider) {
    const Object& object = collider.object();
    const Mat4& matrix = object.matrix();
    Body2D* body = nearestBody(object);
    const Vec2 origin = body ? body->shown_ : Vec2(matrix[3]);
    // With the body at (10, 0) and the object at (12, 1), the last column is (2, 1). Without a
    // body it is zero, so merely moving the object leaves the frame as it was and the host is just
    // shifted.
    const glm::mat3x2 frame{Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3]) - origin};

    const bool fits = collider.host_ && collider.body_ == body && collider.layer_ == object.layer();
    if (!fits || !nearlySame(collider.frame_, frame)) {
        attach(collider, body, frame);
    } else if (!body) {
        collider.host_->SetTransform({origin.x, origin.y}, 0);
    }
    if (!std::exchange(collider.moved_, true)) moved_.emplace_back(collider);
}

void World2D::attach(Collider2D& collider, Body2D* body, const glm::mat3x2& frame) {
    detach(collider);
    b2BodyDef standing;
    standing.position = {collider.object().position().x, collider.object().position().y};
    collider.host_ = body ? body->native_ : native_->CreateBody(&standing);
    collider.body_ = body;
    collider.frame_ = frame;
    collider.layer_ = collider.object().layer();

    b2FixtureDef material;
    material.friction = collider.friction_;
    material.isSensor = collider.isTrigger_;
    material.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    ShapeBuilder shapes(*collider.host_, frame, material, collider.fixtures_);
    collider.build(shapes);
    // A shape scaled to nothing leaves no host either, so the next placing tries to build it
    // again.
    if (collider.fixtures_.empty()) detach(collider);
}

Collider2D& World2D::colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void World2D::beginFrame() {
    // The fixed callbacks and the contacts see stepped positions, not interpolated ones.
    for (Body2D* body : bodies_) {
        body->followObject();
        // Objects whose last step brought no movement already show the right position.
        if (body->previous_ != body->current_) body->show(body->current_);
    }
}

void World2D::fixedStep() {
    sync();
    for (Body2D* body : bodies_) body->beforeStep();
    native_->Step(kFixedStep, kVelocityIterations, kPositionIterations);
    for (Body2D* body : bodies_) body->afterStep();
    // Places the colliders that the step has moved, so that the trigger search sees them where
    // they are now.
    sync();
    report(findContacts());
}

void World2D::beforeUpdate() {
    for (Body2D* body : bodies_) {
        body->followObject();
        if (!body->interpolate || body->previous_ == body->current_) continue;
        // The picture runs up to one step behind: from 2 to 4 at a fraction of 0.25 it shows 2.5.
        body->show(lerp(body->previous_, body->current_, fixedStepFraction()));
    }
}

}  // namespace platform
