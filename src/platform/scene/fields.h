#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/strings.h"
#include "platform/math/keyed_curve.h"
#include "platform/scene/object.h"

/// How the values of scene fields are read from text and copied. Another type becomes usable as a field through an
/// overload of `parseValue` in its own namespace, which throws when the text is bad.
namespace platform {

void parseValue(std::string_view text, bool& value);
void parseValue(std::string_view text, int& value);
void parseValue(std::string_view text, float& value);
void parseValue(std::string_view text, std::string& value);  ///< "\n" stands for a line break.
void parseValue(std::string_view text, Vec2& value);         ///< "x y", or one number for both.
void parseValue(std::string_view text, Vec3& value);         ///< "x y z", "x y" with z = 0, or one number for all.
void parseValue(std::string_view text, Color& value);        ///< "#rgb", "#rrggbb", "#rrggbbaa" or "r g b [a]".
void parseValue(std::string_view text, Rect& value);         ///< "x y width height".
void parseValue(std::string_view text, Layer& value);
void parseValue(std::string_view text, LayerMask& value);

/// Keys separated by commas, each "time value" or "time value inSlope outSlope": "0 0 0 2, 1 1".
void parseValue(std::string_view text, KeyedCurve& value);

template <class Value>
Value parseAs(std::string_view text) {
    Value value{};
    parseValue(text, value);
    return value;
}

/// From `least` to `most` numbers separated by white space.
std::vector<float> parseNumbers(std::string_view text, size_t least, size_t most);

/// The position of `text` in `names`.
int parseChoice(std::string_view text, const std::vector<std::string_view>& names);

/// Like a `Vec3`, but "x y" leaves z at 1.
Vec3 parseScale(std::string_view text);

/// Three Euler angles, or one angle about z.
Vec3 parseEuler(std::string_view text);

/// The object that `path` names: relative to `owner` ("Child", "../Sibling", "."), or, after a leading "/", anywhere
/// in the scene ("/Main Camera"). Inactive objects count. Throws when there is none.
Object& resolveReference(const Object& owner, std::string_view path);

template <class Value>
void parseField(std::string_view text, Value& value, const Object& /*owner*/) {
    parseValue(text, value);
}

template <class T>
void parseField(std::string_view text, Ref<T>& value, const Object& owner) {
    if (text.empty()) {
        value = nullptr;
    } else if constexpr (std::same_as<T, Object>) {
        value = resolveReference(owner, text);
    } else {
        value = resolveReference(owner, text).get<T>();
    }
}

/// Items are separated by commas. Among references, "Path/*" stands for all children of that object.
template <class Item>
void parseField(std::string_view text, std::vector<Item>& items, const Object& owner) {
    items.clear();
    for (const std::string_view itemText : splitList(text)) {
        Item item{};
        if constexpr (requires { item.get(); }) {
            if (itemText.ends_with('*')) {
                const Object& group = resolveReference(owner, itemText.substr(0, itemText.size() - 1));
                for (const Object* member : group.children()) parseField(".", items.emplace_back(), *member);
                continue;
            }
        }
        parseField(itemText, item, owner);
        items.push_back(std::move(item));
    }
}

/// From the objects and components of a template to those of its copy.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

template <class Value>
void remapField(Value& /*value*/, const CopyMap& /*copies*/) {}

template <class T>
void remapField(Ref<T>& value, const CopyMap& copies) {
    const auto copy = copies.find(dynamic_cast<const Entity*>(value.get()));
    if (copy != copies.end()) value = dynamic_cast<T*>(copy->second);
}

template <class Item>
void remapField(std::vector<Item>& items, const CopyMap& copies) {
    for (auto&& item : items) remapField(item, copies);
}

}  // namespace platform
