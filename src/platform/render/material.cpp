/*
 * Keeps a material's colours, floats, matrices and placed textures by property name, and reads
 * them from scene text. Getters answer for a property that was never set with a default and do not
 * store it, while each setter also calls `changed`. Materials shared by name live in one list for
 * as long as the program runs, so pointers to them can be kept.
 */
#include "platform/render/material.h"

#include <deque>

#include "platform/core/error.h"
#include "platform/core/strings.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

template <class Map, class Value>
Value valueOr(const Map& map, std::string_view key, Value fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

template <class Map, class Value>
void store(Map& map, std::string_view key, Value value) {
    // Looked up by view first, so a string for the key is built only when the property is new.
    const auto found = map.find(key);
    if (found == map.end()) {
        map.emplace(std::string(key), value);
    } else {
        found->second = value;
    }
}

}  // namespace

Material& Material::shared(std::string_view name) {
    // A deque, because `emplace_back` leaves references to its earlier materials valid. An unknown
    // name is no error: it makes a new material.
    static std::deque<Material> materials;
    const auto known = std::ranges::find(materials, name, &Material::name);
    return known != materials.end() ? *known : materials.emplace_back(std::string(name));
}

Color Material::getColor(std::string_view property) const {
    // White leaves a colour unchanged when multiplied, so an unset `_Color` does not blacken what
    // it tints.
    return valueOr(colors_, property, property == "_Color" ? kWhite : kBlack);
}

float Material::getFloat(std::string_view property) const {
    return valueOr(floats_, property, 0.0f);
}

const Mat4& Material::getMatrix(std::string_view property) const {
    // Static, as the result is a reference and must outlive the call.
    static const Mat4 identity(1);
    const auto found = matrices_.find(property);
    return found == matrices_.end() ? identity : found->second;
}

Image Material::getTexture(std::string_view property) const {
    return valueOr(textures_, property, Placed{}).image;
}

Vec2 Material::getTextureOffset(std::string_view property) const {
    return valueOr(textures_, property, Placed{}).offset;
}

Vec2 Material::getTextureScale(std::string_view property) const {
    return valueOr(textures_, property, Placed{}).scale;
}

void Material::setColor(std::string_view property, Color color) {
    store(colors_, property, color);
    changed();
}

void Material::setFloat(std::string_view property, float value) {
    store(floats_, property, value);
    changed();
}

void Material::setMatrix(std::string_view property, const Mat4& matrix) {
    store(matrices_, property, matrix);
    changed();
}

Material::Placed& Material::placed(std::string_view property) {
    // Called before the caller writes through the reference, so this is for setters alone, and the
    // reference should be used at once: a later write through it would go without a call to
    // `changed`.
    changed();
    const auto found = textures_.find(property);
    // Setting only an offset or scale also creates the entry, with the same defaults for its other
    // parts that the getters give for a missing one.
    return found != textures_.end() ? found->second : textures_.emplace(std::string(property), Placed{}).first->second;
}

void Material::setTexture(std::string_view property, Image image) {
    placed(property).image = image;
}

void Material::setTextureOffset(std::string_view property, Vec2 offset) {
    placed(property).offset = offset;
}

void Material::setTextureScale(std::string_view property, Vec2 scale) {
    placed(property).scale = scale;
}

void parseValue(std::string_view text, Material*& material) {
    material = text.empty() ? nullptr : &Material::shared(text);
}

void parseValue(std::string_view text, Material& material) {
    // Adds to what the material already holds. If an item fails, those before it stay set.
    for (const std::string_view item : splitList(text)) {
        const std::size_t space = item.find(' ');
        if (space == std::string_view::npos) fail("\"{}\" is not a property followed by its value", item);
        const std::string_view name = item.substr(0, space);
        const std::string_view value = trim(item.substr(space + 1));
        // A leading # or more than one word means a colour: "_Tint #ff8800" sets a colour and
        // "_Strength 0.5" a float. A single plain number is therefore never read as a grey.
        if (value.starts_with('#') || splitWords(value).size() > 1) {
            material.setColor(name, parseAs<Color>(value));
        } else {
            material.setFloat(name, parseAs<float>(value));
        }
    }
}

}  // namespace platform
