/*
 * Keeps the list of known scenes, the queue of load and unload requests, and the record of loaded
 * scenes. The load and unload calls only queue a request; open() and close() change the record.
 * Loaded scenes are told apart by id, since one entry can be loaded more than once, and id 0
 * stands for no scene.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/markup.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr std::string_view kBuildList = "scenes/build_list.xml";
constexpr int kFirstExtraIndex = 100;

}  // namespace

Scenes::Scenes() {
    const XmlElement root = loadXml(kBuildList);
    Scope scope(kBuildList);
    Markup(root, scope).forEachChild([&](const Markup& scene) {
        std::string file = fmt::format("scenes/{}.xml", scene["file"]);
        if (!assetExists(file)) fail("there is no scene file \"{}\"", file);
        const int index = parseAs<int>(scene["index"]);
        const std::string name(scene["name"]);
        // Scenes are loaded by either, so each must be the only one.
        if (exists(index)) fail("a second scene has the build index {}", index);
        if (std::ranges::find(list_, name, &Entry::name) != list_.end()) fail("a second scene is named \"{}\"", name);
        list_.push_back({index, name, std::move(file)});
    });
    // Extra scenes are numbered in listing order, and one that the build list already names is
    // skipped without using up an index. The first new file, say demo.xml, gets index 100 and the
    // name "demo".
    int index = kFirstExtraIndex;
    for (const std::string& file : listAssets("scenes/extras")) {
        const std::string path = "scenes/extras/" + file;
        if (std::ranges::find(list_, path, &Entry::file) != list_.end()) continue;
        list_.push_back({index++, file.substr(0, file.rfind('.')), path});
    }
}

void Scenes::load(int index, LoadMode mode) {
    loadAsync(index, mode);
}

void Scenes::load(std::string_view name, LoadMode mode) {
    loadAsync(name, mode);
}

std::shared_ptr<const SceneLoad> Scenes::loadAsync(int index, LoadMode mode) {
    return request(mode == LoadMode::Single ? Request::Kind::Single : Request::Kind::Added, entry(index));
}

std::shared_ptr<const SceneLoad> Scenes::loadAsync(std::string_view name, LoadMode mode) {
    return request(mode == LoadMode::Single ? Request::Kind::Single : Request::Kind::Added, entry(name));
}

void Scenes::unload(int index) {
    // An entry with scene id 0 asks by listed scene, while unload(const LoadedScene&) passes an id
    // and no entry. The two forms therefore never count as the same request.
    requestUnload(&entry(index), 0);
}

void Scenes::unload(std::string_view name) {
    requestUnload(&entry(name), 0);
}

void Scenes::unload(const LoadedScene& scene) {
    requestUnload(nullptr, scene.id);
}

bool Scenes::exists(int index) const {
    return std::ranges::find(list_, index, &Entry::index) != list_.end();
}

const LoadedScene& Scenes::active() const {
    // Stands in when no scene is active, so that the returned reference has something to refer to.
    static const LoadedScene none;
    const auto found = std::ranges::find(loaded_, activeId_, &LoadedScene::id);
    return found == loaded_.end() ? none : *found;
}

LoadedScene Scenes::sceneOf(const Object& object) const {
    const auto found = std::ranges::find(loaded_, object.sceneId(), &LoadedScene::id);
    return found == loaded_.end() ? LoadedScene() : *found;
}

const Scenes::Entry& Scenes::entry(int index) const {
    const auto found = std::ranges::find(list_, index, &Entry::index);
    if (found == list_.end()) fail("no scene has the build index {}", index);
    return *found;
}

const Scenes::Entry& Scenes::entry(std::string_view name) const {
    const auto found = std::ranges::find(list_, name, &Entry::name);
    if (found == list_.end()) fail("there is no scene \"{}\"", name);
    return *found;
}

std::shared_ptr<SceneLoad> Scenes::request(Request::Kind kind, const Entry& entry) {
    // Requests point into `list_`, so its entries must stay in place once the constructor has
    // filled it.
    Request asked{kind, &entry, 0, std::make_shared<SceneLoad>()};
    renew(asked);
    return requests_.emplace_back(std::move(asked)).operation;
}

void Scenes::requestUnload(const Entry* entry, int sceneId) {
    Request asked{Request::Kind::Unload, entry, sceneId, nullptr};
    renew(asked);
    requests_.push_back(std::move(asked));
}

// A repeated request takes over the waiting one's operation and moves to the end of the queue:
// asking for A, B and A again leaves B, A. Both callers for A then watch the same SceneLoad.
void Scenes::renew(Request& asked) {
    const auto same = std::ranges::find_if(requests_, [&](const Request& waiting) {
        return waiting.kind == asked.kind && waiting.entry == asked.entry && waiting.sceneId == asked.sceneId;
    });
    if (same == requests_.end()) return;
    // Taken before the erase, which destroys the waiting request.
    asked.operation = same->operation;
    requests_.erase(same);
}

int Scenes::sceneForNewRoots() const {
    // While a scene is being built its roots belong to it, even if another scene is still the
    // active one.
    return buildingId_ ? buildingId_ : activeId_;
}

const LoadedScene& Scenes::open(int index, std::string_view name, bool single) {
    if (single) loaded_.clear();
    const LoadedScene& scene = loaded_.emplace_back(LoadedScene{nextId_++, index, std::string(name)});
    // An added scene leaves the active one as it is.
    if (single) activeId_ = scene.id;
    return scene;
}

void Scenes::close(int id) {
    std::erase_if(loaded_, [&](const LoadedScene& scene) { return scene.id == id; });
    // The scene opened earliest among the rest becomes active. With 3 and 4 loaded and 3 active,
    // close(3) makes 4 active, and closing that leaves 0.
    if (activeId_ == id) activeId_ = loaded_.empty() ? 0 : loaded_.front().id;
}

}  // namespace platform
