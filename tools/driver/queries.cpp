/*
 * Answers questions about the running game as text and compares answers with what a script
 * expects. A table links each question's name to a function and tells whether a subject follows;
 * answer looks up the name, calls the function and moves the caller's span past the words it used.
 * What is left of the span can then go to meets as the expectation. Answers stay strings
 * throughout, and only the comparisons < and > turn them into numbers.
 */
#include "driver/queries.h"

#include <algorithm>

#include "app/behaviours.h"
#include "driver/player.h"
#include "kelvane/core/game_manager.h"
#include "platform/render/stage.h"

namespace driver {
namespace {

using Subject = const std::string&;

/// The game's own stand-in, counting how often an advert is asked for.
class CountedAdverts : public NoAdverts {
public:
    // Static, so that the query can read it once the object has been handed to setAdverts; it
    // keeps counting over the whole run.
    static inline int shown = 0;

    void show(const std::string& unit, AdvertListener listener) override {
        ++shown;
        // The base class still handles the request and gets the listener, so counting does not
        // change what the game sees.
        NoAdverts::show(unit, std::move(listener));
    }
};

std::string preference(Subject key) {
    // Floats go through formatNumber like the other numeric answers, while the remaining types are
    // printed as they are. A missing key answers "absent", which cannot be told from a stored text
    // of that same word.
    const PreferenceValue* value = prefs().find(key);
    if (!value) return "absent";
    if (const float* number = std::get_if<float>(value)) return formatNumber(*number);
    return std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
}

std::string preferences(Subject) {
    std::vector<std::string> lines;
    // Goes through preference for each value, so that a line here shows the same form as the
    // answer for that key alone.
    for (const auto& [key, value] : prefs().all()) lines.push_back(fmt::format("{}={}", key, preference(key)));
    return join(lines, "\n");
}

std::string position(Subject path) {
    const Vec3 at = find(path).position();
    return fmt::format("{} {} {}", formatNumber(at.x), formatNumber(at.y), formatNumber(at.z));
}

std::string isVisible(Subject path) {
    const Ref<Object> object = tryFind(path);
    // An object that is not found answers "false" and does not reach the renderer.
    return fmt::to_string(object && object->get<Renderer>().isVisible());
}

std::string drawingCosts(Subject) {
    // Draws a frame first, so that the figures describe the game as it stands when asked and not
    // some earlier picture.
    game().draw();
    const FrameStats& stats = stage().stats();
    return fmt::format("{} draw calls, {} renderers, {:.1f} screens", stats.drawCalls, stats.renderers, stats.coverage);
}

std::string buttonState(Subject name) {
    const Control button = controlNamed(name);
    // The order decides the answer: "pressed" and "released" win over "held" and "up". A script
    // that waits for "held" is therefore not satisfied in a frame that still reports "pressed".
    if (controls().pressed(button)) return "pressed";
    if (controls().released(button)) return "released";
    return controls().held(button) ? "held" : "up";
}

std::string stickValue(Subject path) {
    const Vec2 value = find(path).get<ScreenStick>().value();
    return fmt::format("{} {}", formatNumber(value.x), formatNumber(value.y));
}

/// Of a slider or a fill bar.
std::string widgetValue(Subject path) {
    const Object& object = find(path);
    // The slider is tried first, so an object with both widgets answers for its slider.
    if (const Ref<Slider> slider = object.tryGet<Slider>()) return formatNumber(slider->value());
    return formatNumber(object.get<FillBar>().value());
}

std::string parentName(Subject path) {
    const Ref<Object> parent = find(path).parent();
    return parent ? parent->name() : "none";
}

std::string velocity(Subject path) {
    const Vec3 moving = find(path).get<Body3D>().velocity;
    return fmt::format("{} {} {}", formatNumber(moving.x), formatNumber(moving.y), formatNumber(moving.z));
}

/// The named operations of a class that scenes can name, a line each.
std::string operations(Subject type) {
    const TypeInfo* info = app::behaviours().find(type);
    if (!info) fail("no class is named \"{}\"", type);
    std::vector<std::string_view> names;
    for (const TypeInfo::Operation& operation : info->operations) names.push_back(operation.name);
    return join(names, "\n");
}

// When hasSubject is false, the function is still given a string, but must not use it: it is the
// question's own name.
struct Query {
    std::string_view name;
    bool hasSubject;
    std::string (*answer)(Subject);
};

// Entries without captures convert to plain function pointers, which keeps the table constant.
// "active" answers "false" for an object that is not found, so it can be used to wait for one.
// "text" writes line breaks as \n to keep the answer on one line.
constexpr Query kQueries[] = {
    {"scene", false, [](Subject) { return scenes().currentName(); }},
    {"time-scale", false, [](Subject) { return formatNumber(timeScale()); }},
    {"quit", false, [](Subject) { return fmt::to_string(game().quitRequested()); }},
    {"objects", false, [](Subject) { return fmt::to_string(allObjects().size()); }},
    {"stats", false, drawingCosts},
    {"assets", false, [](Subject) { return join(assetsOpened(), "\n"); }},
    {"prefs", false, preferences},
    {"pref", true, preference},
    {"text", true, [](Subject path) { return replaceAll(find(path).get<TextLabel>().text, "\n", "\\n"); }},
    {"position", true, position},
    {"x", true, [](Subject path) { return formatNumber(find(path).position().x); }},
    {"y", true, [](Subject path) { return formatNumber(find(path).position().y); }},
    {"z", true, [](Subject path) { return formatNumber(find(path).position().z); }},
    {"adverts", false, [](Subject) { return fmt::to_string(CountedAdverts::shown); }},
    {"rings", false, [](Subject) { return fmt::to_string(kelvane::GameManager::instance->rings); }},
    {"active", true, [](Subject path) { return fmt::to_string(static_cast<bool>(tryFind(path))); }},
    {"visible", true, isVisible},
    {"tappable", true, [](Subject path) { return fmt::to_string(findTapPoint(path).has_value()); }},
    {"playing", true, [](Subject path) { return fmt::to_string(find(path).get<AudioSource>().isPlaying()); }},
    {"state", true, [](Subject path) { return std::string(find(path).get<Animator>().currentState()); }},
    {"button", true, buttonState},
    {"axis", true, [](Subject name) { return formatNumber(controls().axis(name)); }},
    {"stick", true, stickValue},
    {"value", true, widgetValue},
    {"fill", true, [](Subject path) { return formatNumber(find(path).get<InterfaceImage>().fillAmount()); }},
    {"pads", false, [](Subject) { return fmt::to_string(controls().padCount()); }},
    {"mixer", true, [](Subject name) { return formatNumber(service<Mixer>().parameter(name)); }},
    {"parent", true, parentName},
    {"speed", true, [](Subject path) { return formatNumber(glm::length(find(path).get<Body3D>().velocity)); }},
    {"velocity", true, velocity},
    {"operations", true, operations},
    {"gravity", true, [](Subject path) { return fmt::to_string(find(path).get<Body3D>().useGravity); }},
    {"kinematic", true, [](Subject path) { return fmt::to_string(find(path).get<Body3D>().kinematic()); }},
};

}  // namespace

std::string answer(Words& words) {
    // The span must hold at least one word; the least word counts in the script's command table
    // see to that.
    const auto query = std::ranges::find(kQueries, words.front(), &Query::name);
    if (query == std::end(kQueries)) fail("cannot tell the \"{}\"", words.front());
    // Checked before the subject is read, for words[1] exists only with two words or more.
    if (query->hasSubject && words.size() < 2) fail("the {} of what?", query->name);
    std::string result = query->answer(words[query->hasSubject ? 1 : 0]);
    // For "x Hero > 3" the question takes two words and leaves "> 3"; for "scene Menu" it takes
    // one and leaves "Menu".
    words = words.subspan(query->hasSubject ? 2 : 1);
    return result;
}

bool meets(const std::string& actual, Words expectation) {
    if (expectation.empty() || expectation.size() > 2) fail("give one value, or a comparison and a value");
    // The value comes last in both forms, with or without a comparison before it.
    const std::string& value = expectation.back();
    // Compared as text, so an expected "2.0" does not match the answer "2".
    if (expectation.size() == 1) return actual == value;

    const std::string& comparison = expectation.front();
    if (comparison == "!=") return actual != value;
    if (comparison == "starts") return actual.starts_with(value);
    if (comparison == "contains") return contains(actual, value);
    if (comparison != "<" && comparison != ">") fail("\"{}\" is no comparison", comparison);
    const std::optional<float> number = parseFloat(actual);
    // An answer that is not a number, such as "absent", makes both < and > false instead of
    // failing, so a waiting script goes on waiting.
    return number && (comparison == "<" ? *number < parseAs<float>(value) : *number > parseAs<float>(value));
}

void countAdverts() {
    // Takes the place of whatever adverts were set before; requests made earlier are not in the
    // count.
    setAdverts(std::make_unique<CountedAdverts>());
}

}  // namespace driver
