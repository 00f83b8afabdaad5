#pragma once

#include <array>

#include "platform/scene/type.h"

namespace platform {

/// Which layers have contacts with which. Two layers meet unless a rule for either leaves the other out.
struct LayerMatrix {
    std::array<LayerMask, Layer::kCount> shunned{};

    bool meet(Layer a, Layer b) const { return !shunned[a.number()].contains(b) && !shunned[b.number()].contains(a); }
};

/// Rules separated by ";", each a layer, ":" and the mask of those it meets: "Enemy: Ground, Hero; Ghost: Ground".
void parseValue(std::string_view text, LayerMatrix& matrix);

struct Rules2D {
    Vec2 gravity{0, -9.81f};  ///< Units a second squared.
    LayerMatrix layers;
};

/// The scene's 2D gravity and layer matrix, in force while this component is enabled.
class Physics2DSettings : public Component, public Rules2D {
public:
    static void describe(Type<Physics2DSettings>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

/// The 2D gravity in force.
Vec2 gravity2D();

}  // namespace platform
