/*
 * Gives the render tests a game with known images and a fixed view, and turns drawn frames into
 * letters. The constructor registers four atlases of flat colours as assets; show() loads objects
 * beside a camera over them; colorsAt() draws one frame and reads its points through colorAt() and
 * letterFor(). Texels hold red in the lowest byte, both where the images are made and where frames
 * are read.
 */
#include "picture.h"
#include "platform/render/stage.h"

using namespace platform;

namespace {

constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kBlue = 0xffff0000;

struct TestImage {
    const char* attributes;
    std::uint32_t (*texel)(int x, int y);
};

/// One page with the images below each other, each 100 by 100 pixels.
void addAtlas(TestGame& game, std::string_view folder, std::initializer_list<TestImage> images,
              std::string_view attributes = "") {
    Pixels page{100, 0};
    std::string regions;
    for (const TestImage& image : images) {
        // The image starts where the page ends so far, so its position must be written before the
        // height grows by 100.
        regions +=
            fmt::format(R"(<image page="0" x="0" y="{}" width="100" height="100" {}/>)", page.height, image.attributes);
        // Runs along the rows from the top: index 250 is x = 50, y = 2.
        for (int index = 0; index < 100 * 100; ++index) page.texels.push_back(image.texel(index % 100, index / 100));
        page.height += 100;
    }
    game.addAsset(fmt::format("images/{}/page", folder), encodePage(page));
    game.addAsset(fmt::format("images/{}/atlas.xml", folder),
                  fmt::format(R"(<atlas {}><page file="page" width="100" height="{}"/>{}</atlas>)", attributes,
                              page.height, regions));
}

char letterFor(glm::ivec3 color) {
    const std::pair<char, glm::ivec3> known[] = {{'R', {255, 0, 0}},   {'G', {0, 255, 0}},     {'B', {0, 0, 255}},
                                                 {'Y', {255, 255, 0}}, {'W', {255, 255, 255}}, {'.', {0, 0, 0}}};
    for (const auto& [letter, value] : known) {
        // Allows for small rounding errors. The known colours are at least 255 apart, so at most
        // one can match.
        if (glm::distance(Vec3(color), Vec3(value)) < 12) return letter;
    }
    return '?';
}

}  // namespace

// The view is 8 units high on 320 pixels, so a unit is 40 pixels and the 640 across show 16 units.
PictureGame::PictureGame(Registry behaviours) : TestGame(std::move(behaviours), {.screenSize = {640, 320}}) {
    addAtlas(*this, "a",
             {{R"(name="quarters")",
               [](int x, int y) { return y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : ~0u); }},
              {R"(name="frame" border="20 20 20 20")",
               [](int x, int y) {
                   // The distance to the nearest edge decides, which makes the red band 20 texels
                   // wide on all four sides.
                   return std::min({x, y, 99 - x, 99 - y}) < 20 ? kRed : kBlue;
               }},
              {R"(name="red")", [](int, int) { return kRed; }}});
    addAtlas(*this, "b", {{R"(name="green" opaque="true")", [](int, int) { return kGreen; }}});
    addAtlas(*this, "c", {{R"(name="halves" tile="true")", [](int x, int) { return x < 50 ? kRed : kGreen; }}});
    addAtlas(*this, "d", {{R"(name="yellow")", [](int, int) { return kRed | kGreen; }}}, R"(on-demand="true")");
}

void PictureGame::show(std::string_view objects) {
    load(fmt::format(
        R"(<object name="Eye" tag="MainCamera" position="0 0 -20"><Camera size="4" background="#000" layers="Default"/></object>{})",
        objects));
}

int PictureGame::drawCallsFor(std::string_view objects) {
    show(objects);
    // The statistics are those of the last drawn frame, so one must be drawn first.
    captureFrame();
    return stage().stats().drawCalls;
}

std::string PictureGame::colorsAt(std::string_view points) {
    // One frame serves all the points.
    const Pixels frame = captureFrame();
    std::string letters;
    for (const std::string_view point : splitList(points)) letters += letterFor(colorAt(frame, parseAs<Vec2>(point)));
    return letters;
}

glm::ivec3 colorAt(const Pixels& frame, Vec2 point) {
    // Goes through the main camera as it is now, so the camera must not have moved since the frame
    // was drawn.
    const glm::ivec2 pixel = Camera::main().worldToScreen({point, 0});
    // Screen y counts up from the bottom but rows are stored from the top: (2, 1) is pixel (400,
    // 200), found in row 119.
    const std::uint32_t texel = frame.texels.at((frame.height - 1 - pixel.y) * frame.width + pixel.x);
    return glm::ivec3(texel & 0xff, texel >> 8 & 0xff, texel >> 16 & 0xff);
}
