#include "platform/render/model.h"

#include "platform/core/assets.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace platform {

const Model& Model::named(std::string_view name) {
    static std::map<std::string, Model, std::less<>> models;
    if (const auto known = models.find(name); known != models.end()) return known->second;
    const std::string file = fmt::format("models/{}.glb", name);
    return models.emplace(name, parse(readAsset(file), file)).first->second;
}

const ModelClip* Model::findClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &ModelClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

const Mesh& Mesh::named(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    for (const ModelNode& node : Model::named(path.substr(0, slash)).nodes) {
        if (node.mesh && node.name == path.substr(slash + 1)) return *node.mesh;
    }
    fail("there is no mesh \"{}\"", path);
}

void parseValue(std::string_view text, const Mesh*& mesh) {
    mesh = text.empty() ? nullptr : &Mesh::named(text);
}

void addModel(Object& root, std::string_view name) {
    const Model& model = Model::named(name);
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
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const ModelNode& node = model.nodes[index];
        if (!node.mesh) continue;
        MeshRenderer& renderer = objects[index]->add<MeshRenderer>();
        renderer.mesh = node.mesh;
        renderer.outline = node.outline;
        renderer.lit = node.lit;
        for (const int bone : node.bones) renderer.bones.emplace_back(objects[bone]);
    }
}

}  // namespace platform
