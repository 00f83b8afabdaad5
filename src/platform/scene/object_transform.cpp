/*
 * Keeps an object's local transform as the source of truth and derives a cached world matrix from
 * it. A changed setter marks the object and its subtree stale through markMoved(), which also
 * notifies watching components, and updateMatrix() rebuilds the cache. World-space setters convert
 * into the parent's space and go through the local ones.
 */
#include "platform/scene/object.h"

namespace platform {

void Object::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) markMoved();
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Object::scale() const {
    return parent_ ? parent_->scale() * localScale_ : localScale_;
}

void Object::setPosition(Vec3 position) {
    Vec3 local = position;
    if (parent_) {
        const glm::mat3 axes(parent_->matrix());
        // A parent that is scaled to nothing puts every local position in the same place.
        if (std::abs(glm::determinant(axes)) < 1e-20f) return;
        // With unrotated axes, a parent at x = 10 with scale 2 turns a world x of 14 into a local
        // x of 2.
        local = glm::inverse(axes) * (position - parent_->position());
    }
    setLocalPosition(local);

    // The trip through the parent's space rounds, and behaviours compare a position with the one they set.
    if (matrixStale_) updateMatrix();
    // The matrix must be fresh before this write, or the next rebuild would replace the exact
    // position with the rounded one.
    matrix_[3] = glm::vec4(position, 1);
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setX(float x) {
    setPosition({x, position().y, position().z});
}

void Object::setY(float y) {
    setPosition({position().x, y, position().z});
}

void Object::setZ(float z) {
    setPosition({position().x, position().y, z});
}

void Object::updateMatrix() const {
    const Mat4 local = composeMatrix(localPosition_, localRotation_, localScale_);
    matrix_ = parent_ ? parent_->matrix() * local : local;
    matrixStale_ = false;
}

void Object::markMoved() {
    // An already stale object has passed the mark on, so repeated moves cost nothing and report
    // once until the matrix is rebuilt.
    if (std::exchange(matrixStale_, true)) return;
    for (Object* below : children_) below->markMoved();
    reportPlacement();
}

void Object::reportPlacement() const {
    if (!watched_) return;
    for (const auto& component : components_) {
        if (component->watchesPlacement_) component->onPlacementChanged();
    }
}

}  // namespace platform
