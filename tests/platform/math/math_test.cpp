#include "platform/math/math.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

TEST(Maths, StepsLandExactly) {
    EXPECT_EQ(lerp(0.1f, 16777.3f, 1), 16777.3f);
    EXPECT_EQ(lerp(1e8f, 0.3f, 7), 0.3f);
    EXPECT_EQ(lerp(2.0f, 5.0f, -1), 2);
    EXPECT_EQ(moveTowards(Vec3(0.1f), Vec3(0.7f), 5), Vec3(0.7f));
    EXPECT_EQ(moveTowards(3.0f, 0.0f, 1), 2);
    // Bounds given the wrong way round still give a bound, as tuning values may.
    EXPECT_EQ(clamp(5, 3, 1), 1);
    EXPECT_EQ(clamp(0, 3, 1), 3);
    for (const auto& [value, rounded] : {std::pair(0.5f, 0), {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.51f, 3}}) {
        EXPECT_EQ(roundToInt(value), rounded) << value;
    }
}

TEST(Maths, ASpringNeverPassesItsTarget) {
    float at = 0, velocity = 500;
    for (int i = 0; i < 300; ++i) {
        at = smoothDamp(at, 1, velocity, 0.2f, 1000, 0.02f);
        ASSERT_LE(at, 1);
    }
    EXPECT_NEAR(at, 1, 1e-4f);
    EXPECT_TRUE(std::isfinite(smoothDamp(0, 1, velocity, 0, 1000, 0) + velocity));
}

TEST(Maths, ZeroVectorsGiveNoNaN) {
    EXPECT_EQ(normalized(Vec3(1e-6f)), Vec3(0));
    EXPECT_EQ(lookRotation(Vec3(0)), kNoRotation);
    EXPECT_EQ(fromToRotation(Vec3(0), kUp), kNoRotation);
    EXPECT_EQ(fromToRotation(kUp, Vec3(1e-6f)), kNoRotation);
    EXPECT_TRUE(nearlyEqual(lookRotation(kUp) * kForward, kUp));
    EXPECT_EQ(angleBetween(Vec3(0), kUp), 0);
    EXPECT_EQ(moveTowards(kUp, kUp, 0), kUp);
}

TEST(Maths, AFromToRotationTakesTheShortWayEvenBetweenOpposites) {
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
        EXPECT_NEAR(glm::degrees(glm::angle(rotation)), turn.degrees, 1e-2f);
    }
}

TEST(Maths, AnglesTurnALeftHandedSpaceAboutZThenXThenY) {
    EXPECT_TRUE(nearlyEqual(fromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(nearlyEqual(fromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(nearlyEqual(fromEuler({90, 0, 90}) * kRight, kForward));
    EXPECT_TRUE(nearlyEqual(fromEuler({90, 90, 0}) * kUp, kRight));
    EXPECT_LT(glm::distance(toEuler(fromEuler({-20, 200, 45})), Vec3(340, 200, 45)), 1e-2f);
    EXPECT_NEAR(toEuler(lerp(fromEuler({0, 0, 350}), fromEuler({0, 0, 30}), 0.5f)).z, 10, 1e-2f);
}

}  // namespace
