#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace platform {

class Object;

/// The keys of one property of one node.
struct ModelTrack {
    enum class Property { Position, Rotation, Scale };

    std::string path;  ///< Names from the model's root object down to the node, joined by "/".
    Property property = Property::Position;
    bool stepped = false;           ///< Holds each key until the next, instead of blending linearly.
    std::vector<float> times;       ///< Seconds, ascending; never empty.
    std::vector<glm::vec4> values;  ///< Local; one for each time. A rotation is x, y, z, w; the others leave w at 0.
};

struct ModelClip {
    /// A call that the game makes as the clip passes `time` seconds, written by the art scripts.
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;  ///< Seconds.
    std::vector<ModelTrack> tracks;
    std::vector<Event> events;  ///< By rising time.
};

struct ModelNode {
    std::string name;
    int parent = -1;  ///< An earlier node, or -1 for a child of the root object.
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool hidden = false;

    const Mesh* mesh = nullptr;
    std::vector<int> bones;  ///< The node of each of the mesh's joints.
    float outline = 1;
    bool lit = true;
};

/// The contents of a .glb file in the game's left-handed space.
struct Model {
    std::vector<ModelNode> nodes;
    std::vector<ModelClip> clips;
    std::deque<Mesh> meshes;
    std::deque<Texture> textures;

    /// assets/models/NAME.glb, read on first use and kept while anything holds a share in it or in one of its
    /// meshes. Throws an error that names the file if it is missing or malformed.
    static std::shared_ptr<const Model> named(std::string_view name);

    /// Lets go of the models that nothing holds any longer, such as those of a scene that was left, but for the most
    /// recently used of them that fit in `keptUnusedBytes`. The game does this once a new scene has been built, so
    /// that what both scenes show is read once.
    static void releaseUnused();

    /// Of models that no scene uses, kept so that going back and forth between a map and the levels does not read a
    /// hero again each time: a level of the fast hero's shows about 5 MiB of them, and his own takes 60 ms to read.
    static inline std::size_t keptUnusedBytes = 6 << 20;

    /// How many models are loaded, for the tests.
    static std::size_t loadedCount();

    /// Reads the bytes of a .glb file; `file` is for the error.
    static Model parse(std::string_view bytes, std::string_view file);

    /// Null if there is no such clip.
    const ModelClip* findClip(std::string_view name) const;

    /// A mesh of this model that keeps it loaded.
    static MeshRef share(const std::shared_ptr<const Model>& model, const Mesh* mesh);
};

/// Creates the model's nodes as descendants of `root`, with a `MeshRenderer` for each mesh.
void addModel(Object& root, std::string_view name);

}  // namespace platform
