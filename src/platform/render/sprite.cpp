/*
 * Works out a sprite's rectangle from its size and pivot and fills it with one quad, nine slices
 * or tiles. Each way of drawing cuts up the unflipped rectangle and mirrors a quad only as it goes
 * to the batcher, so the picture is mirrored as a whole. Tiling comes before slicing when an image
 * has a border as well.
 */
#include "platform/render/sprite.h"

#include "platform/render/batcher.h"

namespace platform {

void Sprite::describe(Type<Sprite>& type) {
    ImageRenderer::describe(type);
    type.field("size", &Sprite::size_);
    type.field("width", &Sprite::width);
    type.field("height", &Sprite::height);
    type.field("pivot", &Sprite::pivot_);
    type.field("flipX", &Sprite::flipX);
    type.field("flipY", &Sprite::flipY);
    type.field("borderScale", &Sprite::borderScale);
    type.field("tiled", &Sprite::tiled);
    type.field("tileSize", &Sprite::tileSize);
}

Vec2 Sprite::size() const {
    return size_ != kUnset ? size_ : completeSize({width, height}, image.size());
}

Box2 Sprite::unflippedRectangle() const {
    const Vec2 extent = size();
    // Puts the pivot at the object's origin: a size of 4 by 2 with a pivot of 0.5, 0.5 starts at
    // -2, -1.
    const Vec2 corner = -extent * (pivot_ != kUnset ? pivot_ : image.pivot());
    return {corner, corner + extent};
}

// Mirrors about the origin, and so about the pivot. The corners may come out swapped, 0 to 4
// becoming 0 to -4; rectangle() sorts them for callers that need a minimum and a maximum.
Box2 Sprite::flipped(const Box2& area) const {
    const Vec2 sign(flipX ? -1 : 1, flipY ? -1 : 1);
    return {area.min * sign, area.max * sign};
}

Box2 Sprite::rectangle() const {
    const Box2 corners = flipped(unflippedRectangle());
    return {glm::min(corners.min, corners.max), glm::max(corners.min, corners.max)};
}

Bounds Sprite::localBounds() const {
    const Box2 area = rectangle();
    return {{area.min, 0}, {area.max, 0}};
}

void Sprite::draw(Batcher& batcher) const {
    const Box2 whole = unflippedRectangle();
    if (tiled) {
        drawTiled(batcher, whole);
    } else if (image.border() != glm::vec4(0)) {
        drawSliced(batcher, whole);
    } else {
        batcher.quad(image, flipped(whole), image.uvArea());
    }
}

void Sprite::drawSliced(Batcher& batcher, const Box2& whole) const {
    const Vec2 low(image.border().x, image.border().w);
    const Vec2 high(image.border().z, image.border().y);
    // Margins that do not fit are squeezed.
    const Vec2 scale = glm::min(Vec2(borderScale), whole.size() / glm::max(low + high, 1e-5f));
    const Vec2 cuts[] = {whole.min, whole.min + low * scale, whole.max - high * scale, whole.max};
    const Vec2 parts[] = {Vec2(0), low / image.size(), 1.0f - high / image.size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Box2{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            if (cell(cuts).area() > 0) batcher.quad(image, flipped(cell(cuts)), image.uvArea(cell(parts)));
        }
    }
}

// A quad for each tile works for any image of an atlas, and the software rasteriser is slow to wrap a texture around.
void Sprite::drawTiled(Batcher& batcher, const Box2& whole) const {
    const Vec2 tile = glm::abs(completeSize(tileSize, image.size()));
    // The small subtraction keeps a rounding error from adding a sliver: 3.00001 tiles count as 3.
    const glm::ivec2 count = glm::ceil(whole.size() / tile - 1e-4f);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Box2 cell =
                Box2{whole.min + Vec2(x, y) * tile, whole.min + Vec2(x + 1, y + 1) * tile}.clippedTo(whole);
            const Box2 shown = flipped(cell);
            if (batcher.sees({glm::min(shown.min, shown.max), glm::max(shown.min, shown.max)})) {
                // A tile cut off at the edge shows only its share of the image: the third tile of
                // 4 on a width of 10 is 2 wide and shows half.
                batcher.quad(image, shown, image.uvArea({{0, 0}, cell.size() / tile}));
            }
        }
    }
}

}  // namespace platform
