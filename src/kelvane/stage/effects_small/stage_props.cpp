/*
 * Five separate stage props, driven by frame updates, collisions or triggers. PanelLights and
 * TimeCycle write to materials, BillboardMesh turns its object, and PhysicsBreakable replaces
 * itself with loose pieces. CutsceneTrigger works in two halves: entering it stores the hero and
 * starts the timeline, and AnimationFinished later uses that stored hero to place and release it.
 */
#include "kelvane/stage/effects_small/stage_props.h"

namespace kelvane {

void PanelLights::describe(Type<PanelLights>& type) {
    type.field("interval", &PanelLights::interval);
    type.field("lightMaterials", &PanelLights::lightMaterials);
    type.field("lightTextures", &PanelLights::lightTextures);
    type.operation("ResetTimer", &PanelLights::ResetTimer);
}

void PanelLights::onStart() {
    // Measured once, so the texture list must not shrink afterwards. An empty list gives -1, which
    // onUpdate never uses because it returns first.
    maxTextureIndex = static_cast<int>(lightTextures.size()) - 1;
    lastStateTime = gameTime();
}

void PanelLights::onUpdate() {
    if (gameTime() <= lastStateTime + interval || lightTextures.empty()) return;
    // With three textures the index runs 0, 1, 2, 0. As it starts at 0 and steps before drawing,
    // the first change shows the second texture.
    textureIndex = textureIndex < maxTextureIndex ? textureIndex + 1 : 0;
    for (Material* material : lightMaterials) {
        if (!material) continue;
        material->setTexture("_MainTex", lightTextures[static_cast<size_t>(textureIndex)]);
        // The same picture goes to the emission map, so the glow matches what the panel shows.
        material->setTexture("_EmissionMap", lightTextures[static_cast<size_t>(textureIndex)]);
    }
    // Counting restarts from now, so a long frame causes one step and not several.
    lastStateTime = gameTime();
}

void PhysicsBreakable::describe(Type<PhysicsBreakable>& type) {
    type.field("breakForce", &PhysicsBreakable::breakForce);
    type.field("bounceForce", &PhysicsBreakable::bounceForce);
    type.field("breakSound", &PhysicsBreakable::breakSound);
    type.field("objectToBreak", &PhysicsBreakable::objectToBreak);
    type.field("parts", &PhysicsBreakable::parts);
}

void PhysicsBreakable::onCollisionEnter3D(const Collision3D& collision) {
    // A hit at exactly breakForce does nothing: with 20, a relative speed of 20 is ignored and
    // 20.1 breaks it. The flag is needed because this object stays until the delayed destroy
    // below, and further hits in that time would spawn the parts again.
    if (broken_ || glm::length(collision.relativeVelocity) <= breakForce) return;
    broken_ = true;
    if (objectToBreak) objectToBreak->destroy();
    // The box is switched off before the pieces appear at the same position, so that they do not
    // collide with it.
    if (const Ref<BoxCollider> box = object().tryGet<BoxCollider>()) box->setEnabled(false);
    for (const Ref<Object>& part : parts) {
        if (!part) continue;
        Object& piece = copyObject(*part, object().position());
        // A box round what the piece shows stands in for its hull.
        if (!piece.tryGet<Collider3D>()) {
            BoxCollider& hull = piece.add<BoxCollider>();
            if (const Ref<Renderer> shown = piece.tryGet<Renderer>()) hull.setSize(shown->localBounds().size());
        }
        // Parts that already carry a body keep their own; the others get one, so that physics
        // moves them.
        if (!piece.tryGet<Body3D>()) piece.add<Body3D>();
    }
    float gone = 0;
    if (!breakSound.name.empty()) {
        if (const Ref<AudioSource> source = object().tryGet<AudioSource>()) source->playOneShot(breakSound.name);
        // The sound plays from this object's own source, so the object must outlast it: a clip of
        // 1.5 seconds delays the destroy by 1.5 seconds. Without a sound the delay is 0.
        gone = service<Mixer>().clipLength(breakSound.name);
    }
    const Ref<Object> self = object();
    callLater(gone, [self] {
        if (self) self->destroy();
    });
}

void BillboardMesh::describe(Type<BillboardMesh>& type) {
    type.field("renderMode", &BillboardMesh::renderMode, {"Billboard", "VerticalBillboard"});
    type.field("targetPosition", &BillboardMesh::targetPosition);
}

void BillboardMesh::onLateUpdate() {
    const Ref<Camera> camera = Camera::tryMain();
    if (camera) {
        const Vec3 eye = camera->object().position();
        if (renderMode == RenderMode::Billboard) {
            targetPosition = eye;
        } else if (renderMode == RenderMode::VerticalBillboard) {
            // Taking the object's own height keeps the view direction level. With the eye at (3,
            // 5, 4) and the object at (0, 1, 0), the target is (3, 1, 4) and the direction (3, 0,
            // 4).
            targetPosition = {eye.x, object().position().y, eye.z};
        }
    }
    // With no main camera, the object goes on facing the last stored targetPosition.
    object().setRotation(lookRotation(targetPosition - object().position()));
}

void CutsceneTrigger::describe(Type<CutsceneTrigger>& type) {
    type.field("timelinePlayer", &CutsceneTrigger::timelinePlayer);
    type.field("playerPositionAfterAnimationIsFinished", &CutsceneTrigger::playerPositionAfterAnimationIsFinished);
    type.field("lockPlayerControls", &CutsceneTrigger::lockPlayerControls);
    type.operation("AnimationFinished", &CutsceneTrigger::AnimationFinished);
}

void CutsceneTrigger::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = other.object().tryGet<Player>();
    if (!hero) return;
    if (timelinePlayer) timelinePlayer->play();
    player = hero;
    // Both the hero's own speed and its body's velocity are cleared; otherwise the one left over
    // could carry the hero on.
    player->velocity = 0;
    player->rigidbody->velocity = Vec3(0);
    if (lockPlayerControls) player->stateMachine.Pause();
}

void CutsceneTrigger::AnimationFinished() {
    // Nothing happens if no hero has entered yet.
    if (!player) return;
    if (playerPositionAfterAnimationIsFinished) {
        player->object().setPosition(playerPositionAfterAnimationIsFinished->position());
        player->object().setRotation(playerPositionAfterAnimationIsFinished->rotation());
    }
    // This undoes the Pause made on entry, so lockPlayerControls must keep its value while the
    // scene plays, or the hero's states could stay paused.
    if (lockPlayerControls) player->stateMachine.Play();
}

void TimeCycle::describe(Type<TimeCycle>& type) {
    type.field("skyDayStatic", &TimeCycle::skyDayStatic);
    type.field("skyNightStatic", &TimeCycle::skyNightStatic);
    type.field("layer1Static", &TimeCycle::layer1Static);
    type.field("layer2Static", &TimeCycle::layer2Static);
    type.field("skyDaySpeed", &TimeCycle::skyDaySpeed);
    type.field("skyNightSpeed", &TimeCycle::skyNightSpeed);
    type.field("layer1Speed", &TimeCycle::layer1Speed);
    type.field("layer2Speed", &TimeCycle::layer2Speed);
}

void TimeCycle::onUpdate() {
    const struct {
        std::string_view property;
        Vec3 speed;
        bool fixed;
    } layers[] = {{"_SkyBoxDayRot", skyDaySpeed, skyDayStatic},
                  {"_SkyBoxNightRot", skyNightSpeed, skyNightStatic},
                  {"_Layer1Rot", layer1Speed, layer1Static},
                  {"_Layer2Rot", layer2Speed, layer2Static}};
    Material& sky = Material::shared(kSkyMaterial);
    for (const auto& layer : layers) {
        // Angles come from the game clock and are not added up frame by frame, so frame rate does
        // not affect them. A speed of 2 degrees about an axis gives 60 after 30 seconds; a fixed
        // layer takes the same 2 as its angle.
        const Vec3 angles = layer.fixed ? layer.speed : layer.speed * gameTime();
        sky.setMatrix(layer.property, composeMatrix(Vec3(0), fromEuler(angles), Vec3(1)));
    }
}

void TimeCycle::onDisable() {
    Material& sky = Material::shared(kSkyMaterial);
    // The material is shared and would keep the last rotation, so each property set in onUpdate
    // goes back to the identity here. A layer added there needs its name in this list too.
    for (const std::string_view property : {"_SkyBoxDayRot", "_SkyBoxNightRot", "_Layer1Rot", "_Layer2Rot"}) {
        sky.setMatrix(property, Mat4(1));
    }
}

}  // namespace kelvane
