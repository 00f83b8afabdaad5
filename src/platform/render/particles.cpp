/*
 * Emits, moves and draws particles as quads that face the camera. `begin` opens a cycle with a
 * burst; from then on `advance` calls `simulate`, which moves the particles, drops the spent ones,
 * reports collisions and lets `runCycle` emit more. Particles are kept in the space that `local`
 * chooses, and `particlesToWorld` takes them to the world for casting, bounds and drawing.
 * `emitting_` says that a cycle still gives birth, while `playing_` lasts until the particles are
 * gone too, unless `stop` ends both.
 */
#include "platform/render/particles.h"

#include "platform/core/time.h"
#include "platform/physics3d/casts3d.h"
#include "platform/render/batcher.h"

namespace platform {
namespace {

constexpr float kPrewarmStep = 0.1f;  ///< Seconds.

/// The value at `age` of keys that are spread evenly from 0 to 1.
template <class Value>
Value overLife(const std::vector<Value>& keys, float age, Value fallback) {
    if (keys.empty()) return fallback;
    // Four keys at age 0.5 give place 1.5, halfway between keys 1 and 2. The clamp on the next key
    // is for a single key, or a place that rounds up to the last.
    const float place = age * static_cast<float>(keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
}

Vec2 direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float scaleOf(const Mat4& matrix) {
    return glm::length(Vec3(matrix[1]));
}

template <class Visit>
void forSystems(Object& root, Visit visit) {
    root.forTree([&](Object& object) { object.forEach<Particles>(visit); });
}

}  // namespace

void parseValue(std::string_view text, Range& range) {
    const std::vector<float> numbers = parseNumbers(text, 1, 2);
    range = {numbers.front(), numbers.back()};
}

void parseValue(std::string_view text, Curve& curve) {
    std::string numbers(text);
    std::ranges::replace(numbers, ',', ' ');
    curve.keys = parseNumbers(numbers, 0, std::numeric_limits<std::size_t>::max());
}

void Particles::describe(Type<Particles>& type) {
    ImageRenderer::describe(type);
    type.field("autoplay", &Particles::autoplay);
    type.field("loop", &Particles::loop);
    type.field("prewarm", &Particles::prewarm);
    type.field("duration", &Particles::duration);
    type.field("burst", &Particles::burst);
    type.field("rate", &Particles::rate);
    type.field("limit", &Particles::limit);
    type.field("life", &Particles::life);
    type.field("speed", &Particles::speed);
    type.field("angle", &Particles::angle);
    type.field("size", &Particles::size);
    type.field("rotation", &Particles::rotation);
    type.field("spin", &Particles::spin);
    type.field("align", &Particles::align);
    type.field("area", &Particles::area);
    type.field("radius", &Particles::radius);
    type.field("gravity", &Particles::gravity);
    type.field("drag", &Particles::drag);
    type.field("colors", &Particles::colors);
    type.field("colorOverLife", &Particles::colorOverLife);
    type.field("sizeOverLife", &Particles::sizeOverLife);
    type.field("local", &Particles::local);
    type.field("realTime", &Particles::realTime);
    type.field("collide", &Particles::collide);
    type.field("collidesWith", &Particles::collidesWith);
    type.operation("play", &Particles::play);
    type.operation("stop", &Particles::stop);
    type.operation("emit", &Particles::emit);
}

void Particles::onCreate() {
    random_ = Random(serial());
}

void Particles::onEnable() {
    Effect::onEnable();
    if (autoplay) begin();
}

void Particles::onDisable() {
    Effect::onDisable();
    emitting_ = playing_ = false;
    particles_.clear();
}

void Particles::play() {
    forSystems(object(), [](Particles& system) { system.begin(); });
}

void Particles::stop() {
    forSystems(object(), [](Particles& system) { system.emitting_ = system.playing_ = false; });
}

void Particles::clear() {
    forSystems(object(), [](Particles& system) { system.particles_.clear(); });
}

void Particles::begin() {
    if (!live() || (loop && emitting_)) return;
    emitting_ = playing_ = true;
    cycleTime_ = owed_ = 0;
    wake();
    emit(burst);
    if (loop && prewarm) {
        // Runs the longest life through in advance, so that the loop looks as if it had long been
        // going: 2 seconds take 20 steps. `emitting_` must be set by now, or `simulate` would emit
        // nothing.
        for (int step = 0; step < life.max / kPrewarmStep; ++step) simulate(kPrewarmStep);
    }
}

void Particles::emit(int count) {
    if (!live() || count <= 0) return;
    wake();
    const Mat4& birthplace = local ? kWorldSpace : object().matrix();
    for (int born = 0; born < count && std::ssize(particles_) < limit; ++born) {
        Vec2 position{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
        // The square root spreads births evenly over the disc: a quarter of the picks fall below
        // 0.25, and they land within half the radius, which is a quarter of the area.
        const float fromCentre = radius * std::sqrt(pick({0, 1}));
        position = position * area + direction(glm::radians(pick({0, 360}))) * fromCentre;
        const Vec2 heading = direction(glm::radians(pick(angle)));
        // With w at 0 the velocity takes the object's turn and scale but not its place. `ageing`
        // is the share of life spent each second, 0.5 for a life of 2 seconds; the floor of
        // `kFrameTime` keeps a life of 0 from dividing by zero.
        particles_.push_back({.position = transformPoint(birthplace, {position, 0}),
                              .velocity = birthplace * glm::vec4(heading * pick(speed), 0, 0),
                              .scale = scaleOf(birthplace),
                              .size = pick(size),
                              .rotation = glm::radians(pick(rotation)),
                              .spin = glm::radians(pick(spin)),
                              .age = 0,
                              .ageing = 1 / std::max(pick(life), kFrameTime),
                              .color = colors.empty() ? kWhite : colors[random_.nextInt(0, colors.size())]});
    }
}

bool Particles::advance() {
    simulate(realTime ? kFrameTime : deltaTime());
    const bool busy = emitting_ || !particles_.empty();
    playing_ = playing_ && busy;
    return busy;
}

void Particles::simulate(float seconds) {
    // Exponential, so that the loss does not depend on how time is cut up: with a drag of 2, half
    // a second keeps about 0.37 of the speed in one step or in ten.
    const float speedKept = std::exp(-drag * seconds);
    std::vector<Ref<Object>> met;
    for (Particle& particle : particles_) {
        const Vec3 from = particle.position;
        particle.velocity.y -= gravity * particle.scale * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += particle.ageing * seconds;
        if (collide && particle.age < 1) {
            // A particle that meets a solid collider ends there.
            const Mat4& space = particlesToWorld();
            // Casting along the whole step keeps a fast particle from jumping over a thin
            // collider.
            const std::optional<Hit3D> hit = linecast(
                transformPoint(space, from), transformPoint(space, particle.position), collidesWith, Triggers::Ignore);
            if (hit) {
                particle.age = 1;
                met.emplace_back(hit->object());
            }
        }
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
    // Behaviours are called only now that the loop over `particles_` is done, since they may emit
    // or clear. One may also destroy an object that a later entry met, hence the check of each
    // `Ref`. Two particles that hit one object make two calls.
    for (const Ref<Object>& other : met) {
        if (other) notifyBehaviours(object(), [&](Behaviour& behaviour) { behaviour.onParticleCollision(*other); });
    }
    if (emitting_) runCycle(seconds);
}

void Particles::runCycle(float seconds) {
    // At a rate of 30 and steps of 1/60 second, 0.5 builds up each step and a particle is born
    // every second one. The whole part is then paid off even if `limit` refused the births.
    owed_ += rate * seconds;
    emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    cycleTime_ += seconds;
    if (!loop) {
        // With no rate, a one-shot stops emitting after its first step and only the burst lives
        // on.
        emitting_ = rate > 0 && cycleTime_ < duration;
    } else if (cycleTime_ >= duration) {
        // Subtracting keeps the overshoot, so bursts do not drift: 1.02 seconds into a 1 second
        // cycle leaves 0.02.
        cycleTime_ -= duration;
        emit(burst);
    }
}

Bounds Particles::localBounds() const {
    if (particles_.empty()) return Bounds::around(object().position(), Vec3(0));
    Bounds box{particles_[0].position, particles_[0].position};
    float widest = 0;
    for (const Particle& particle : particles_) {
        box = {glm::min(box.min, particle.position), glm::max(box.max, particle.position)};
        widest = std::max(widest, particle.size * particle.scale * overLife(sizeOverLife.keys, particle.age, 1.0f));
    }
    box = box.transformed(particlesToWorld());
    // However it is turned, and whichever way the camera looks, no corner is farther from its particle than this.
    const Image shown = shownImage();
    // The farther side of the pivot counts on each axis: an image 2 by 2 with its pivot at (0.5,
    // 0) has its farthest corner at (1, 2), about 2.24 away.
    const Vec2 corner = glm::max(shown.pivot(), 1.0f - shown.pivot()) * completeSize({widest, 0}, shown.size());
    const float reach = glm::length(corner) * scaleOf(particlesToWorld());
    return {box.min - reach, box.max + reach};
}

void Particles::draw(Batcher& batcher) const {
    const Image shown = shownImage();
    const View& view = batcher.view();
    const Mat4& space = particlesToWorld();
    // Dividing by the width makes `size` a width: at scale 1 a 64 by 32 image gives 1 by 0.5.
    const Vec2 proportions = shown.size() / shown.size().x * scaleOf(space);
    for (const Particle& particle : particles_) {
        float turn = particle.rotation;
        if (align) {
            const Vec3 motion = space * glm::vec4(particle.velocity, 0);
            turn += std::atan2(glm::dot(motion, view.up), glm::dot(motion, view.right));
        }
        const Vec2 facing = direction(turn);
        const Vec2 extent =
            proportions * particle.size * particle.scale * overLife(sizeOverLife.keys, particle.age, 1.0f);
        const Vec3 right = (view.right * facing.x + view.up * facing.y) * extent.x;
        const Vec3 up = (view.up * facing.x - view.right * facing.y) * extent.y;
        // Steps back from the particle to the quad's corner, so that the pivot lands on the
        // particle.
        const Vec3 origin = transformPoint(space, particle.position) - right * shown.pivot().x - up * shown.pivot().y;
        const Color shade = particle.color * overLife(colorOverLife, particle.age, kWhite);
        const auto corner = [&](float x, float y) {
            return FlatVertex{origin + right * x + up * y, shown.uv(Vec2(x, y)), shade};
        };
        batcher.quad(shown, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
    }
}

}  // namespace platform
