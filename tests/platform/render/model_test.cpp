/*
 * Builds a tiny binary glTF file in memory and follows it through parsing, drawing, collision and
 * release, then checks skinning on a copied model. triangleFile() is the source of the flag and
 * pole assets and, with one piece of its JSON replaced, of the broken files too. The tests on
 * release watch a model through weak pointers, since a shared one would itself keep it loaded, and
 * they change the static budget keptUnusedBytes, which each puts back at its end.
 */
#include "platform/render/model.h"

#include "picture.h"

using namespace platform;

namespace {

/// A file with one red triangle under a node at x = 2 and one clip, after one replacement in its description.
std::string triangleFile(std::string_view from = "", std::string_view to = "") {
    std::string json = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
        "nodes":[{"name":"Arm","children":[1,2],"translation":[2,0,0]},{"name":"Flag","mesh":0,"extras":{"lit":false}},
                 {"name":"Spare","extras":{"hidden":true}}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1,"material":0}]}],
        "materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}}],
        "animations":[{"name":"slide","channels":[{"sampler":0,"target":{"node":1,"path":"translation"}}],
                       "samplers":[{"input":2,"output":0}]}],
        "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                     {"bufferView":0,"byteOffset":48,"componentType":5121,"count":3,"type":"SCALAR"},
                     {"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"SCALAR"}],
        "bufferViews":[{"buffer":0,"byteLength":52}],"buffers":[{"byteLength":52}]})";
    // Replaces the first occurrence only. A text that is not in the JSON makes replace() throw, so
    // a misspelt case cannot pass as an unchanged file.
    json.replace(json.find(from), from.size(), to);
    // Chunks must be multiples of four bytes long, with spaces as JSON padding. This comes after
    // the replacement, which may change the length: 501 characters become 504.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The first nine numbers are the corners (0, 0, 0), (3, 0, 0) and (0, 3, 0), which the clip
    // reuses as its translation keys; the last three, from byte 36, are the key times.
    const float numbers[] = {0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0.5f, 2};
    // From byte 48 come the indices 0, 1 and 2, then a 7 that the intact file does not use. The
    // explicit length keeps the leading zero byte, at which a plain C string would end.
    const std::string data =
        std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) + std::string("\0\1\2\7", 4);
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const std::string chunks = word(json.size()) + "JSON" + json + word(data.size()) + std::string("BIN\0", 4) + data;
    // The total length in the header counts its own 12 bytes as well as both chunks.
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

TEST(Model, ArrivesMirroredIntoOurSpaceAndShowsItsFrontOnly) {
    PictureGame game;
    game.addAsset("models/flag.glb", triangleFile());
    game.show(R"(<object name="Root" model="flag" rotation="0 180 0"/>)");
    Object& root = find("Root");
    // The file says x = 2; loading mirrors x.
    EXPECT_EQ(root.child("Arm").localPosition(), Vec3(-2, 0, 0));
    EXPECT_FALSE(root.child("Arm/Spare").activeSelf());
    // The half turn brings the arm back to x = 2 and the triangle to x = 2 to 5, so (3, 1) lies
    // inside it.
    EXPECT_EQ(game.colorsAt("3 1, -3 1"), "R.");
    root.setLocalScale({-1, 1, 1});
    // A negative scale reverses the winding of the triangle, yet its front must stay the visible
    // side.
    EXPECT_EQ(game.colorsAt("3 1, -3 1"), ".R");
    root.setLocalRotation(kNoRotation);
    EXPECT_EQ(game.colorsAt("3 1"), "?") << "from behind, only the outline's shell shows";

    const ModelClip& clip = *Model::named("flag")->findClip("slide");
    // The clip is as long as its last key time. Its second key, (3, 0, 0) in the file, is mirrored
    // like the positions.
    EXPECT_EQ(clip.length, 2);
    EXPECT_EQ(clip.tracks.at(0).path, "Arm/Flag");
    EXPECT_EQ(clip.tracks.at(0).values.at(1), glm::vec4(-3, 0, 0, 0));
}

TEST(Model, AMalformedFileIsAnErrorThatNamesIt) {
    const std::string whole = triangleFile();
    // After the empty, foreign and cut-off files, each case breaks one thing. Thirty corners need
    // 360 of the 52 bytes; byte offset 49 reads the indices 1, 2 and 7 for three vertices; child 0
    // makes a node its own descendant. The others point at entries that do not exist, leave out
    // the positions or refer to an outside buffer.
    const std::string files[] = {
        "",
        "not a model at all, but long enough to be one",
        whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() - 8),
        triangleFile(R"("count":3,"type":"VEC3")", R"("count":30,"type":"VEC3")"),
        triangleFile(R"("byteOffset":48)", R"("byteOffset":49)"),
        triangleFile(R"("children":[1,2])", R"("children":[1,0])"),
        triangleFile(R"("children":[1,2])", R"("children":[1,9])"),
        triangleFile(R"("mesh":0)", R"("mesh":0,"skin":3)"),
        triangleFile(R"("material":0)", R"("material":1)"),
        triangleFile(R"("indices":1)", R"("indices":8)"),
        triangleFile(R"("POSITION")", R"("NORMAL")"),
        triangleFile(R"("sampler":0)", R"("sampler":1)"),
        triangleFile(R"("buffers":[{)", R"("buffers":[{"uri":"other.bin",)"),
    };
    for (const std::string& file : files) {
        EXPECT_THAT([&] { Model::parse(file, "broken.glb"); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("broken.glb: ")))
            << "file " << &file - files;
    }
}

TEST(Model, IsLetGoOfWhenNoSceneShowsItAndReadAgainWhenOneDoes) {
    // With a budget of 0, a model goes as soon as no scene shows it.
    const std::size_t budget = std::exchange(Model::keptUnusedBytes, 0);
    PictureGame game;
    game.addAsset("models/flag.glb", triangleFile());
    const std::string_view flag = R"(<object name="Root" model="flag" rotation="0 180 0"/>)";
    game.show(flag);
    // The shared pointer that named() returns is gone at the end of this statement, so the test
    // does not hold the model.
    const std::weak_ptr<const Model> first = Model::named("flag");
    game.show(R"(<object name="Root" model="flag" rotation="0 180 0"/><object name="Another" model="flag"/>)");
    EXPECT_EQ(Model::named("flag"), first.lock()) << "the next scene shows it too, so it stays";
    game.show("");
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Model::loadedCount(), 0u);

    game.show(flag);
    // The picture is right again although the first copy was released, so the file was read anew.
    EXPECT_EQ(game.colorsAt("3 1, -3 1"), "R.");
    Model::keptUnusedBytes = budget;
}

TEST(Model, KeepsTheMostRecentlyShownOfThoseLetGoThatFitItsBudget) {
    // Each of these holds three vertices, a triangle and three keys: 324 bytes.
    const std::size_t budget = std::exchange(Model::keptUnusedBytes, 400);
    PictureGame game;
    game.addAsset("models/flag.glb", triangleFile());
    game.addAsset("models/pole.glb", triangleFile());
    game.show(R"(<object name="Root" model="flag"/>)");
    const std::weak_ptr<const Model> flag = Model::named("flag");
    game.show(R"(<object name="Root" model="pole"/>)");
    const std::weak_ptr<const Model> pole = Model::named("pole");
    EXPECT_FALSE(flag.expired()) << "it fits";
    game.show("");
    EXPECT_FALSE(pole.expired());
    EXPECT_TRUE(flag.expired()) << "the pole was shown after it, and both do not fit";
    Model::keptUnusedBytes = budget;
}

TEST(Model, StaysWhileAnObjectThatOutlivesItsSceneShowsIt) {
    const std::size_t budget = std::exchange(Model::keptUnusedBytes, 0);
    PictureGame game;
    game.addAsset("models/flag.glb", triangleFile());
    game.show(R"(<object name="Root" model="flag" rotation="0 180 0"/>)");
    find("Root").persist();
    const std::weak_ptr<const Model> flag = Model::named("flag");
    game.show("");
    ASSERT_FALSE(flag.expired());
    EXPECT_EQ(game.colorsAt("3 1, -3 1"), "R.");

    find("Root").destroy();
    // The release is checked after the next scene has loaded, not straight after destroy().
    game.show("");
    EXPECT_TRUE(flag.expired());
    Model::keptUnusedBytes = budget;
}

TEST(Model, ItsMeshCollidersAreMetWhereverAndAtWhateverScaleEachStands) {
    TestGame game;
    // The flag's triangle stands upright, its corners at (0, 0), (-3, 0) and (0, 3) of its node.
    game.addAsset("models/flag.glb", triangleFile());
    // The colliders name the mesh of the node Flag, so the arm's offset of 2 does not count here.
    game.load(R"(<object name="Near"><MeshCollider mesh="flag/Flag"/></object>
                 <object name="Far" position="10 0 0"><MeshCollider mesh="flag/Flag"/></object>
                 <object name="Large" position="20 0 4" scale="2 2 2"><MeshCollider mesh="flag/Flag"/></object>)");
    game.frames();
    const struct {
        Vec3 from;
        std::string_view hits;
    } rays[] = {{{-1, 1, -5}, "Near"}, {{9, 1, -5}, "Far"}, {{16, 1, -5}, "Large"},
                {{6, 1, -5}, ""},      {{-4, 1, -5}, ""},   {{18.5f, 3, -5}, "Large"}};
    for (const auto& ray : rays) {
        const std::optional<Hit3D> hit = raycast({ray.from, {0, 0, 1}});
        EXPECT_EQ(hit ? hit->object().name() : "", ray.hits) << ray.from.x << " " << ray.from.y;
    }
}

TEST(Model, ACopysSkinFollowsItsOwnBones) {
    PictureGame game;
    game.show(R"(<object name="Hero" model="monkey" position="-4 -1.6"/>)");
    Object& copy = copyObject(find("Hero"), {0, -1.6f, 0});
    const MeshRenderer& body = copy.child("HeroBody_LP").get<MeshRenderer>();
    const float before = body.bounds().center().x;
    copy.child("ROOT").setX(4);
    EXPECT_NEAR(body.bounds().center().x - before, 4, 1e-3f);
    // The original stays at x = -4 and the copy has left x = 0, so the two do not share bones.
    EXPECT_EQ(game.colorsAt("-4 0, 0 0, 4 0"), "?.?");
}

}  // namespace
