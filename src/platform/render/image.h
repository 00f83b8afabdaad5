#pragma once

#include <string>
#include <string_view>

#include "platform/math/math.h"
#include "platform/render/box2.h"

namespace platform {

class Texture;

inline constexpr float kPixelsPerUnit = 100;

/// A handle to one picture of assets/images, as cheap to copy as a pointer. Its measures are known without touching its
/// pixels or the graphics device. An empty handle measures as a white square of one unit.
class Image {
public:
    Image() = default;

    /// The image "folder/name"; throws an error that names it if there is none.
    static Image named(std::string_view path);

    /// As `named`, but empty if there is none.
    static Image find(std::string_view path);

    /// A white disc that fades towards its rim.
    static Image softDot();

    explicit operator bool() const { return entry_ != &kNone; }
    bool operator==(const Image&) const = default;

    const std::string& path() const { return entry_->path; }

    /// The path without its folder.
    std::string_view name() const { return std::string_view(path()).substr(path().rfind('/') + 1); }

    Vec2 size() const { return entry_->size; }           ///< In units.
    Vec2 pivot() const { return entry_->pivot; }         ///< A fraction of the size, y up.
    glm::vec4 border() const { return entry_->border; }  ///< Nine-slice margins in units: left, top, right, bottom.
    bool opaque() const { return entry_->opaque; }
    Texture* texture() const { return entry_->texture; }

    /// The texture coordinates of a point given as fractions of the image, from its bottom left.
    Vec2 uv(Vec2 point) const { return entry_->uvOrigin + point * entry_->uvSpan; }
    Box2 uvArea(const Box2& part = {{0, 0}, {1, 1}}) const { return {uv(part.min), uv(part.max)}; }

    /// Whether `uv` may be given points outside the image.
    bool repeats() const { return entry_->repeats; }

private:
    struct Entry {
        std::string path;
        Texture* texture = nullptr;
        Vec2 size{1};
        Vec2 pivot{0.5f};
        glm::vec4 border{0};
        Vec2 uvOrigin{0, 1};
        Vec2 uvSpan{1, -1};
        bool opaque = true;
        bool repeats = true;
    };
    struct Folder;

    static const Entry kNone;

    explicit Image(const Entry& entry) : entry_(&entry) {}

    const Entry* entry_ = &kNone;
};

/// An empty text gives the empty image.
void parseValue(std::string_view text, Image& image);

}  // namespace platform
