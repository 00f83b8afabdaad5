#include "kelvane/core/spline/grind_mesh_creator.h"

namespace kelvane {
namespace {

constexpr float kPieceLength = 2.5f;  ///< Units of rail between one piece's bones.
constexpr float kSamplingStep = 0.001f;
constexpr float kCentre = 0.5f;
constexpr std::string_view kHolderName = "GrindMesh";

Quat frameOf(const BezierKnot& knot) {
    return lookRotation(knot.tangent, knot.normal);
}

/// The first object of that name in the tree, the root included.
Object& boneOf(Object& piece, std::string_view name) {
    Object* found = nullptr;
    piece.forTree([&](Object& object) {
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

    EraseMesh();
    Object& holder = createObject(kHolderName, object());
    const auto place = [&](const Object& original, Vec3 position, Quat rotation) -> Object& {
        Object& copy = copyObject(original, position, rotation);
        copy.setParent(holder);
        return copy;
    };

    const BezierKnot first = knotAt(0);
    place(*grindCap, first.point, frameOf(first));
    const auto addPiece = [&](const BezierKnot& at) -> Object& {
        Object& start = boneOf(place(*grindPart, at.point, frameOf(at)), "Start");
        start.setPosition(at.point);
        start.setRotation(frameOf(at));
        return start.child("End");
    };
    Object* end = &addPiece(first);
    Vec3 last = first.point;
    for (float t = 0; t < 1; t += kSamplingStep) {
        const BezierKnot knot = knotAt(t);
        if (glm::distance(knot.point, last) <= kPieceLength) continue;
        end->setPosition(knot.point);
        end->setRotation(frameOf(knot));
        end = &addPiece(knot);
        last = knot.point;
    }
    const Quat endRotation = end->rotation();
    place(*grindCap, end->position(), lookRotation(-(endRotation * kForward), endRotation * kUp));
}

}  // namespace kelvane
