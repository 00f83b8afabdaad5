#pragma once

#include <vector>

#include "platform/device/random.h"
#include "platform/render/effect.h"

namespace platform {

/// The bounds of a random value; "min max" or one number in a scene.
struct Range {
    float min = 0;
    float max = 0;
};

/// Numbers spread evenly over a particle's life; separated by spaces or commas in a scene.
struct Curve {
    std::vector<float> keys;
};

void parseValue(std::string_view text, Range& range);
void parseValue(std::string_view text, Curve& curve);

/// Small images that are thrown out, move and fade. They are forgotten when the component stops being live, and it
/// ignores `play` and `emit` until it is live again.
class Particles : public Effect {
public:
    static void describe(Type<Particles>& type);

    // These three also reach the particles of descendants.
    void play();  ///< Starts a cycle, unless a loop is running already.
    void stop();  ///< Ends the cycle; the living particles finish.
    void clear();

    void emit(int count);

    /// In a cycle, or after one that ended by itself while its particles live.
    bool isPlaying() const { return playing_; }
    int count() const { return static_cast<int>(particles_.size()); }

    Bounds localBounds() const override;
    void draw(Batcher& batcher) const override;

    bool autoplay = false;
    bool loop = false;
    bool prewarm = false;
    float duration = 1;  ///< Seconds of a cycle.
    int burst = 0;       ///< At the start of each cycle.
    float rate = 0;      ///< A second.
    int limit = 300;

    Range life{1, 1};  ///< Seconds.
    Range speed{1, 1};
    Range angle{0, 360};  ///< Degrees anticlockwise from the object's right.
    Range size{1, 1};     ///< Width.
    Range rotation;       ///< Degrees.
    Range spin;           ///< Degrees a second.
    bool align = false;   ///< Turns the image's right along the motion.
    Vec2 area{0};
    float radius = 0;

    float gravity = 0;  ///< Units a second squared.
    float drag = 0;     ///< Speed falls by a factor of e in 1 / drag seconds.
    std::vector<Color> colors;
    std::vector<Color> colorOverLife{kWhite, kWhite, kWhite, {1, 1, 1, 0}};
    Curve sizeOverLife;
    bool local = false;
    bool realTime = false;
    bool collide = false;  ///< Particles end at solid 3D colliders, and the object's behaviours hear of each.
    LayerMask collidesWith = LayerMask::all();

private:
    /// In the object's space if `local`, otherwise in the world.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float scale;  ///< The object's at birth, or 1 if `local`.
        float size;
        float rotation;  ///< Radians.
        float spin;
        float age;  ///< From 0 to 1.
        float ageing;
        Color color;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    bool advance() override;

    void begin();
    void simulate(float seconds);
    void runCycle(float seconds);
    float pick(Range range) { return random_.nextFloat(range.min, range.max); }
    Image shownImage() const { return image ? image : Image::softDot(); }
    const Mat4& particlesToWorld() const { return local ? object().matrix() : kWorldSpace; }

    std::vector<Particle> particles_;
    Random random_;
    float cycleTime_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rate has built up.
    bool emitting_ = false;
    bool playing_ = false;
};

}  // namespace platform
