#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/service.h"
#include "platform/physics3d/collider3d.h"

namespace platform {

/// Keeps the live 3D colliders in Bullet's collision world and reports trigger contacts. For the physics module only.
class World3D : public Service {
public:
    World3D();
    ~World3D() override;

    /// The collider is brought up to date before the next cast or step.
    void queue(Collider3D& collider);
    void withdraw(Collider3D& collider);

    std::optional<Hit3D> raycast(const Ray& ray, float maxDistance, LayerMask layers);

private:
    struct Bullet;

    struct Contact {
        Ref<Collider3D> older, younger;
        bool broken = false;  ///< One of the two was withdrawn, even if it has come back since.

        bool joins(const Contact& other) const { return older == other.older && younger == other.younger; }
    };

    void fixedStep() override;
    void sync();
    void place(Collider3D& collider);
    void findContacts(Collider3D& collider, std::vector<Contact>& found) const;

    std::unique_ptr<Bullet> bullet_;
    std::vector<Ref<Collider3D>> stale_;
    std::vector<Ref<Collider3D>> moved_;
    std::vector<Contact> contacts_;
};

}  // namespace platform
