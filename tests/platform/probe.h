/*
 * Lets tests see which callbacks the platform makes, and in what order, by turning each into a
 * short text. `ProbeGame` registers the probes, steps the game and hands the texts over, and a
 * test may hang a function on a text to act in the middle of that callback. Notes and hooks are
 * static, so one list holds the callbacks of all probes in the order they came.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/test_game.h"

/// Notes each of its callbacks as "object:callback", and runs whatever a test has hung on that note.
class Probe : public platform::Behaviour {
public:
    static inline std::vector<std::string> notes;
    static inline std::map<std::string, std::function<void()>> hooks;

    static void describe(platform::Type<Probe>& type) {
        type.field("frames", &Probe::notesFrames);
        type.field("other", &Probe::other);
        type.operation("Note", &Probe::note);
    }

    /// The notes since the last call, separated by spaces.
    static std::string take() { return platform::join(std::exchange(notes, {}), " "); }

    // Adds the entry before running its hook, so notes that the hook causes come after it.
    void note(std::string what) {
        const std::string entry = object().name() + ':' + what;
        notes.push_back(entry);
        if (hooks.contains(entry)) hooks[entry]();
    }

    // Off by default, so that callbacks made every frame do not swamp the rarer ones.
    bool notesFrames = false;
    platform::Ref<platform::Object> other;

private:
    void noteFrame(const char* what) {
        if (notesFrames) note(what);
    }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onPause() override { note("pause"); }
    void onResume() override { note("resume"); }
    void onQuit() override { note("quit"); }
    void onFixedUpdate() override { noteFrame("fixed"); }
    void onUpdate() override { noteFrame("update"); }
    void onLateUpdate() override { noteFrame("late"); }
    // Contacts in 2D and 3D use the same words: "enter" and "exit" for triggers, "hit" and "leave"
    // for solid colliders. The name is that of the other object.
    void onTriggerEnter(platform::Collider2D& met) override { note("enter-" + met.object().name()); }
    void onTriggerExit(platform::Collider2D& met) override { note("exit-" + met.object().name()); }
    void onTriggerEnter3D(platform::Collider3D& met) override { note("enter-" + met.object().name()); }
    void onTriggerExit3D(platform::Collider3D& met) override { note("exit-" + met.object().name()); }
    void onCollisionEnter(const platform::Collision2D& hit) override { note("hit-" + hit.object().name()); }
    void onCollisionExit(const platform::Collision2D& hit) override { note("leave-" + hit.object().name()); }
    void onCollisionEnter3D(const platform::Collision3D& hit) override { note("hit-" + hit.object().name()); }
    void onCollisionExit3D(const platform::Collision3D& hit) override { note("leave-" + hit.object().name()); }
    void onParticleCollision(platform::Object& met) override { note("particle-" + met.name()); }
};

/// A probe that has declared an early place.
class EarlyProbe : public Probe {
public:
    static void describe(platform::Type<EarlyProbe>& type) {
        Probe::describe(type);
        type.order(-1);
    }
};

class ProbeGame : public TestGame {
public:
    ProbeGame() : TestGame(registryOf<Probe, EarlyProbe>()) {}
    // Hooks are static and would otherwise still fire in the next test.
    ~ProbeGame() { Probe::hooks.clear(); }

    /// Loads the objects, runs their first frame and forgets its notes.
    void start(std::string_view objects) {
        load(objects);
        frames();
        Probe::take();
    }

    // Also gives back what was noted between the last `take` and these frames.
    std::string notesOver(int frameCount) {
        frames(frameCount);
        return Probe::take();
    }
};

inline Probe& probe(std::string_view name) {
    return platform::find(name).get<Probe>();
}
