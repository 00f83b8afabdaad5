#include "benchmark/measure.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <numeric>

#include "bot/autoplay.h"
#include "driver/player.h"
#include "driver/script.h"
#include "level/build_index.h"
#include "level/manager/level_manager.h"
#include "level/progress/progress_store.h"
#include "platform/render/gpu.h"
#include "platform/render/image_filter.h"
#include "platform/render/stage.h"
#include "platform/window/main_loop.h"
#include "runner/assembly/level_factory.h"
#include "runner/hero/monkey_controller.h"

namespace benchmark {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kFramesBetweenBananas = 150;
constexpr float kSecondsAfterLoad = 1;     ///< Played after each scene load, so that its first moments are seen.
constexpr float kSecondsPerLevelLoad = 2;  ///< Played in each level while the memory is watched.
constexpr int kRestSettlingFrames = 30;    ///< Run before the game at rest is measured.

/// The most that the game has held of memory that is its own, as opposed to mapped files such as libraries.
double peakAnonymousMiB = 0;

/// Of all the process's threads, since it began.
double processorSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Of the processor, spent by the thread that calls it, in milliseconds. Unlike the clock on the wall, other
/// programs on the machine barely change it.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A line of /proc/self/status, such as VmRSS, in MiB.
double memoryMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') {
            return static_cast<double>(parseAs<int>(splitWords(line.substr(field.size() + 1)).front())) / 1024;
        }
    }
    fail("the system does not tell the {}", field);
}

struct Frame {
    double update = 0;  ///< Milliseconds of behaviours, physics, animation and all else but drawing.
    double whole = 0;   ///< Milliseconds, drawing and presenting included.
    double busy = 0;    ///< Milliseconds of the processor that the game's own thread spent on the whole frame.
    int drawCalls = 0;
    int triangles = 0;
};

/// While it lives, every frame that the driver runs is drawn and timed.
class FrameTimer {
public:
    FrameTimer() {
        driver::stepFrame = [this] {
            if (beforeFrame) beforeFrame();
            const Clock::time_point start = Clock::now();
            const double startBusy = threadMilliseconds();
            game().step(true);
            const double whole = millisecondsSince(start);
            const double busy = threadMilliseconds() - startBusy;
            const double drawing = stage().drawSeconds() * 1000;
            frames.push_back({whole - drawing, whole, busy, stage().stats().drawCalls, stage().stats().triangles});
            if (afterFrame) afterFrame(frames.back());
            peakAnonymousMiB = std::max(peakAnonymousMiB, memoryMiB("RssAnon"));
        };
    }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;
    ~FrameTimer() {
        driver::stepFrame = [] { game().step(); };
    }

    std::vector<Frame> frames;
    std::function<void()> beforeFrame;
    std::function<void(const Frame&)> afterFrame;
};

/// The value below which that share of them lie, by the nearest rank.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double maximum(const std::vector<double>& values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

/// What the program has allocated and not yet freed, whatever the allocator holds besides.
double heapInUseMiB() {
    const struct mallinfo2 held = mallinfo2();
    return static_cast<double>(held.uordblks + held.hblkhd) / (1 << 20);
}

void writeFigure(std::ostream& output, std::string_view name, double value) {
    output << fmt::format("{} {:.3f}", name, value) << std::endl;
}

void writeCommon(std::ostream& output) {
    output << "renderer " << gpu::deviceName() << std::endl;
    writeFigure(output, "peak-memory", memoryMiB("VmHWM"));
    writeFigure(output, "peak-anonymous-memory", peakAnonymousMiB);
    writeFigure(output, "mapped-files", memoryMiB("RssFile"));
}

void run(std::string_view line) {
    driver::runScript(line, "benchmark", std::cerr);
}

std::string levelCommand(std::string_view scene, std::string_view level) {
    return fmt::format("level \"{}\" {}", scene, level);
}

bool heroRuns() {
    const Ref<runner::MonkeyController2D> hero = runner::MonkeyController2D::instance;
    return hero && hero->inPlay() && hero->state != runner::MonkeyController2D::State::idle && timeScale() > 0 &&
           level::Manage::Instance() && !level::Manage::Instance()->won();
}

int piecesLaid() {
    return runner::LevelFactory::instance ? runner::LevelFactory::instance->brojacPrefaba : 0;
}

int bananasHeld() {
    return prefs().getInt("TotalBananas");
}

}  // namespace

void measureStart(std::ostream& output) {
    // Each step of the start, when it ends and the processor time that the game's own thread has taken by then.
    const auto reach = [&](std::string_view step) {
        output << step << ' ' << std::chrono::nanoseconds(Clock::now().time_since_epoch()).count() << ' '
               << threadMilliseconds() << std::endl;
    };
    reach("script");
    game().boot();
    reach("booted");
    const FrameTimer timer;
    driver::waitUntil([] { return scenes().currentIndex() == level::kMainMenuScene; }, 10);
    reach("menu-loaded");
    driver::runFrames(1);
    reach("first-frame");
}

void measureLevel(std::string_view scene, int stage, float seconds, std::ostream& output) {
    const std::string start = levelCommand(scene, std::to_string(stage));
    run("boot");
    run(start);

    FrameTimer timer;
    std::vector<double> updates, wholes, pieceFrames, bananaFrames, drawCalls;
    int pieces = 0;
    int bananas = 0;
    timer.beforeFrame = [&] {
        pieces = piecesLaid();
        bananas = bananasHeld();
        if (heroRuns() && (updates.size() + 1) % kFramesBetweenBananas == 0) level::StagesParser::addBananas(1);
    };
    timer.afterFrame = [&](const Frame& frame) {
        if (!heroRuns()) return;
        updates.push_back(frame.update);
        wholes.push_back(frame.whole);
        drawCalls.push_back(frame.drawCalls);
        if (piecesLaid() != pieces) pieceFrames.push_back(frame.whole);
        if (bananasHeld() != bananas) bananaFrames.push_back(frame.whole);
    };

    const auto wanted = static_cast<size_t>(seconds * kFramesPerSecond);
    while (updates.size() < wanted) {
        const size_t before = updates.size();
        const bot::Report report = bot::autoplay(seconds);
        if (updates.size() == before) fail("the runner does not play level {} of \"{}\"", stage, scene);
        if (report.won) run(start);
    }

    writeFigure(output, "frames", static_cast<double>(wholes.size()));
    writeFigure(output, "update-mean", mean(updates));
    writeFigure(output, "update-median", percentile(updates, 0.5));
    writeFigure(output, "update-p99", percentile(updates, 0.99));
    writeFigure(output, "frame-median", percentile(wholes, 0.5));
    writeFigure(output, "frame-p99", percentile(wholes, 0.99));
    writeFigure(output, "frame-max", maximum(wholes));
    writeFigure(output, "draw-calls-median", percentile(drawCalls, 0.5));
    writeFigure(output, "draw-calls-max", maximum(drawCalls));
    writeFigure(output, "piece-frames", static_cast<double>(pieceFrames.size()));
    writeFigure(output, "piece-frame-max", maximum(pieceFrames));
    writeFigure(output, "banana-frames", static_cast<double>(bananaFrames.size()));
    writeFigure(output, "banana-frame-max", maximum(bananaFrames));
    writeCommon(output);
}

namespace {

/// Draws for `seconds` from where the script has brought the game, waiting or with the bot playing, and writes what
/// a frame costs.
void measureFrames(float seconds, bool bot, FrameTimer& timer, std::ostream& output) {
    run("frames 2");  // Its images and shaders reach the device in its first frames, which a load counts.
    timer.frames.clear();
    run(fmt::format("{} {}", bot ? "autoplay-for" : "wait", seconds));
    std::vector<double> updates, wholes, busy, drawCalls, triangles;
    for (const Frame& frame : timer.frames) {
        updates.push_back(frame.update);
        wholes.push_back(frame.whole);
        busy.push_back(frame.busy);
        drawCalls.push_back(frame.drawCalls);
        triangles.push_back(frame.triangles);
    }
    writeFigure(output, "frames", static_cast<double>(wholes.size()));
    writeFigure(output, "update-mean", mean(updates));
    writeFigure(output, "update-p99", percentile(updates, 0.99));
    writeFigure(output, "frame-median", percentile(wholes, 0.5));
    writeFigure(output, "frame-p99", percentile(wholes, 0.99));
    writeFigure(output, "frame-max", maximum(wholes));
    writeFigure(output, "main-thread-median", percentile(busy, 0.5));
    writeFigure(output, "main-thread-p99", percentile(busy, 0.99));
    writeFigure(output, "draw-calls-median", percentile(drawCalls, 0.5));
    writeFigure(output, "draw-calls-max", maximum(drawCalls));
    writeFigure(output, "triangles-median", percentile(triangles, 0.5));
    writeFigure(output, "triangles-max", maximum(triangles));
    writeFigure(output, "renderers", stage().stats().renderers);
    writeCommon(output);
}

}  // namespace

void measureScene(std::string_view scene, float seconds, SceneOptions options, std::ostream& output) {
    if (scene != "current") run(fmt::format("boot \"{}\"", scene));
    for (Object* object : allObjects()) {
        if (const Ref<Bloom> glow = object->tryGet<Bloom>()) glow->setEnabled(options.bloom);
    }
    if (options.run) {
        run("stick 0 1");
        run("hold StrikeButton");
    }
    FrameTimer timer;
    measureFrames(seconds, options.bot, timer, output);
}

void measurePlay(std::string_view scene, std::string_view level, float seconds, std::ostream& output) {
    const std::string start = levelCommand(scene, level);
    run("boot");
    run("until-scene MainScene");
    // The first load of a session reads the course's models from the disk and compiles their shaders; the one timed
    // is warm, as a player's second level is.
    run(start);
    run("load MainScene");
    driver::wait(kSecondsAfterLoad);
    FrameTimer timer;
    run(start);
    writeFigure(output, "load", timer.frames.at(0).whole + timer.frames.at(1).whole);
    measureFrames(seconds, true, timer, output);
}

void measureLoads(std::ostream& output) {
    run("boot");
    FrameTimer timer;
    // The first frame that the game draws opens the window; that belongs to the start.
    run("until-scene MainScene");
    for (const Scenes::Entry& entry : scenes().list()) {
        if (entry.index == 0) continue;  // The boot scene sets up what lasts for the whole run, once.
        std::string command = fmt::format("load \"{}\"", entry.name);
        if (entry.name.starts_with("_World")) command = levelCommand(entry.name, "5");
        if (entry.name.starts_with("_Bonus")) command = levelCommand(entry.name, "bonus");

        // The command runs the frame that loads the scene and the first one of the new scene.
        timer.frames.clear();
        run(command);
        const double load = timer.frames.at(0).whole + timer.frames.at(1).whole;
        timer.frames.clear();
        driver::wait(kSecondsAfterLoad);
        const double after = std::ranges::max(timer.frames, {}, &Frame::whole).whole;
        output << fmt::format("load {:.3f} {:.3f} {}", load, after, entry.name) << std::endl;
    }
    writeCommon(output);
}

void measureMemory(int loads, std::ostream& output) {
    run("boot");
    const FrameTimer timer;
    const std::string levels[] = {levelCommand("_World 1 Banana", "5"), levelCommand("_World 2 Banana", "140")};
    for (int load = 1; load <= loads; ++load) {
        run(levels[load % 2]);
        driver::wait(kSecondsPerLevelLoad);
        output << fmt::format("level-load {} {:.3f} {} {:.3f}", load, memoryMiB("VmRSS"), allObjects().size(),
                              heapInUseMiB())
               << std::endl;
    }
    writeCommon(output);
}

void measureRest(int frames, bool everyFrame, std::ostream& output) {
    stage().keepsStillFrames = !everyFrame;
    // What is new on screen reaches the device first, and the picture settles.
    runPacedFrames(game(), kRestSettlingFrames);
    const std::int64_t presented = stage().presentedFrames();
    const double processorStart = processorSeconds();
    const Clock::time_point start = Clock::now();
    runPacedFrames(game(), frames);
    const double seconds = millisecondsSince(start) / 1000;
    writeFigure(output, "rest-frames", frames);
    writeFigure(output, "rest-presented", static_cast<double>(stage().presentedFrames() - presented));
    writeFigure(output, "rest-seconds", seconds);
    writeFigure(output, "rest-cores", (processorSeconds() - processorStart) / seconds);
}

void measure(std::span<const std::string> words, std::ostream& output) {
    const std::string_view what = words.front();
    if (what == "start" && words.size() == 1) return measureStart(output);
    if (what == "level" && words.size() == 4) {
        return measureLevel(words[1], parseAs<int>(words[2]), parseAs<float>(words[3]), output);
    }
    if (what == "scene" && words.size() >= 3) {
        SceneOptions options;
        for (const std::string& word : words.subspan(3)) {
            if (word == "bloom") {
                options.bloom = true;
            } else if (word == "run") {
                options.run = true;
            } else if (word == "bot") {
                options.bot = true;
            } else {
                fail("\"{}\" is not \"bloom\", \"run\" or \"bot\"", word);
            }
        }
        return measureScene(words[1], parseAs<float>(words[2]), options, output);
    }
    if (what == "play" && words.size() == 4) return measurePlay(words[1], words[2], parseAs<float>(words[3]), output);
    if (what == "loads" && words.size() == 1) return measureLoads(output);
    if (what == "memory" && words.size() == 2) return measureMemory(parseAs<int>(words[1]), output);
    if (what == "rest" && (words.size() == 2 || (words.size() == 3 && words[2] == "every-frame"))) {
        return measureRest(parseAs<int>(words[1]), words.size() == 3, output);
    }
    fail(
        "say \"start\", \"level SCENE LEVEL SECONDS\", \"scene NAME|current SECONDS [bloom] [run] [bot]\", "
        "\"play SCENE LEVEL SECONDS\", \"loads\", \"memory LOADS\" or \"rest FRAMES [every-frame]\"");
}

}  // namespace benchmark
