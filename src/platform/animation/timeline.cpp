/*
 * Reads timeline files into tracks of clips and calls, and hands out one shared set per name. The
 * constructor checks the root and passes each track element to `readTrack`, which also extends the
 * timeline's length as it meets entries. Both lists of a track come out sorted by time, whatever
 * their order in the file. Unexpected elements and negative times raise an error.
 */
#include "platform/animation/timeline.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/scene/fields.h"
#include "platform/scene/markup.h"

namespace platform {
namespace {

/// Keeps the timelines that have been read.
class TimelineService : public Service {
public:
    std::shared_ptr<const TimelineSet> load(std::string_view name) {
        auto known = timelines_.find(name);
        // The file is read before the entry is made, so a failed load is not remembered and the
        // next request tries again.
        if (known == timelines_.end()) known = timelines_.emplace(name, std::make_shared<TimelineSet>(name)).first;
        return known->second;
    }

private:
    StringMap<std::shared_ptr<const TimelineSet>> timelines_;
};

float timeOf(const Markup& entry) {
    const auto at = parseAs<float>(entry["at"]);
    if (at < 0) fail("a timeline starts at 0, not at {}", at);
    return at;
}

TimelineTrack readTrack(const Markup& element, float& length) {
    element.allowOnly({"path"});
    TimelineTrack track{.path = element.find("path").value_or(".")};
    element.forEachChild([&](const Markup& entry) {
        if (entry.name() == "clip") {
            entry.allowOnly({"at", "name", "length"});
            const std::optional<std::string> held = entry.find("length");
            // A length of -1 marks a clip that gives none.
            TimelineClip& clip =
                track.clips.emplace_back(timeOf(entry), held ? parseAs<float>(*held) : -1, entry["name"]);
            // Tests `held` as well, so that a negative length written in the file is refused and
            // not taken for that mark.
            if (held && clip.length < 0) fail("a clip cannot be held for {} s", clip.length);
            // A clip at 2 held for 3 s extends the timeline to 5; without a length it counts as
            // far as its start, 2.
            length = std::max(length, clip.at + std::max(clip.length, 0.0f));
        } else if (entry.name() == "call") {
            entry.allowOnly({"at", "call", "argument"});
            track.calls.push_back({timeOf(entry), entry["call"], entry.find("argument").value_or("")});
            length = std::max(length, track.calls.back().at);
        } else {
            fail("<{}> does not belong in a timeline's track", entry.name());
        }
    });
    // Stable, so entries at the same time keep the order of the file.
    std::ranges::stable_sort(track.clips, {}, &TimelineClip::at);
    std::ranges::stable_sort(track.calls, {}, &TimelineCall::at);
    return track;
}

}  // namespace

TimelineSet::TimelineSet(std::string_view name) : file(fmt::format("animations/{}.xml", name)) {
    const XmlElement document = loadXml(file);
    Scope scope(file);
    const Markup root(document, scope);
    if (root.name() != "timeline") fail("{} is not a timeline", file);
    root.allowOnly({"length"});
    // A lower bound, which later entries can raise: with a length of 4 and a call at 6, the
    // timeline lasts 6. A negative length counts as 0.
    length = root.find("length") ? std::max(parseAs<float>(root["length"]), 0.0f) : 0;
    root.forEachChild([&](const Markup& element) {
        if (element.name() != "track") fail("<{}> does not belong in a timeline", element.name());
        tracks.push_back(readTrack(element, length));
    });
}

void parseValue(std::string_view text, TimelineFile& value) {
    value.timeline = service<TimelineService>().load(text);
}

}  // namespace platform
