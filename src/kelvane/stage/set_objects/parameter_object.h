#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// One value of a set object's parameter record: a number (counts and choices included), a flag, the ID of another
/// set object, a point or direction, or the name of an effect, sound or mode.
struct SetParameter {
    std::variant<float, bool, int, Vec3, std::string> value;
};

/// Reads the text as the type that the parameter already holds.
void parseValue(std::string_view text, SetParameter& parameter);

/// A kind of set object that carries its parameters and does nothing with them in play: a floor piece, a hazard, a
/// sound source, a camera setting. `fields` lists them in their declared order, separated by commas: `Name` is a
/// number, `?Name` a flag, `#Name` an ID, `@Name` a point and `$Name` a name; `=VALUE` gives one its initial value,
/// which is otherwise 0, false, the zero vector or empty. The parts are read one after the other, so a block that
/// several kinds share comes first and a later mention of one of its names only changes that initial value.
struct SetObjectKind {
    /// How a volume fits its box to its size fields when its scene is built.
    struct Box {
        enum class Fit { None, Size, Scale };
        Fit fit = Fit::None;  ///< `Size` sets the box collider's size, `Scale` the object's local scale.
        std::string_view width, height, depth;  ///< Field names; an empty depth makes a thin wall.
        bool trigger = false;                   ///< Makes the box collider a trigger too.
    };

    std::string_view name;
    std::array<std::string_view, 3> fields;
    Box box;
};

/// The parameter-only kinds, each registered under its name.
std::span<const SetObjectKind> parameterKinds();

/// The common part of the parameter-only kinds: a record typed and filled by the kind's table. Scenes set the values
/// by the parameter names; code reads them by name too, and a name the kind lacks throws.
class ParameterObject : public OriskelObject {
public:
    static constexpr size_t kMostParameters = 64;

    const SetObjectKind& kind() const { return *kind_; }

    float number(std::string_view name) const { return std::get<float>(parameter(name).value); }
    bool flag(std::string_view name) const { return std::get<bool>(parameter(name).value); }
    int id(std::string_view name) const { return std::get<int>(parameter(name).value); }
    Vec3 point(std::string_view name) const { return std::get<Vec3>(parameter(name).value); }
    const std::string& text(std::string_view name) const { return std::get<std::string>(parameter(name).value); }

    /// Declared by most kinds for the stage's set-up; nothing calls it.
    void SetupObject() {}

    static constexpr float kThinWall = 0.001f;  ///< The depth of a box that is a wall to cross.

    struct Field {
        std::string_view name;
        SetParameter initial;
    };
    /// A kind's fields as its table gives them; throws for a malformed table or one with too many fields.
    static std::span<const Field> fieldsOf(const SetObjectKind& kind);

protected:
    explicit ParameterObject(const SetObjectKind& kind);

    /// Declares the kind's fields for the scenes.
    template <class T>
    static void describeKind(Type<T>& type, const SetObjectKind& kind) {
        OriskelObject::describe(type);
        const std::span<const Field> fields = fieldsOf(kind);
        for (size_t i = 0; i < fields.size(); ++i) type.field(fields[i].name, kSlots[i]);
        type.operation("SetupObject", &ParameterObject::SetupObject);
    }

    void onEdit() override;

private:
    using Slot = SetParameter ParameterObject::*;
    static const std::array<Slot, kMostParameters> kSlots;

    const SetParameter& parameter(std::string_view name) const;

    const SetObjectKind* kind_;

    // The record: one member per field, as the scenes' field table needs.
    SetParameter p00, p01, p02, p03, p04, p05, p06, p07, p08, p09, p10, p11, p12, p13, p14, p15;
    SetParameter p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31;
    SetParameter p32, p33, p34, p35, p36, p37, p38, p39, p40, p41, p42, p43, p44, p45, p46, p47;
    SetParameter p48, p49, p50, p51, p52, p53, p54, p55, p56, p57, p58, p59, p60, p61, p62, p63;
};

/// The parameter-only kind at that place of `parameterKinds()`.
template <size_t index>
class ParameterKind final : public ParameterObject {
public:
    static void describe(Type<ParameterKind>& type) { describeKind(type, parameterKinds()[index]); }

    ParameterKind() : ParameterObject(parameterKinds()[index]) {}
};

/// Registers every parameter-only kind under its name.
void addParameterKinds(Registry& registry);

}  // namespace kelvane
