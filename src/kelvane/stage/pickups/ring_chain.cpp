/*
 * Lays out copies of a ring template, as a block on start or along a spline from onEdit. Both
 * chains make a copy, switch it on, hang it under themselves and then call markRingLine, since the
 * copy has already set its tag and marker from the template's flag. The spline chain clears its
 * children first, so laying it again replaces the rings instead of doubling them.
 */
#include "kelvane/stage/pickups/ring_chain.h"

#include "kelvane/stage/pickups/ring.h"

namespace kelvane {

namespace {

constexpr float kFinestStep = 1e-4f;  ///< A smaller or zero step would walk the spline for ever.

}  // namespace

void markRingLine(Object& copy, bool isRingLine) {
    if (const Ref<Ring> ring = copy.tryGet<Ring>()) {
        ring->IsRingLineDashTarget = isRingLine;
        // The copy woke inside the call; it takes its tag and marker again.
        copy.setTag(isRingLine ? "RingLineDashRing" : "Untagged");
        if (ring->ringLineDash) ring->ringLineDash->setActive(isRingLine);
    }
}

void RingChain::describe(Type<RingChain>& type) {
    type.field("xSize", &RingChain::xSize);
    type.field("ySize", &RingChain::ySize);
    type.field("zSize", &RingChain::zSize);
    type.field("spacing", &RingChain::spacing);
    type.field("upOffset", &RingChain::upOffset);
    type.field("ringPrefab", &RingChain::ringPrefab);
    type.field("isRingLineDash", &RingChain::isRingLineDash);
}

void RingChain::onStart() {
    if (!ringPrefab) return;
    for (int i = 0; i < xSize; ++i) {
        for (int j = 0; j < ySize; ++j) {
            for (int k = 0; k < zSize; ++k) {
                // The block grows from the chain's own position and is not centred on it: with
                // xSize 2 and spacing 1 the x offsets are 0 and 1.
                const Vec3 at = object().position() + Vec3(static_cast<float>(i) * spacing,
                                                           static_cast<float>(j) * spacing + upOffset,
                                                           static_cast<float>(k) * spacing);
                Object& copy = copyObject(*ringPrefab, at);
                copy.setActive(true);
                copy.setParent(object());
                markRingLine(copy, isRingLineDash);
            }
        }
    }
}

void RingLineDashChain::describe(Type<RingLineDashChain>& type) {
    type.field("ring", &RingLineDashChain::ring);
    type.field("maxDistance", &RingLineDashChain::maxDistance);
    type.field("precision", &RingLineDashChain::precision);
}

void RingLineDashChain::onEdit() {
    // Looked up before the chain is laid, because CreateChain places nothing without a spline.
    bezierSpline = object().tryGet<BezierSpline>();
    CreateChain(ring, maxDistance, precision);
}

void RingLineDashChain::CleanChain() {
    // Walks a copy of the child list, as destroying a child may change the list itself. Every
    // child goes, whether it is a ring or not.
    for (Object* child : std::vector<Object*>(object().children())) child->destroy();
}

void RingLineDashChain::place(Vec3 at) {
    Object& copy = copyObject(*ring, at);
    copy.setActive(true);
    copy.setParent(object());
    markRingLine(copy, true);
}

void RingLineDashChain::CreateChain(const Ref<Object>& ringTemplate, float distance, float step) {
    // Clearing comes before the checks, so a missing template or spline leaves the chain empty.
    CleanChain();
    if (!ringTemplate || !ring) {
        logWarning("Set up the ring template before the chain is created");
        return;
    }
    if (!bezierSpline) return;
    object().setName("RingLineDashChain");
    Vec3 last = bezierSpline->GetPoint(0);
    place(last);
    // A step of zero or less becomes 0.0001, about 10,000 passes of the loop; the default of 0.001
    // takes about 1,000.
    step = std::max(step, kFinestStep);
    for (float s = 0; s < 1; s += step) {
        const Vec3 point = bezierSpline->GetPoint(s);
        // The gap is the straight line from the last ring placed. With a distance of 1 and samples
        // 0.4 apart along a straight stretch, 0.4 and 0.8 are passed over and the ring goes at
        // 1.2; a finer step comes closer to 1.
        if (glm::distance(point, last) > distance) {
            place(point);
            last = point;
        }
    }
    // The end gets its ring however near the last one is, so the final gap may be shorter.
    place(bezierSpline->GetPoint(1));
}

}  // namespace kelvane
