/*
 * Keeps the lists of renderers and effects, tells behaviours when their renderers come into view
 * or leave it, and has frames painted, timed and presented. After an update the effects move on
 * first, then visibility is tested. Textures are uploaded ahead in the second paint after a scene
 * is unloaded: the first paint only marks them as due.
 */
#include "platform/render/stage.h"

#include <chrono>

#include "platform/render/camera.h"
#include "platform/render/effect.h"
#include "platform/render/gpu.h"
#include "platform/window/window.h"

namespace platform {

void Effect::wake() {
    stage().wake(*this);
}

void Stage::add(Renderer& renderer) {
    renderer.stageIndex_ = renderers_.size();
    renderers_.push_back(&renderer);
    // The flag keeps a renderer that is removed and added again before the next report from being
    // listed twice.
    if (!renderer.watched_ && renderer.object().tryGet<Behaviour>()) {
        renderer.watched_ = true;
        watched_.emplace_back(renderer);
    }
}

// The last renderer takes the freed place, so removal needs no search but changes the order. The
// renderer stays in `watched_`, where the next report can still note that it is no longer seen.
void Stage::remove(Renderer& renderer) {
    renderers_.back()->stageIndex_ = renderer.stageIndex_;
    renderers_[renderer.stageIndex_] = renderers_.back();
    renderers_.pop_back();
}

void Stage::wake(Effect& effect) {
    if (!std::exchange(effect.awake_, true)) effects_.emplace_back(effect);
}

Color Stage::colorOf(const Renderer& renderer) const {
    Color color = renderer.color;
    for (const Object* object = &renderer.object(); object && !tints.empty(); object = object->parent().get()) {
        const auto tint = tints.find(object);
        if (tint != tints.end()) color = color * tint->second->color * Color{1, 1, 1, tint->second->alpha};
    }
    return color;
}

void Stage::afterUpdate() {
    advanceEffects();
    reportVisibility();
}

void Stage::advanceEffects() {
    std::erase_if(effects_, [](const Ref<Effect>& effect) {
        if (!effect) return true;
        // Clearing the flag along with the entry lets a later wake list the effect again.
        effect->awake_ = effect->live() && effect->advance();
        return !effect->awake_;
    });
}

// Changes are gathered first and told afterwards, because a callback may add renderers and so
// alter the list being walked. Each is checked again before its call, as an earlier callback may
// have destroyed or deactivated it. A renderer that is no longer live counts as unseen and leaves
// the list.
void Stage::reportVisibility() {
    std::vector<View> views;
    for (const Camera* camera : cameras) views.push_back(camera->view());
    std::vector<Ref<Renderer>> changed;
    std::erase_if(watched_, [&](const Ref<Renderer>& renderer) {
        if (!renderer) return true;
        const auto sees = [&](const View& view) { return renderer->footprint(view).inView(); };
        const bool visible = renderer->live() && std::ranges::any_of(views, sees);
        if (std::exchange(renderer->wasVisible_, visible) != visible) changed.push_back(renderer);
        renderer->watched_ = renderer->live();
        return !renderer->watched_;
    });
    for (const Ref<Renderer>& renderer : changed) {
        if (!renderer || !renderer->object().active()) continue;
        const auto callback = renderer->wasVisible_ ? &Behaviour::onBecameVisible : &Behaviour::onBecameInvisible;
        notifyBehaviours(renderer->object(), std::mem_fn(callback));
    }
}

void Stage::sceneUnloaded() {
    // A scene that drew no picture, as the first, leaves the device nothing to let go of.
    const bool held = Texture::residentTexels() > 0;
    Texture::releaseAll();
    if (held) gpu::letGoOfPastFrames();
    freshScene_ = true;
    uploadsDue_ = false;
}

void Stage::draw() {
    const auto start = std::chrono::steady_clock::now();
    const auto painted = [&](gpu::Pass pass) {
        paint(pass);
        return StillFrames::Painted{gpu::fingerprint(), gpu::redrawnShare()};
    };
    // Without still frames, the comma operator paints once and yields true, so the frame is
    // presented.
    const bool changed = keepsStillFrames ? stillFrames_.paint(painted) : (paint(), true);
    if (changed) {
        presentFrame();
        ++presentedFrames_;
    }
    drawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Stage::paint(gpu::Pass pass) {
    openWindow();
    if (std::exchange(uploadsDue_, false)) uploadTextures();
    // Has to follow the line above: the other way round, the uploads would fall into the scene's
    // first frame.
    if (std::exchange(freshScene_, false)) uploadsDue_ = true;
    painter_.paint(*this, pass);
}

// What is out of view when a scene begins would otherwise cause a hitch as it scrolls in. They wait until the scene's
// first frame is shown, which needs only what it draws, and what is shown seldom, such as a popup's picture, waits
// until it is drawn.
void Stage::uploadTextures() {
    std::set<Texture*> textures;
    for (const Renderer* renderer : renderers_) {
        const auto* shown = dynamic_cast<const ImageRenderer*>(renderer);
        Texture* texture = shown && shown->image ? shown->image.texture() : nullptr;
        // The set spares a texture that several renderers share from being bound more than once.
        if (texture && !texture->onDemand() && textures.insert(texture).second) texture->bind();
    }
}

}  // namespace platform
