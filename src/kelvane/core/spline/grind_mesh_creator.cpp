#include "kelvane/core/spline/grind_mesh_creator.h"

#include "kelvane/core/spline/mesh_bake.h"

namespace kelvane {
namespace {

constexpr float kPieceLength = 2.5f;  ///< Units of rail between one piece's bones.
constexpr float kSamplingStep = 0.001f;
constexpr float kCentre = 0.5f;
constexpr std::string_view kHolderName = "GrindMesh";
/// Of a static mesh's outline, whose width is set in world units: the rail is thin, and a full one would swamp it
/// close up.
constexpr float kOutline = 0.5f;

/// A piece's start, or its bone's, at that place on the spline: forward along it, up along its normal.
Mat4 poseOf(const BezierKnot& knot) {
    return composeMatrix(knot.point, lookRotation(knot.tangent, knot.normal), Vec3(1));
}

/// The first object of that name in the tree, the root included.
const Object& boneOf(Object& piece, std::string_view name) {
    const Object* found = nullptr;
    piece.forTree([&](const Object& object) {
        if (!found && object.name() == name) found = &object;
    });
    if (!found) throw std::runtime_error(fmt::format("the rail piece \"{}\" has no bone \"{}\"", piece.path(), name));
    return *found;
}

}  // namespace

void GrindMeshCreator::describe(Type<GrindMeshCreator>& type) {
    type.field("grindPart", &GrindMeshCreator::grindPart);
    type.field("grindCap", &GrindMeshCreator::grindCap);
}

void GrindMeshCreator::onStart() {
    CreateMesh();
}

void GrindMeshCreator::EraseMesh() {
    if (const Ref<Object> old = object().tryChild(kHolderName)) old->destroy();
}

void GrindMeshCreator::CreateMesh() {
    bezierSpline = object().tryGet<BezierSpline>();
    dualBezierSpline = object().tryGet<DualBezierSpline>();
    const auto knotAt = [this](float t) {
        return bezierSpline && bezierSpline->usable() ? bezierSpline->GetKnot(t)
                                                      : dualBezierSpline->GetKnot(t, kCentre);
    };
    if (!(bezierSpline && bezierSpline->usable()) && !(dualBezierSpline && dualBezierSpline->usable())) return;

    // Where the pieces start: each one's "End" lies where the next one starts, and the last keeps its own length.
    std::vector<Mat4> starts{poseOf(knotAt(0))};
    Vec3 last = knotAt(0).point;
    for (float t = 0; t < 1; t += kSamplingStep) {
        const BezierKnot knot = knotAt(t);
        if (glm::distance(knot.point, last) <= kPieceLength) continue;
        starts.push_back(poseOf(knot));
        last = knot.point;
    }
    const Mat4 startToEnd = glm::inverse(boneOf(*grindPart, "Start").matrix()) * boneOf(*grindPart, "End").matrix();
    const Mat4 end = starts.back() * startToEnd;

    EraseMesh();
    Object& holder = createObject(kHolderName, object());
    MeshBake bake(holder.matrix());
    bake.add(*grindCap, starts.front());
    for (std::size_t piece = 0; piece < starts.size(); ++piece) {
        const Mat4& start = starts[piece];
        bake.add(*grindPart, start, {{"Start", start}, {"End", piece + 1 < starts.size() ? starts[piece + 1] : end}});
    }
    // The far cap faces back along the rail.
    bake.add(*grindCap, end * glm::mat4_cast(lookRotation(-kForward, kUp)));
    const std::shared_ptr<Mesh> mesh = bake.finish();
    if (!mesh) return;
    MeshRenderer& renderer = holder.add<MeshRenderer>();
    if (const MeshRenderer* look = bake.look()) {
        renderer.outline = look->outline * kOutline;
        renderer.lit = look->lit;
    }
    renderer.isStatic = true;
    renderer.mesh = MeshRef(std::shared_ptr<const Mesh>(mesh));
}

}  // namespace kelvane
