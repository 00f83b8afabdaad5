/*
 * Reads the layer matrix from text and puts a component's rules in force when it is enabled;
 * disabling it brings back the defaults, not the rules before it.
 */
#include "platform/physics2d/settings2d.h"

#include "platform/physics2d/world2d.h"

namespace platform {

void parseValue(std::string_view text, LayerMatrix& matrix) {
    matrix = {};
    for (const std::string_view rule : splitList(text, ';')) {
        const std::vector<std::string_view> halves = splitList(rule, ':');
        if (halves.size() != 2) fail("\"{}\" is not a layer, a colon and the layers it meets", rule);
        // Stored inverted: "Ghost: Ground" shuns all but Ground. A second rule for a layer
        // replaces its first.
        matrix.shunned[Layer(halves[0]).number()].bits = ~parseAs<LayerMask>(halves[1]).bits;
    }
}

void Physics2DSettings::describe(Type<Physics2DSettings>& type) {
    type.field("gravity", &Physics2DSettings::gravity);
    type.field("layers", &Physics2DSettings::layers);
}

void Physics2DSettings::onEnable() {
    service<World2D>().setRules(*this);
}

void Physics2DSettings::onDisable() {
    service<World2D>().setRules({});
}

Vec2 gravity2D() {
    return service<World2D>().rules().gravity;
}

}  // namespace platform
