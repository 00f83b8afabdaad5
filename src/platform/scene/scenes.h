#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Object;

/// What `Object::sceneId` gives for the objects that persist across loads.
inline constexpr int kPersistentScene = -1;

/// A scene that is loaded, alone or beside others.
struct LoadedScene {
    int id = 0;      ///< Unique in a run; 0 for none.
    int index = -1;  ///< The build index; -1 for a scene given as text.
    std::string name;
};

/// Whether a load replaces every loaded scene (but what persists) or adds its scene beside them.
enum class LoadMode { Single, Added };

/// A load that a routine can poll while the frames go on: `co_await until([&] { return loading->done(); });`.
class SceneLoad {
public:
    /// 0 while it waits, 1 once its objects are created, or once a later load of the same frame has replaced it.
    float progress() const { return done_ ? 1.0f : 0.0f; }
    bool done() const { return done_; }

private:
    friend class Game;

    bool done_ = false;
};

/// The build list (assets/scenes/build_list.xml, then the files of assets/scenes/extras) and the loaded scenes.
///
/// Loads and unloads take effect after the frame, in the order they were asked for. A single load makes every request
/// before it in that frame void, and a request that repeats one still waiting is the same request, so a load asked for
/// in every frame or step happens once.
class Scenes {
public:
    struct Entry {
        int index = -1;
        std::string name;
        std::string file;
    };

    Scenes();

    /// Throws for a scene that is not in the list.
    void load(int index, LoadMode mode = LoadMode::Single);
    void load(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const SceneLoad> loadAsync(int index, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const SceneLoad> loadAsync(std::string_view name, LoadMode mode = LoadMode::Single);

    /// Destroys the objects of a loaded scene, but what persists; the oldest other scene becomes the active one. By
    /// index or name it is the oldest scene loaded from that entry. A scene that is not loaded then, or is the only
    /// one, stays, with a warning.
    void unload(int index);
    void unload(std::string_view name);
    void unload(const LoadedScene& scene);

    bool exists(int index) const;

    /// The scene of the last single load, which new objects join; the oldest loaded one once that is unloaded. The
    /// references last until the next load or unload takes effect.
    const LoadedScene& active() const;
    const std::vector<LoadedScene>& loaded() const { return loaded_; }
    int currentIndex() const { return active().index; }
    const std::string& currentName() const { return active().name; }

    /// The loaded scene of an object's tree; none (id 0) for one that persists or was made before any scene.
    LoadedScene sceneOf(const Object& object) const;

    const std::vector<Entry>& list() const { return list_; }

private:
    friend class Game;
    friend class World;

    struct Request {
        enum class Kind { Single, Added, Unload } kind;
        const Entry* entry = nullptr;  ///< Null for an unload by id.
        int sceneId = 0;               ///< For an unload by id.
        std::shared_ptr<SceneLoad> operation;
    };

    const Entry& entry(int index) const;
    const Entry& entry(std::string_view name) const;
    std::shared_ptr<SceneLoad> request(Request::Kind kind, const Entry& entry);
    void requestUnload(const Entry* entry, int sceneId);

    /// A request that repeats one still waiting takes its operation and goes to the end, as the later one.
    void renew(Request& asked);

    /// The scene that is being built, else the active one.
    int sceneForNewRoots() const;

    /// Adds a scene to those loaded; with `single`, it is the only one and the active one.
    const LoadedScene& open(int index, std::string_view name, bool single);
    void close(int id);

    std::vector<Entry> list_;
    std::vector<LoadedScene> loaded_;
    int activeId_ = 0;
    int nextId_ = 1;
    int buildingId_ = 0;
    std::vector<Request> requests_;
};

Scenes& scenes();

}  // namespace platform
