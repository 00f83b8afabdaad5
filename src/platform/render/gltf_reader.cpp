/*
 * Turns the bytes of a binary glTF file into a `Model`. `Model::parse` lets tinygltf take the file
 * apart, and a `GltfReader` then copies out textures, nodes, meshes and clips. That order matters,
 * since meshes look up textures and nodes, and clips look up node paths. Accessor data passes
 * through `readVectors` as floats, and what has a handedness is mirrored in x as it is copied.
 * Problems are thrown where they are found, and `parse` puts the file's name in front.
 */
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/error.h"
#include "platform/render/model.h"

namespace platform {
namespace {

void require(bool condition, const char* problem) {
    if (!condition) throw Error(problem);
}

// tinygltf stores -1 for a reference that the file leaves out, so a missing reference is refused
// here along with one past the end. `std::ssize` keeps the comparison signed.
template <class T>
const T& item(const std::vector<T>& list, int index) {
    require(index >= 0 && index < std::ssize(list), "a reference leads nowhere");
    return list[index];
}

// glTF is right-handed: everything is mirrored in x on the way in. A mirrored model seen through a mirrored projection
// looks as it did, so its triangles keep their winding.
constexpr glm::vec4 kMirrorPoint{-1, 1, 1, 1};
// In the file's order x, y, z, w. Mirroring in x turns rotations about y and z the other way
// round, while one about x stays as it is.
constexpr glm::vec4 kMirrorRotation{1, -1, -1, 1};

// Mirrors on both sides, as the matrix must take mirrored points to mirrored points. Entries that
// mix x with another axis change sign: a shift of 2 along x becomes -2, while a scale along x is
// kept.
Mat4 mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// Numbers that the file leaves out keep the fallback's: a translation of three numbers leaves w
// alone, and an empty list gives the whole fallback.
glm::vec4 toVec4(const std::vector<double>& numbers, glm::vec4 fallback) {
    for (int i = 0; i < std::min<int>(4, numbers.size()); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class T>
float readNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied rather than cast, as the bytes need not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Maps the whole range of an unsigned type to 0 to 1: a byte of 255 gives 1, and one of 51
    // gives 0.2.
    return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

// Serves for one `read`, which moves the model out at its end. The file is only referred to, so it
// must outlive the reader.
class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& file) : file_(file), nodeIndex_(file.nodes.size(), -1) {}

    Model read() {
        for (const tinygltf::Image& image : file_.images) readImage(image);
        // Without a default scene the index is -1, and the first scene is taken. Only nodes
        // reached from its roots enter the model.
        for (int root : item(file_.scenes, std::max(file_.defaultScene, 0)).nodes) readNode(root, -1);
        // Meshes wait until all nodes are placed, because a skin may name any of them and the list
        // must not grow while `readMesh` holds a reference into it. A mesh used by two nodes is
        // read once for each.
        for (std::size_t source = 0; source < nodeIndex_.size(); ++source) {
            if (nodeIndex_[source] >= 0 && file_.nodes[source].mesh >= 0) {
                readMesh(file_.nodes[source], model_.nodes[nodeIndex_[source]]);
            }
        }
        // Every mesh gets the height of the whole model, known only after the last one is read.
        for (Mesh& mesh : model_.meshes) mesh.modelHeight = top_ - bottom_;
        for (const tinygltf::Animation& animation : file_.animations) readClip(animation);
        return std::move(model_);
    }

private:
    /// An accessor's elements as floats, padded to a whole number of vectors each.
    std::vector<glm::vec4> readVectors(int index) const {
        const tinygltf::Accessor& accessor = item(file_.accessors, index);
        require(!accessor.sparse.isSparse, "sparse data is not supported");
        const tinygltf::BufferView& view = item(file_.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = item(file_.buffers, view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // Has to come before the bounds check, where a count of 0 would wrap round in
        // `accessor.count - 1`.
        require(components > 0 && width > 0 && stride > 0 && accessor.count > 0, "an accessor is malformed");
        // Each term is held to the buffer's size first, so that a huge offset cannot wrap the sum
        // round to a small one. The last element needs only its own bytes, not a full stride:
        // three elements of 12 bytes, 32 apart, end at 2 * 32 + 12 = 76 past the offsets.
        require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= data.size() &&
                    view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + components * width <=
                        data.size(),
                "data runs past the end of its buffer");

        // Rounds up: 3 components take one vector with w left at 0, and the 16 of a 4x4 matrix
        // take four, one for each column.
        const std::size_t vectorsEach = (components + 3) / 4;
        std::vector<glm::vec4> vectors(accessor.count * vectorsEach, glm::vec4(0));
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const unsigned char* bytes = &data[view.byteOffset + accessor.byteOffset + element * stride];
            for (int i = 0; i < components; ++i) {
                vectors[element * vectorsEach + i / 4][i % 4] = readComponent(accessor, bytes + i * width);
            }
        }
        return vectors;
    }

    static float readComponent(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return readNumber<std::uint8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return readNumber<std::uint16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return readNumber<std::uint32_t>(bytes, false);
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                const float number = readNumber<float>(bytes, false);
                require(std::isfinite(number), "a number is not finite");
                return number;
            }
            // Signed integers end up here too.
            default:
                throw Error("a number type is not supported");
        }
    }

    void readImage(const tinygltf::Image& image) {
        require(image.component == 4 && image.bits == 8 && !image.image.empty(), "a texture is not 8-bit colour");
        Pixels pixels{image.width, image.height, std::vector<std::uint32_t>(image.image.size() / 4)};
        std::memcpy(pixels.texels.data(), image.image.data(), pixels.texels.size() * 4);
        // Sets the top byte, which is alpha in this layout, and keeps the colour: 0x40102030
        // becomes 0xff102030.
        for (std::uint32_t& texel : pixels.texels) texel |= 0xff000000u;  // Meshes are solid.
        // One texture for each image, in the file's order, so that an image's index serves as its
        // texture's. The function holds its own copy of the pixels, as the file's are gone after
        // `parse`.
        model_.textures.emplace_back([pixels] { return pixels; }, Texture::Wrap::Repeat);
    }

    void readNode(int source, int parent) {
        const tinygltf::Node& from = item(file_.nodes, source);
        // Also stops a cycle among the children, which would otherwise recurse without end.
        require(nodeIndex_[source] < 0, "a node has two parents");
        require(from.matrix.empty(), "a node has a matrix instead of a position, rotation and scale");
        const glm::vec4 rotation = toVec4(from.rotation, {0, 0, 0, 1}) * kMirrorRotation;
        // Reads a custom property given as a number or as true or false, so that both 0 and false
        // turn `lit` off.
        const auto extra = [&](const char* name, double fallback) {
            if (!from.extras.Has(name)) return fallback;
            const tinygltf::Value& value = from.extras.Get(name);
            return value.IsBool() ? static_cast<double>(value.Get<bool>()) : value.GetNumberAsDouble();
        };
        // Entered before the children are read, as they take it as their parent. A parent thus
        // comes before its children in `model_.nodes`, and `paths_` grows in step with it.
        nodeIndex_[source] = static_cast<int>(model_.nodes.size());
        paths_.push_back(parent < 0 ? from.name : paths_[parent] + "/" + from.name);
        model_.nodes.push_back({.name = from.name,
                                .parent = parent,
                                .position = toVec4(from.translation, glm::vec4(0)) * kMirrorPoint,
                                .rotation = {rotation.w, rotation.x, rotation.y, rotation.z},
                                .scale = toVec4(from.scale, glm::vec4(1)),
                                .hidden = extra("hidden", 0) != 0,
                                .outline = static_cast<float>(extra("outline", 1)),
                                .lit = extra("lit", 1) != 0});
        for (int child : from.children) readNode(child, nodeIndex_[source]);
    }

    int nodeFor(int source) const {
        require(item(nodeIndex_, source) >= 0, "a node is used but is not in the scene");
        return nodeIndex_[source];
    }

    void readMesh(const tinygltf::Node& from, ModelNode& node) {
        // The node keeps this address, so the list of meshes must not move its elements as it
        // grows.
        Mesh& mesh = model_.meshes.emplace_back();
        node.mesh = &mesh;
        if (from.skin >= 0) {
            readSkin(item(file_.skins, from.skin), mesh, node);
        } else {
            // A mesh without a skin gets a single joint, the one that the fallbacks in `readPart`
            // give full weight to.
            mesh.joints.emplace_back();
        }
        for (const tinygltf::Primitive& primitive : item(file_.meshes, from.mesh).primitives) {
            readPart(primitive, from.skin >= 0, mesh);
        }
        // Meshes stay loaded for the rest of the run.
        mesh.vertices.shrink_to_fit();
        // Comes after the last part, once all vertices and indices are in.
        mesh.finish();
        if (!node.hidden) mesh.gatherClusters();
    }

    void readSkin(const tinygltf::Skin& skin, Mesh& mesh, ModelNode& node) const {
        const std::vector<glm::vec4> columns = readVectors(skin.inverseBindMatrices);
        // A matrix arrives as four columns, so 3 joints need 12. A skin that leaves its matrices
        // out is refused already by `readVectors`.
        require(columns.size() == skin.joints.size() * 4, "a skin lacks a matrix for each joint");
        for (const glm::vec4* column = columns.data(); int joint : skin.joints) {
            node.bones.push_back(nodeFor(joint));
            // Joints and bones are added together, so the same index names a bone's node and its
            // matrix.
            mesh.joints.push_back({mirrored({column[0], column[1], column[2], column[3]})});
            column += 4;
        }
    }

    void readPart(const tinygltf::Primitive& primitive, bool skinned, Mesh& mesh) {
        require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const std::vector<glm::vec4> positions = readVectors(primitive.attributes.at("POSITION"));
        // Gives one value for each position, so that the loop below can index all attributes
        // alike. The fallback stands in for an attribute that is absent or, for joints and weights
        // of an unskinned mesh, not wanted.
        const auto attribute = [&](const char* name, glm::vec4 fallback, bool wanted = true) {
            const auto found = primitive.attributes.find(name);
            if (!wanted || found == primitive.attributes.end()) return std::vector(positions.size(), fallback);
            std::vector<glm::vec4> values = readVectors(found->second);
            require(values.size() == positions.size(), "a mesh's attributes differ in length");
            return values;
        };
        const auto normals = attribute("NORMAL", {0, 1, 0, 0});
        const auto uvs = attribute("TEXCOORD_0", glm::vec4(0));
        const auto colors = attribute("COLOR_0", glm::vec4(1));
        const auto joints = attribute("JOINTS_0", glm::vec4(0), skinned);
        const auto weights = attribute("WEIGHTS_0", {1, 0, 0, 0}, skinned);

        Mesh::Part& part = mesh.parts.emplace_back();
        part.firstVertex = mesh.vertices.size();
        part.vertexCount = positions.size();
        const glm::vec4 baseColor = readMaterial(primitive.material, part);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const glm::u16vec4 joint = glm::clamp(joints[i], 0.0f, 65535.0f);
            // The weights are divided by their sum, so 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0; the
            // lower limit keeps weights of all zeros from dividing by zero. Colours are multiplied
            // while linear and only then converted.
            mesh.vertices.push_back({.position = positions[i] * kMirrorPoint,
                                     .normal = normals[i] * kMirrorPoint,
                                     .uv = uvs[i],
                                     .color = glm::convertLinearToSRGB(Vec3(colors[i] * baseColor)),
                                     .joints = {joint.x, joint.y, joint.z, joint.w},
                                     .weights = weights[i] / std::max(glm::dot(weights[i], glm::vec4(1)), 1e-5f)});
            // Heights are the mesh's own, before any node moves it. Both limits start at 0, so
            // vertices from 0.2 to 1.8 make a height of 1.8.
            top_ = std::max(top_, positions[i].y);
            bottom_ = std::min(bottom_, positions[i].y);
        }
        // Indices count from the part's own first vertex, so a part of 24 vertices allows 0 to 23
        // wherever it starts in the mesh. A part without indices is refused.
        const std::vector<glm::vec4> indices = readVectors(primitive.indices);
        part.indices.reserve(indices.size());
        for (const glm::vec4& index : indices) {
            require(index.x >= 0 && index.x < static_cast<float>(part.vertexCount),
                    "a triangle names a missing vertex");
            part.indices.push_back(static_cast<std::uint32_t>(index.x));
        }
        require(part.indices.size() % 3 == 0, "a triangle is incomplete");
    }

    /// Gives the part its texture and returns its colour, linear.
    glm::vec4 readMaterial(int index, Mesh::Part& part) {
        if (index < 0) return glm::vec4(1);
        const tinygltf::PbrMetallicRoughness& material = item(file_.materials, index).pbrMetallicRoughness;
        if (material.baseColorTexture.index >= 0) {
            // Points into the model's textures, which are complete before the first mesh is read.
            // `at` throws for a texture that names no image.
            part.texture = &model_.textures.at(item(file_.textures, material.baseColorTexture.index).source);
        }
        return toVec4(material.baseColorFactor, glm::vec4(1));
    }

    void readClip(const tinygltf::Animation& animation) {
        using enum ModelTrack::Property;
        // Keys are mirrored just as `readNode` mirrors a node's own position and rotation, so that
        // the two agree. Scales have no handedness and stay.
        static const std::map<std::string, std::pair<ModelTrack::Property, glm::vec4>> kProperties{
            {"translation", {Position, kMirrorPoint}},
            {"rotation", {Rotation, kMirrorRotation}},
            {"scale", {Scale, glm::vec4(1)}}};
        ModelClip& clip = model_.clips.emplace_back(animation.name);
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            require(kProperties.contains(channel.target_path), "only positions, rotations and scales can be animated");
            const auto& [property, mirror] = kProperties.at(channel.target_path);
            const tinygltf::AnimationSampler& sampler = item(animation.samplers, channel.sampler);
            // Cubic keys hold two tangents beside each value, which the one value for each time
            // below has no room for.
            require(sampler.interpolation != "CUBICSPLINE", "a clip is not sampled linearly");
            // A track names its node by the path from the root, such as "Body/Arm", not by index.
            ModelTrack track{paths_[nodeFor(channel.target_node)], property, sampler.interpolation == "STEP"};
            for (const glm::vec4& time : readVectors(sampler.input)) track.times.push_back(time.x);
            track.values = readVectors(sampler.output);
            for (glm::vec4& value : track.values) value *= mirror;
            require(track.values.size() == track.times.size() && std::ranges::is_sorted(track.times),
                    "a clip's keys are malformed");
            // The last key is the latest, as the times are sorted, and there is at least one
            // because `readVectors` refuses an empty accessor.
            clip.length = std::max(clip.length, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
        if (animation.extras.Has("events")) {
            const tinygltf::Value& events = animation.extras.Get("events");
            require(events.IsArray(), "a clip's events are not a list");
            for (size_t i = 0; i < events.ArrayLen(); ++i) {
                const tinygltf::Value& event = events.Get(static_cast<int>(i));
                require(event.IsObject() && event.Get("time").IsNumber() && event.Get("name").IsString() &&
                            !event.Get("name").Get<std::string>().empty(),
                        "a clip's event has no time or no name");
                const float time = static_cast<float>(event.Get("time").GetNumberAsDouble());
                // Tested after the conversion to float, which can turn a large finite double into
                // infinity.
                require(std::isfinite(time) && time >= 0, "a clip's event has no time or no name");
                clip.events.push_back({time, event.Get("name").Get<std::string>()});
            }
            // Stable, so that events at the same time keep the file's order.
            std::ranges::stable_sort(clip.events, {}, &ModelClip::Event::time);
        }
    }

    const tinygltf::Model& file_;
    Model model_;
    std::vector<int> nodeIndex_;      ///< By the file's numbering; -1 for a node outside the scene.
    std::vector<std::string> paths_;  ///< By our numbering.
    float top_ = 0;
    float bottom_ = 0;
};

}  // namespace

Model Model::parse(std::string_view bytes, std::string_view file) {
    // Errors from the reader, from tinygltf's result and from the standard library all leave
    // through the one handler, which adds the file's name.
    try {
        tinygltf::TinyGLTF loader;
        // A model is one file: it may not point at others.
        loader.SetFsCallbacks({});
        tinygltf::Model contents;
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromMemory(&contents, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
            // Keeps the first line only; without a line break `find` gives `npos`, and the whole
            // text is taken.
            throw Error(error.substr(0, error.find('\n')));
        }
        return GltfReader(contents).read();
    } catch (const std::exception& problem) {
        fail("{}: {}", file, problem.what());
    }
}

}  // namespace platform
