#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

/// The measurements behind `tools/benchmark/run` (docs/benchmark.md). Each draws every frame, as the game does, and
/// writes its figures to `output` as lines "NAME VALUE", in milliseconds, MiB or counts.
namespace benchmark {

/// Boots a fresh game and draws until the main menu's first frame has been drawn. Writes the steady clock's time
/// then, in nanoseconds, so that the caller can subtract the moment it started the process.
void measureStart(std::ostream& output);

/// The bot plays that level for `seconds`: what a frame costs while the hero runs, and when a terrain piece is laid
/// or a banana is saved. It saves a banana every few seconds, as a pickup does, so that there is always a save to time.
void measureLevel(std::string_view scene, int stage, float seconds, std::ostream& output);

struct SceneOptions {
    bool bloom = false;  ///< Switches on the bloom of every camera that has one.
    bool run = false;    ///< Pushes the on-screen stick forward and holds "StrikeButton" throughout, to run a course.
    bool bot = false;    ///< Lets the bot play instead of waiting, as on a level of the main road.
};

/// Opens a scene and draws it for `seconds`, as the game does: what a frame costs, and its draw calls. The scene
/// "current" is the one already running, such as a level that the script has started.
void measureScene(std::string_view scene, float seconds, SceneOptions options, std::ostream& output);

/// Loads that level of the main road from the main menu, warm, and has the bot play it for `seconds`: how long the load
/// takes, from the request to the new scene's first drawn frame, and then what a frame costs, as `measureScene` writes.
void measurePlay(std::string_view scene, std::string_view level, float seconds, std::ostream& output);

/// Opens every scene of the game in turn, from the request to its first drawn frame.
void measureLoads(std::ostream& output);

/// Loads two levels by turns, `loads` times in all, and writes after each the resident memory, the count of objects
/// and the memory allocated and not yet freed.
void measureMemory(int loads, std::ostream& output);

/// Runs `frames` as the game in its window does, at 60 a second of real time, from where the script has brought the
/// game: the processor time that the whole process takes, its threads and the renderer's included, per second of real
/// time, and how many frames were presented. With `everyFrame`, every frame is drawn, as the game once did.
void measureRest(int frames, bool everyFrame, std::ostream& output);

/// One of the above, as the driver's command "benchmark WHAT [ARGUMENT]..." names it.
void measure(std::span<const std::string> words, std::ostream& output);

}  // namespace benchmark
