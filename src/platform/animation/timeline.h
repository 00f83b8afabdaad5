#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A clip that a timeline poses on a track's object, through the animator or clip player there.
struct TimelineClip {
    float at = 0;       ///< Seconds into the timeline.
    float length = -1;  ///< Seconds that it is held for; below 0 for the clip's own length.
    std::string name;
};

/// An operation that a timeline calls on a track's object, as an animation event does.
struct TimelineCall {
    float at = 0;
    std::string operation;
    std::string argument;  ///< Empty for none.
};

/// What happens to one object: a reference as in scenes, from the timeline player's object.
struct TimelineTrack {
    std::string path;
    std::vector<TimelineClip> clips;  ///< By time.
    std::vector<TimelineCall> calls;  ///< By time.
};

/// A file of assets/animations whose root is <timeline>: a cut-scene, say.
struct TimelineSet {
    /// Throws an error that names file and line when the file is malformed.
    explicit TimelineSet(std::string_view name);
    TimelineSet(const TimelineSet&) = delete;

    std::string file;
    float length = 0;  ///< At least; a clip of its own length can make the timeline longer when it plays.
    std::vector<TimelineTrack> tracks;
};

/// A timeline, shared by all who play it.
struct TimelineFile {
    std::shared_ptr<const TimelineSet> timeline;
};

void parseValue(std::string_view text, TimelineFile& value);

}  // namespace platform
