/*
 * Keeps a cache of loaded models and builds scene objects from them. `addModel`, `Mesh::named` and
 * the `MeshRef` parser go through `Model::named`, which reads a file only when the cache lacks it.
 * `share` gives out pointers to a single mesh that count as owners of the whole model.
 * `releaseUnused` relies on that: a count of one means that only the cache still holds the model.
 */
#include "platform/render/model.h"

#include <algorithm>

#include "platform/core/assets.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

struct LoadedModel {
    std::shared_ptr<const Model> model;
    std::size_t bytes = 0;
    unsigned lastUsed = 0;  ///< The count of `releaseUnused` calls when something last held it.
};

/// Never destroyed: a model's textures may not outlive the graphics device, which is gone by the time statics are.
std::map<std::string, LoadedModel, std::less<>>& loadedModels() {
    static auto* models = new std::map<std::string, LoadedModel, std::less<>>;
    return *models;
}

/// What the model holds of memory, near enough: its vertices, triangles and keys.
std::size_t bytesOf(const Model& model) {
    std::size_t bytes = 0;
    for (const Mesh& mesh : model.meshes) {
        bytes += mesh.vertices.size() * sizeof(Mesh::Vertex);
        for (const Mesh::Part& part : mesh.parts) bytes += part.indices.size() * sizeof(std::uint32_t);
    }
    for (const ModelClip& clip : model.clips) {
        for (const ModelTrack& track : clip.tracks) {
            bytes += track.times.size() * sizeof(float) + track.values.size() * sizeof(glm::vec4);
        }
    }
    return bytes;
}

}  // namespace

std::shared_ptr<const Model> Model::named(std::string_view name) {
    auto& models = loadedModels();
    if (const auto known = models.find(name); known != models.end()) return known->second.model;
    const std::string file = fmt::format("models/{}.glb", name);
    // If reading or parsing throws, nothing has been put in the map and the next call tries again.
    // Moving the parsed model leaves the meshes in their deque where they are, so pointers to them
    // still hold.
    auto model = std::make_shared<const Model>(parse(readAsset(file), file));
    const std::size_t bytes = bytesOf(*model);
    return models.emplace(name, LoadedModel{std::move(model), bytes}).first->second.model;
}

void Model::releaseUnused() {
    static unsigned calls = 0;
    ++calls;
    std::vector<LoadedModel*> unused;
    for (auto& [name, loaded] : loadedModels()) {
        if (loaded.model.use_count() > 1) {
            loaded.lastUsed = calls;
        } else {
            // Map entries do not move, so these pointers last until the `erase_if` below.
            unused.push_back(&loaded);
        }
    }
    // The most recently used are kept as long as they fit.
    std::ranges::stable_sort(unused, std::greater(), &LoadedModel::lastUsed);
    std::size_t kept = 0;
    for (LoadedModel* loaded : unused) {
        // A model that does not fit still counts, so everything older goes too, even if small:
        // with room for 6 MiB, unused models of 4, 3 and 1 MiB add up to 4, 7 and 8, and only the
        // first stays.
        kept += loaded->bytes;
        if (kept > keptUnusedBytes) loaded->model.reset();
    }
    std::erase_if(loadedModels(), [](const auto& entry) { return !entry.second.model; });
}

std::size_t Model::loadedCount() {
    return loadedModels().size();
}

MeshRef Model::share(const std::shared_ptr<const Model>& model, const Mesh* mesh) {
    return MeshRef(std::shared_ptr<const Mesh>(model, mesh));
}

const ModelClip* Model::findClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &ModelClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

// The last slash parts the model from the node: "heroes/fox/Body" is node "Body" of
// models/heroes/fox.glb. With no slash `rfind` gives npos, and npos + 1 wraps to 0, so "crate" is
// node "crate" of models/crate.glb.
MeshRef Mesh::named(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::shared_ptr<const Model> model = Model::named(path.substr(0, slash));
    for (const ModelNode& node : model->nodes) {
        if (node.mesh && node.name == path.substr(slash + 1)) return Model::share(model, node.mesh);
    }
    fail("there is no mesh \"{}\"", path);
}

void parseValue(std::string_view text, MeshRef& mesh) {
    mesh = text.empty() ? MeshRef() : Mesh::named(text);
}

void addModel(Object& root, std::string_view name) {
    const std::shared_ptr<const Model> shared = Model::named(name);
    const Model& model = *shared;
    std::vector<Object*> objects;
    for (const ModelNode& node : model.nodes) {
        Object& object = createObject(node.name, node.parent < 0 ? &root : objects[node.parent]);
        object.setLayer(root.layer());
        object.setLocalPosition(node.position);
        object.setLocalRotation(node.rotation);
        object.setLocalScale(node.scale);
        object.setActive(!node.hidden);
        objects.push_back(&object);
    }
    // Bones need not come before the mesh that uses them, so they are looked up only once every
    // object exists.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const ModelNode& node = model.nodes[index];
        if (!node.mesh) continue;
        MeshRenderer& renderer = objects[index]->add<MeshRenderer>();
        renderer.mesh = Model::share(shared, node.mesh);
        renderer.outline = node.outline;
        renderer.lit = node.lit;
        for (const int bone : node.bones) renderer.bones.emplace_back(objects[bone]);
    }
}

}  // namespace platform
