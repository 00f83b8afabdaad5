/*
 * Checks the maths helpers on numbers, vectors and rotations, above all where plain formulas break
 * down: zero lengths, opposite directions, steps past the target and values too large to square
 * twice. Three rules run through the cases. Functions that move towards a target land on it
 * exactly and do not pass it, rotations take the short way round, and no input tried here may
 * produce a NaN. Angles are in degrees, in a left-handed space, and vectors need not have unit
 * length unless a case normalises them first.
 */
#include "platform/math/math.h"

#include <gmock/gmock.h>

#include <glm/gtx/string_cast.hpp>

using namespace platform;

namespace {

TEST(Maths, StepsLandExactly) {
    EXPECT_EQ(lerp(0.1f, 16777.3f, 1), 16777.3f);
    // Computed as a + (b - a) * t this would give 0, since 0.3 is lost beside 1e8, so the end
    // itself must be returned. The 7 is cut to 1.
    EXPECT_EQ(lerp(1e8f, 0.3f, 7), 0.3f);
    EXPECT_EQ(lerp(2.0f, 5.0f, -1), 2);
    // The distance is about 1.04, so a step of 5 stops at the target.
    EXPECT_EQ(moveTowards(Vec3(0.1f), Vec3(0.7f), 5), Vec3(0.7f));
    EXPECT_EQ(moveTowards(3.0f, 0.0f, 1), 2);
    // Bounds given the wrong way round still give a bound, as tuning values may.
    EXPECT_EQ(clamp(5, 3, 1), 1);
    EXPECT_EQ(clamp(0, 3, 1), 3);
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2.
    for (const auto& [value, rounded] : {std::pair(0.5f, 0), {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.51f, 3}}) {
        EXPECT_EQ(roundToInt(value), rounded) << value;
    }
}

TEST(Maths, ASpringNeverPassesItsTarget) {
    // At this speed a single step of 0.02 s would cover 10 units, ten times the way to the target.
    float at = 0, velocity = 500;
    for (int i = 0; i < 300; ++i) {
        at = smoothDamp(at, 1, velocity, 0.2f, 1000, 0.02f);
        ASSERT_LE(at, 1);
    }
    EXPECT_NEAR(at, 1, 1e-4f);
    // A smoothing time and a time step of zero must not end in a division by zero.
    EXPECT_TRUE(std::isfinite(smoothDamp(0, 1, velocity, 0, 1000, 0) + velocity));
}

TEST(Maths, ZeroVectorsGiveNoNaN) {
    // A vector this short has no dependable direction and is treated as zero.
    EXPECT_EQ(normalized(Vec3(1e-6f)), Vec3(0));
    EXPECT_EQ(lookRotation(Vec3(0)), kNoRotation);
    EXPECT_EQ(fromToRotation(Vec3(0), kUp), kNoRotation);
    EXPECT_EQ(fromToRotation(kUp, Vec3(1e-6f)), kNoRotation);
    EXPECT_TRUE(nearlyEqual(lookRotation(kUp) * kForward, kUp));
    EXPECT_EQ(angleBetween(Vec3(0), kUp), 0);
    EXPECT_EQ(moveTowards(kUp, kUp, 0), kUp);
}

TEST(Maths, AFromToRotationTakesTheShortWayEvenBetweenOpposites) {
    // Between opposite vectors the cross product vanishes and gives no axis, so one has to be
    // chosen. The last row is only nearly opposite, where the cross product is tiny but not zero.
    const struct {
        Vec3 from;
        Vec3 to;
        float degrees;
    } turns[] = {{kUp, kRight, 90},
                 {kUp * 3.0f, Vec3(0, 1, 1), 45},
                 {kForward, -kForward, 180},
                 {kRight, -kRight, 180},
                 {kUp, kUp, 0},
                 {Vec3(1, 2, 3), Vec3(-1, -2, -3.00001f), 180}};
    for (const auto& turn : turns) {
        const Quat rotation = fromToRotation(turn.from, turn.to);
        EXPECT_TRUE(nearlyEqual(rotation * normalized(turn.from), normalized(turn.to))) << turn.degrees;
        // The angle is read from 0 to 360, so a quarter turn made the long way round would show as
        // 270.
        EXPECT_NEAR(glm::degrees(glm::angle(rotation)), turn.degrees, 1e-2f);
    }
}

TEST(Maths, AnglesTurnALeftHandedSpaceAboutZThenXThenY) {
    EXPECT_TRUE(nearlyEqual(fromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(nearlyEqual(fromEuler({90, 0, 0}) * kForward, -kUp));
    // Z comes first and takes right to up, then X takes up to forward. In the other order X would
    // leave right alone and the result would be up.
    EXPECT_TRUE(nearlyEqual(fromEuler({90, 0, 90}) * kRight, kForward));
    // X takes up to forward, then Y takes forward to right.
    EXPECT_TRUE(nearlyEqual(fromEuler({90, 90, 0}) * kUp, kRight));
    EXPECT_TRUE(nearlyEqual(angleAxis(90, kUp * 3.0f) * kForward, kRight));
    EXPECT_EQ(angleAxis(90, Vec3(0)), kNoRotation);
    EXPECT_LT(glm::distance(toEuler(fromEuler({-20, 200, 45})), Vec3(340, 200, 45)), 1e-2f);
    // From 350 to 30 the short way is 40 degrees, so half of it ends at 370, read as 10. Averaging
    // the numbers would give 190.
    EXPECT_NEAR(toEuler(lerp(fromEuler({0, 0, 350}), fromEuler({0, 0, 30}), 0.5f)).z, 10, 1e-2f);
}

TEST(Maths, WrapsAndRangesOfNumbersStayInside) {
    const struct {
        // One signature for all rows: lambdas without captures convert to this pointer and drop
        // the third argument where a function takes two.
        float (*function)(float, float, float);
        float a, b, c, expected;
    } cases[] = {
        {[](float t, float length, float) { return repeat(t, length); }, 5.5f, 2, 0, 1.5f},
        {[](float t, float length, float) { return repeat(t, length); }, -0.5f, 2, 0, 1.5f},
        {[](float t, float length, float) { return repeat(t, length); }, 4, 2, 0, 0},
        {[](float t, float length, float) { return repeat(t, length); }, -1e-8f, 1, 0, 0},
        {[](float t, float length, float) { return repeat(t, length); }, 3, 0, 0, 0},
        {[](float t, float length, float) { return repeat(t, length); }, INFINITY, 1, 0, 0},
        {[](float t, float length, float) { return pingPong(t, length); }, 0.3f, 0.6f, 0, 0.3f},
        {[](float t, float length, float) { return pingPong(t, length); }, 0.9f, 0.6f, 0, 0.3f},
        {[](float t, float length, float) { return pingPong(t, length); }, 1.2f, 0.6f, 0, 0},
        {[](float t, float length, float) { return pingPong(t, length); }, 2, 2, 0, 2},
        {[](float t, float length, float) { return pingPong(t, length); }, -1, 2, 0, 1},
        {[](float t, float length, float) { return pingPong(t, length); }, 7, 0, 0, 0},
        {inverseLerp, 0, 10, 5, 0.5f},
        {inverseLerp, 10, 0, 2.5f, 0.75f},
        {inverseLerp, 0, 1, 2, 1},
        {inverseLerp, 0, 1, -1, 0},
        {inverseLerp, 3, 3, 3, 0},
        {[](float from, float to, float) { return deltaAngle(from, to); }, 10, 350, 0, -20},
        {[](float from, float to, float) { return deltaAngle(from, to); }, 350, 10, 0, 20},
        {[](float from, float to, float) { return deltaAngle(from, to); }, 0, -180, 0, 180},
        {[](float from, float to, float) { return deltaAngle(from, to); }, 720, 10, 0, 10},
        {[](float from, float to, float) { return deltaAngle(from, to); }, 0, 540, 0, 180},
    };
    // Repeat must stay below its length: -1e-8 wrapped by 1 would round to 1 itself, so 0 is
    // expected. Ping-pong does reach its length, and a half turn either way reads as +180, not
    // -180.
    for (const auto& [function, a, b, c, expected] : cases) {
        EXPECT_NEAR(function(a, b, c), expected, 1e-5f) << a << ", " << b << ", " << c;
    }
}

TEST(Maths, AnglesOnAPlaneAndMirrorsFollowTheLeftHand) {
    EXPECT_EQ(signedAngle(kForward, kRight, kUp), 90);
    EXPECT_EQ(signedAngle(kRight, kForward, kUp), -90);
    // Seen from the other side of the plane the same turn runs backwards.
    EXPECT_EQ(signedAngle(kForward, kRight, -kUp), -90);
    EXPECT_NEAR(signedAngle(kForward, -kForward, kUp), 180, 1e-3f);
    EXPECT_EQ(signedAngle(Vec3(0), kRight, kUp), 0);
    // The normal has length 5, yet exactly the y part is removed. A zero normal defines no plane
    // and leaves the vector as it is.
    EXPECT_EQ(projectOnPlane({1, 2, 3}, kUp * 5.0f), Vec3(1, 0, 3));
    EXPECT_EQ(projectOnPlane({1, 2, 3}, Vec3(0)), Vec3(1, 2, 3));
    EXPECT_EQ(reflect({1, -1, 0}, kUp), Vec3(1, 1, 0));
    EXPECT_EQ(reflect({0, 0, 2}, -kForward), Vec3(0, 0, -2));
}

TEST(Maths, TurnsTowardsATargetGoAtMostTheirStepAndLandExactly) {
    // Angle and length have their own limits: 45 of the 90 degrees, and 1 of the 2 units between
    // the lengths 2 and 4, giving 3.
    const Vec3 halfway = rotateTowards(kForward * 2.0f, kRight * 4.0f, 45, 1);
    EXPECT_NEAR(angleBetween(halfway, kForward), 45, 1e-3f);
    EXPECT_NEAR(glm::length(halfway), 3, 1e-5f);
    EXPECT_EQ(rotateTowards(kForward * 2.0f, kRight * 4.0f, 90, 5), kRight * 4.0f);
    // With no change of length allowed, the direction arrives but the length stays 2.
    EXPECT_EQ(rotateTowards(kForward * 2.0f, kRight * 4.0f, 180, 0), kRight * 2.0f);
    // Straight back has no single shortest way, so any direction at right angles will do.
    const Vec3 aside = rotateTowards(kForward, -kForward, 90, 0);
    EXPECT_NEAR(angleBetween(aside, kForward), 90, 1e-3f);
    EXPECT_NEAR(glm::length(aside), 1, 1e-5f);
    // A zero vector has no direction to turn from, so it takes the target's at once and grows by
    // the 1 allowed.
    EXPECT_EQ(rotateTowards(Vec3(0), kRight * 3.0f, 10, 1), kRight);

    const Quat yaw = fromEuler({0, 90, 0});
    EXPECT_NEAR(angleBetween(rotateTowards(kNoRotation, yaw, 30), kNoRotation), 30, 1e-2f);
    EXPECT_EQ(rotateTowards(kNoRotation, yaw, 90), yaw);
    // A negative step at the target must not turn away from it.
    EXPECT_LT(angleBetween(rotateTowards(yaw, yaw, -5), yaw), 1e-3f);
}

TEST(Maths, SlerpKeepsASteadyRateTheShortWayRound) {
    const Quat from = fromEuler({0, 350, 0});
    const Quat to = fromEuler({0, 30, 0});
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        // The two are 40 degrees apart by way of 0, so a quarter of the way is 10 degrees.
        EXPECT_NEAR(angleBetween(slerp(from, to, t), from), 40 * t, 1e-2f) << t;
    }
    EXPECT_NEAR(toEuler(slerp(from, to, 0.5f)).y, 10, 1e-2f);
    EXPECT_EQ(slerp(from, to, 2), to);
    EXPECT_EQ(slerp(from, to, -1), from);
    EXPECT_LT(angleBetween(slerp(from, from, 0.5f), from), 1e-3f);

    const Vec3 turned = slerp(kForward, kRight * 3.0f, 0.5f);
    EXPECT_NEAR(angleBetween(turned, kForward), 45, 1e-3f);
    // The length is blended apart from the direction: halfway from 1 to 3 is 2.
    EXPECT_NEAR(glm::length(turned), 2, 1e-5f);
    EXPECT_NEAR(angleBetween(slerp(kRight, -kRight, 0.5f), kRight), 90, 1e-3f);
    // The zero vector borrows the other's direction, and the length is halfway from 0 to 2.
    EXPECT_EQ(slerp(Vec3(0), kUp * 2.0f, 0.5f), kUp);
}

TEST(Maths, EulerAnglesReadBackFrom0To360AsTheSameRotation) {
    // With X at 90 or 270 the Y and Z turns share one axis, so many triples mean the same
    // rotation. The loop therefore compares rotations, not the angles themselves.
    const Vec3 angles[] = {{0, 0, 0},    {-20, 200, 45}, {370, -90, 0}, {90, 40, 20},
                           {270, 10, 5}, {-90, 0, 0},    {180, 0, 0},   {0, 0, -1e-4f}};
    for (const Vec3 given : angles) {
        const Vec3 read = toEuler(fromEuler(given));
        EXPECT_LT(angleBetween(fromEuler(read), fromEuler(given)), 0.01f) << glm::to_string(given);
        for (int axis = 0; axis < 3; ++axis) {
            // -1e-4 is the hard one: wrapped it comes close to 360, but it must not round up to
            // it.
            EXPECT_TRUE(read[axis] >= 0 && read[axis] < 360) << glm::to_string(given) << " " << glm::to_string(read);
        }
    }
    EXPECT_LT(glm::distance(toEuler(fromEuler({370, -90, 0})), Vec3(10, 270, 0)), 1e-2f);
}

TEST(Maths, ALookRotationFacesItsTargetEvenAlongUp) {
    // Forward along up, or a zero up, leaves the roll open; the result must still be a unit
    // rotation that faces forward.
    const struct {
        Vec3 forward, up;
    } looks[] = {{-kForward, kUp}, {kUp, kUp}, {-kUp * 3.0f, kUp}, {kRight, Vec3(0)}, {{1, 1, 1}, kRight}};
    for (const auto& [forward, up] : looks) {
        const Quat look = lookRotation(forward, up);
        EXPECT_NEAR(glm::length(look), 1, 1e-5f);
        EXPECT_TRUE(nearlyEqual(look * kForward, normalized(forward))) << glm::to_string(forward);
    }
    EXPECT_TRUE(nearlyEqual(lookRotation(-kForward) * kUp, kUp));
    // Where up is usable, it settles the roll.
    EXPECT_TRUE(nearlyEqual(lookRotation(kForward, kRight) * kUp, kRight));
}

TEST(Maths, ASpringHeldToAMaximumSpeedStaysBelowIt) {
    float at = 0, velocity = 0;
    Vec3 point(0), pointVelocity(0);
    for (int i = 0; i < 50; ++i) {
        at = smoothDamp(at, 100, velocity, 0.1f, 2, 0.02f);
        // The way to the target is 100 long, made of 60 and 80. The limit holds for the length of
        // the velocity, not for each part by itself.
        point = smoothDamp(point, Vec3(60, 0, 80), pointVelocity, 0.1f, 2, 0.02f);
        ASSERT_LE(velocity, 2.001f);
        ASSERT_LE(glm::length(pointVelocity), 2.001f);
    }
    // 50 steps of 0.02 s at a speed of 2 cover 2 units, less a little for gathering speed.
    EXPECT_NEAR(at, 2, 0.25f);
    EXPECT_NEAR(glm::length(point), 2, 0.25f);
}

bool finite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool finite(Quat rotation) {
    return finite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

// Every function, at the edges that a game reaches: zero, tiny, huge, equal and opposite.
TEST(Maths, NoEdgeGivesNaN) {
    // Two vectors of 1e15 can have a cross product near 1e30, whose squared length of 1e60 is far
    // beyond a float's 3.4e38. The tiny ones test the opposite end, where a length is too small to
    // divide by.
    const Vec3 vectors[] = {Vec3(0), Vec3(1e-7f), Vec3(0, 1e-5f, 0),   kUp,         -kUp,
                            kRight,  {1, 2, 3},   {-1, -2, -3.00001f}, Vec3(1e15f), -kForward * 1e15f};
    const float numbers[] = {0, 1e-7f, -1e-7f, 1, -1, 360, 1e15f, -1e15f};
    for (const Vec3 a : vectors) {
        for (const Vec3 b : vectors) {
            const Quat qa = lookRotation(a, b);
            const Quat qb = fromToRotation(a, b);
            for (const float n : numbers) {
                // Smoothing writes to the velocity, so each number starts from a fresh copy.
                Vec3 velocity = a;
                const std::string where = glm::to_string(a) + " " + glm::to_string(b) + " " + std::to_string(n);
                EXPECT_TRUE(finite(qa) && finite(qb) && finite(angleAxis(n, a))) << where;
                EXPECT_TRUE(finite(rotateTowards(a, b, n, n)) && finite(rotateTowards(qa, qb, n))) << where;
                EXPECT_TRUE(finite(slerp(a, b, n)) && finite(slerp(qa, qb, n)) && finite(lerp(qa, qb, n))) << where;
                // A time step is never negative in these calls, while the smoothing time and the
                // speed limit may be.
                EXPECT_TRUE(finite(smoothDamp(a, b, velocity, n, n, std::abs(n))) && finite(velocity)) << where;
                EXPECT_TRUE(finite(projectOnPlane(a, b)) && finite(reflect(a, normalized(b)))) << where;
                // A NaN or an infinity in either term carries over into the sum, so one check
                // covers both.
                EXPECT_TRUE(std::isfinite(signedAngle(a, b, Vec3(n)) + angleBetween(qa, qb))) << where;
                EXPECT_TRUE(finite(toEuler(qa)) && finite(normalized(a)) && finite(moveTowards(a, b, n))) << where;
            }
        }
    }
    for (const float a : numbers) {
        // Zero also lands in the second place here, as the length to wrap by or the speed limit.
        for (const float b : numbers) {
            float velocity = b;
            EXPECT_TRUE(std::isfinite(repeat(a, b) + pingPong(a, b) + inverseLerp(a, b, 0.5f) + deltaAngle(a, b) +
                                      smoothDamp(a, b, velocity, a, b, std::abs(a)) + velocity))
                << a << ", " << b;
        }
    }
}

}  // namespace
