#include "platform/render/painter.h"

#include "platform/game.h"
#include "platform/render/camera.h"
#include "platform/render/image_filter.h"
#include "platform/render/occluder.h"
#include "platform/render/palette.h"
#include "platform/render/skybox.h"
#include "platform/render/stage.h"

namespace platform {
namespace {

constexpr float kFaintestAlpha = 0.5f / 255;
constexpr float kFaintestMesh = 0.5f;

/// The depths that a view's tested items are spread over reach this share of their span beyond them at each end, and
/// last while they hold the items' and are at most `kSpreadSlack` times as wide.
constexpr float kSpreadMargin = 1.0f / 16;
constexpr float kSpreadSlack = 1.25f;
constexpr std::size_t kMostCameras = 16;

/// Stretches depths from `nearest` to `farthest` (-1 to 1 in view) over the whole range, leaving the rest as it was.
Mat4 depthSpreadOver(const Mat4& viewProjection, float nearest, float farthest) {
    constexpr float kMargin = 1e-3f;  // Against rounding at the ends.
    nearest = std::max(nearest - kMargin, -1.0f);
    farthest = std::min(farthest + kMargin, 1.0f);
    const float middle = (nearest + farthest) / 2;
    const float half = std::max((farthest - nearest) / 2, kMargin);
    Mat4 spread(1);
    spread[2][2] = 1 / half;
    spread[3][2] = -middle / half;
    return spread * viewProjection;
}

/// Only perspective views have air between the camera and what it sees.
gpu::Fog fogOf(const View& view) {
    const Palette* palette = Palette::current();
    if (!palette || view.orthographic) return {};
    const Color color = palette->fogColor;
    return {view.position, {color.r, color.g, color.b}, palette->fogStart, palette->fogEnd};
}

}  // namespace

void Painter::paint(const Stage& stage, gpu::Pass how) {
    stats_ = {};
    meshAreas_.clear();
    gpu::beginFrame(screenSize(), how);
    std::vector<Camera*> cameras = Camera::all();
    const auto filled = std::find_if(cameras.rbegin(), cameras.rend(),
                                     [&](const Camera* camera) { return Occluder::filling(camera->view()); });
    if (filled != cameras.rend()) cameras.erase(cameras.begin(), std::prev(filled.base()));
    if (cameras.empty() || cameras.front()->clear != Camera::Clear::Color) gpu::clearColor(Vec3(0));
    for (const Camera* camera : cameras) {
        const Color background = camera->background;
        if (camera->clear == Camera::Clear::Color) gpu::clearColor({background.r, background.g, background.b});
        paintView(stage, *camera);
        for (const Ref<CameraPass>& pass : camera->object().getAll<CameraPass>()) {
            if (pass->live()) pass->run();
        }
    }
    gpu::endFrame(meshAreas_);
    stats_.drawCalls = gpu::drawCalls();
    stats_.triangles = gpu::trianglesDrawn();
}

// The picture is that of drawing the meshes first and testing everything else against them. But the test is dear, so
// the items that no mesh lies behind are drawn before the meshes, and those that no mesh can hide go untested after
// them.
void Painter::paintView(const Stage& stage, const Camera& camera) {
    const View view = camera.view();
    collect(stage, camera, view);
    gpu::setViewProjection(view.viewProjection);
    batcher_.beginView(view);
    if (const Skybox* sky = Skybox::of(camera)) {
        gpu::setDepth(gpu::Depth::Ignore);
        sky->draw(batcher_, view.position, camera.far, view.viewProjection);
        batcher_.flush();
    }

    const auto mayCoverMesh = [&](const Item& item) {
        return std::ranges::any_of(meshes_, [&](const Footprint& mesh) {
            return item.footprint.nearest <= mesh.farthest && item.footprint.area.overlaps(mesh.area);
        });
    };
    const auto mayBeHidden = [&](const Item& item) {
        return std::ranges::any_of(meshes_, [&](const Footprint& mesh) {
            return item.footprint.farthest >= mesh.nearest && item.footprint.area.overlaps(mesh.area);
        });
    };
    const auto firstTested = std::ranges::find_if(items_, mayCoverMesh);
    const auto firstInFront =
        std::find_if(items_.rbegin(), std::make_reverse_iterator(firstTested), mayBeHidden).base();

    drawItems({items_.begin(), firstTested}, gpu::Depth::Ignore);
    if (meshes_.empty()) return;
    // Depth is held at 16 bits, which a camera's whole range would spread too thin to tell a face from its outline.
    Footprint tested;
    for (const Footprint& footprint : meshes_) tested.include(footprint);
    for (const Item& item : std::span(firstTested, firstInFront)) tested.include(item.footprint);
    const Span spread = steadySpread(camera, {tested.nearest, tested.farthest});
    gpu::setViewProjection(depthSpreadOver(view.viewProjection, spread.nearest, spread.farthest));
    gpu::clearDepth();
    gpu::setFog(fogOf(view));
    meshBatcher_.flush();
    drawItems({firstTested, firstInFront}, gpu::Depth::Test);
    gpu::setViewProjection(view.viewProjection);
    drawItems({firstInFront, items_.end()}, gpu::Depth::Ignore);
}

// A mesh that stirs, as one that blinks, would otherwise move the depth of every tested item with it, and a frame that
// changes in a small part would have to be drawn whole.
Painter::Span Painter::steadySpread(const Camera& camera, Span depths) {
    const float span = depths.farthest - depths.nearest;
    // Those of cameras gone are let go now and then.
    if (spreads_.size() > kMostCameras) spreads_.clear();
    const auto [known, fresh] = spreads_.try_emplace(&camera);
    Span& kept = known->second;
    const bool holds = !fresh && kept.nearest <= depths.nearest && depths.farthest <= kept.farthest &&
                       kept.farthest - kept.nearest <= span * kSpreadSlack;
    if (!holds) kept = {depths.nearest - span * kSpreadMargin, depths.farthest + span * kSpreadMargin};
    return kept;
}

void Painter::collect(const Stage& stage, const Camera& camera, const View& view) {
    items_.clear();
    meshes_.clear();
    const Renderer* occluder = Occluder::filling(view);
    const float wall = occluder ? occluder->footprint(view).farthest : 0;
    for (const Renderer* renderer : stage.renderers()) {
        const Footprint footprint = renderer->footprint(view);
        if (!footprint.inView()) continue;
        if (occluder && footprint.nearest > wall &&
            std::tie(renderer->sortingLayer, renderer->order) <= std::tie(occluder->sortingLayer, occluder->order)) {
            continue;
        }
        const Color color = stage.colorOf(*renderer);
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        if (color.a < (mesh ? kFaintestMesh : kFaintestAlpha)) continue;
        if (mesh) {
            meshes_.push_back(meshBatcher_.add(*mesh, color, view));
            if (camera.smoothEdges) addMeshArea(meshes_.back().area.clippedTo(kWholeScreen));
        } else {
            items_.push_back({renderer, color, footprint, view.distanceTo(renderer->sortingPoint())});
        }
        ++stats_.renderers;
        stats_.coverage += footprint.area.clippedTo(kWholeScreen).area() / kWholeScreen.area();
    }
    std::ranges::sort(items_, {}, [](const Item& item) {
        return std::tuple(item.renderer->sortingLayer, item.renderer->order, -item.distance, item.renderer->serial());
    });
}

void Painter::drawItems(std::span<const Item> items, gpu::Depth depth) {
    if (items.empty()) return;
    gpu::setDepth(depth);
    for (const Item& item : items) {
        batcher_.beginRenderer(item.renderer->toWorld(), item.color, item.renderer->additive, item.footprint.area);
        item.renderer->draw(batcher_);
    }
    batcher_.flush();
}

void Painter::addMeshArea(Box2 area) {
    if (area.empty()) return;
    const auto absorb = [&](const Box2& other) {
        const bool touches = other.overlaps(area);
        if (touches) area.include(other);
        return touches;
    };
    while (std::erase_if(meshAreas_, absorb) > 0) continue;
    meshAreas_.push_back(area);
}

}  // namespace platform
