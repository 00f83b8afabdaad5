#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/math.h"
#include "platform/render/image.h"

namespace platform {

/// How a renderer or an image filter paints: named colours, numbers, matrices and images, read by the shaders.
///
/// Meshes read "_Color" (multiplies their colours), "_EmissionColor" (added after the light, so that it glows in the
/// shade too) and "_MainTex" with its offset and scale (replaces the textures of the mesh's own materials, and
/// scrolls). Filters pass every property to their shader as the uniform of the same name.
///
/// A shared material is known by its name for the rest of the run; changing it changes every renderer that draws with
/// it. A renderer's own material is a copy that it makes on first use.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    /// The shared material of this name, made white and plain on first use.
    static Material& shared(std::string_view name);

    const std::string& name() const { return name_; }

    /// A property that was never set reads as the default: white for "_Color", opaque black for any other colour, 0,
    /// the identity matrix, the empty image with no offset and a scale of 1.
    Color getColor(std::string_view property) const;
    float getFloat(std::string_view property) const;
    const Mat4& getMatrix(std::string_view property) const;
    Image getTexture(std::string_view property) const;
    Vec2 getTextureOffset(std::string_view property) const;
    Vec2 getTextureScale(std::string_view property) const;

    void setColor(std::string_view property, Color color);
    void setFloat(std::string_view property, float value);
    void setMatrix(std::string_view property, const Mat4& matrix);
    void setTexture(std::string_view property, Image image);
    void setTextureOffset(std::string_view property, Vec2 offset);
    void setTextureScale(std::string_view property, Vec2 scale);

    // The properties that meshes read.
    Color color() const { return getColor("_Color"); }
    void setColor(Color value) { setColor("_Color", value); }
    Image mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(Image image) { setTexture("_MainTex", image); }
    Vec2 mainTextureOffset() const { return getTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vec2 offset) { setTextureOffset("_MainTex", offset); }
    Color emission() const { return getColor("_EmissionColor"); }

    /// Changes with every write, to a number that no other material had; for those that keep what they worked out
    /// from a material. A copy starts with the version of what it copies, whose properties it has.
    unsigned version() const { return version_; }

    struct Placed {
        Image image;
        Vec2 offset{0};
        Vec2 scale{1};
    };
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Mat4, std::less<>>& matrices() const { return matrices_; }
    const std::map<std::string, Placed, std::less<>>& textures() const { return textures_; }

private:
    Placed& placed(std::string_view property);
    void changed() { version_ = ++changes_; }

    static inline unsigned changes_ = 0;

    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Mat4, std::less<>> matrices_;
    std::map<std::string, Placed, std::less<>> textures_;
    unsigned version_ = 0;
};

/// A shared material by its name; the empty text gives none.
void parseValue(std::string_view text, Material*& material);

/// Sets the properties of a list such as "_Strength 0.5, _Tint #ff8800, _Glow 1 0.5 0": a name followed by one number,
/// or by a colour.
void parseValue(std::string_view text, Material& material);

}  // namespace platform
