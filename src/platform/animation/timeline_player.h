#pragma once

#include <functional>

#include "platform/animation/timeline.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/event_list.h"

namespace platform {

/// Plays a timeline: its tracks pose their objects' clips and call their operations as its time passes, in game
/// time or in real time. At its end it calls `onFinished` and then raises `finished`.
class TimelinePlayer : public Behaviour {
public:
    static void describe(Type<TimelinePlayer>& type);

    /// From the start, even if it is playing already.
    void play();
    /// Leaves the objects as they are.
    void stop();
    bool isPlaying() const { return playing_; }
    /// Seconds since it started.
    float time() const { return static_cast<float>(time_); }
    /// Seconds, with the clips of their own length that its objects have. Throws for a track that leads nowhere.
    float length() const;

    TimelineFile file;
    bool realTime = false;  ///< Goes on while the time scale is 0.
    EventList finished;
    std::function<void()> onFinished;

private:
    void onLateUpdate() override;
    void onDisable() override { stop(); }
    const TimelineSet& timeline() const;
    /// Moves on to `to`, posing and calling what lies on the way.
    void advanceTo(double to);

    bool playing_ = false;
    bool fresh_ = false;  ///< Nothing at the very start has been called yet.
    double time_ = 0;
};

}  // namespace platform
