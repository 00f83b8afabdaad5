/*
 * Turns the text table of a set object kind into a typed list of fields and gives an object one
 * slot per field, looked up by name. A table passes through readKind and readField, fieldsOf keeps
 * the result for later calls, and the constructor copies the initial values into the slots in list
 * order. A lookup uses the position of the name in that list as the slot index, so field order and
 * slot order must agree.
 */
#include "kelvane/stage/set_objects/parameter_object.h"

#include <map>
#include <vector>

namespace kelvane {
namespace {

/// One entry of a kind's table: a sign for its type, its name, and its initial value after '='.
ParameterObject::Field readField(std::string_view entry, const SetObjectKind& kind) {
    // Without '=' the position is npos: the first substr then takes the whole entry, and the
    // second must be skipped, because npos + 1 wraps to 0 and would read the name as a value.
    const size_t equals = entry.find('=');
    std::string_view name = trim(entry.substr(0, equals));
    const std::string_view initial = equals == std::string_view::npos ? "" : trim(entry.substr(equals + 1));
    ParameterObject::Field field;
    // The type of each literal picks the variant's alternative, which later decides how text is
    // parsed and which getter works. "#Target=7" becomes an int field "Target" holding 7. The
    // blank stands in for an empty name, whose front() may not be read.
    switch (name.empty() ? ' ' : name.front()) {
        case '?':
            field.initial.value = false;
            break;
        case '#':
            field.initial.value = 0;
            break;
        case '@':
            field.initial.value = Vec3(0);
            break;
        case '$':
            field.initial.value = std::string();
            break;
        default:
            field.initial.value = 0.f;
            break;
    }
    // The name is not trimmed again after its sign is cut off, so the two must touch. A sign alone
    // leaves an empty name and throws below.
    if (!name.empty() && std::string_view("?#@$").find(name.front()) != std::string_view::npos) name.remove_prefix(1);
    if (name.empty()) throw Error(fmt::format("a field of the set object {} has no name", kind.name));
    // Still a view into the kind's text, which therefore has to outlive the cached fields.
    field.name = name;
    if (!initial.empty()) parseValue(initial, field.initial);
    return field;
}

std::vector<ParameterObject::Field> readKind(const SetObjectKind& kind) {
    std::vector<ParameterObject::Field> fields;
    for (const std::string_view part : kind.fields) {
        for (const std::string_view entry : splitList(part)) {
            ParameterObject::Field field = readField(entry, kind);
            auto same = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == field.name; });
            if (same == fields.end()) {
                fields.push_back(std::move(field));
            } else {
                // A repeated name keeps its first position but takes the new value with its type,
                // so the repeat needs its sign again. "Width=1,Height=2" followed by "Width=5"
                // gives Width 5 in slot 0 and Height 2 in slot 1.
                same->initial = std::move(field.initial);
            }
        }
    }
    // The constructor indexes kSlots by field position without a check of its own, so this limit
    // keeps it in range.
    if (fields.size() > ParameterObject::kMostParameters)
        throw Error(fmt::format("the set object {} has more than {} fields", kind.name, fields.size()));
    return fields;
}

}  // namespace

void parseValue(std::string_view text, SetParameter& parameter) {
    std::visit([text](auto& value) { platform::parseValue(text, value); }, parameter.value);
}

// Maps a field's position to its member. A change of kMostParameters needs matching members and
// entries here, since entries left out would be null member pointers.
const std::array<ParameterObject::Slot, ParameterObject::kMostParameters> ParameterObject::kSlots = {
    &ParameterObject::p00, &ParameterObject::p01, &ParameterObject::p02, &ParameterObject::p03, &ParameterObject::p04,
    &ParameterObject::p05, &ParameterObject::p06, &ParameterObject::p07, &ParameterObject::p08, &ParameterObject::p09,
    &ParameterObject::p10, &ParameterObject::p11, &ParameterObject::p12, &ParameterObject::p13, &ParameterObject::p14,
    &ParameterObject::p15, &ParameterObject::p16, &ParameterObject::p17, &ParameterObject::p18, &ParameterObject::p19,
    &ParameterObject::p20, &ParameterObject::p21, &ParameterObject::p22, &ParameterObject::p23, &ParameterObject::p24,
    &ParameterObject::p25, &ParameterObject::p26, &ParameterObject::p27, &ParameterObject::p28, &ParameterObject::p29,
    &ParameterObject::p30, &ParameterObject::p31, &ParameterObject::p32, &ParameterObject::p33, &ParameterObject::p34,
    &ParameterObject::p35, &ParameterObject::p36, &ParameterObject::p37, &ParameterObject::p38, &ParameterObject::p39,
    &ParameterObject::p40, &ParameterObject::p41, &ParameterObject::p42, &ParameterObject::p43, &ParameterObject::p44,
    &ParameterObject::p45, &ParameterObject::p46, &ParameterObject::p47, &ParameterObject::p48, &ParameterObject::p49,
    &ParameterObject::p50, &ParameterObject::p51, &ParameterObject::p52, &ParameterObject::p53, &ParameterObject::p54,
    &ParameterObject::p55, &ParameterObject::p56, &ParameterObject::p57, &ParameterObject::p58, &ParameterObject::p59,
    &ParameterObject::p60, &ParameterObject::p61, &ParameterObject::p62, &ParameterObject::p63,
};

std::span<const ParameterObject::Field> ParameterObject::fieldsOf(const SetObjectKind& kind) {
    // Keyed by the kind's address, so a kind must stay where it is. Map nodes do not move on
    // insertion, which keeps spans handed out earlier valid. If readKind throws, nothing is
    // stored.
    static std::map<const SetObjectKind*, std::vector<Field>> read;
    auto found = read.find(&kind);
    if (found == read.end()) found = read.emplace(&kind, readKind(kind)).first;
    return found->second;
}

ParameterObject::ParameterObject(const SetObjectKind& kind) : kind_(&kind) {
    const std::span<const Field> fields = fieldsOf(kind);
    // Slots past the last field keep the variant's default, the float 0.
    for (size_t i = 0; i < fields.size(); ++i) this->*kSlots[i] = fields[i].initial;
}

void ParameterObject::onEdit() {
    const SetObjectKind::Box& box = kind_->box;
    if (box.fit == SetObjectKind::Box::Fit::None) return;
    // The named box fields must exist and be plain numbers, as number() throws for a missing name
    // or another type.
    const Vec3 size(number(box.width), number(box.height), box.depth.empty() ? kThinWall : number(box.depth));
    if (box.fit == SetObjectKind::Box::Fit::Size) {
        sizeBox(size);
        if (box.trigger) boxCollider().setTrigger(true);
    } else {
        scaleBox(size, box.trigger);
    }
}

const SetParameter& ParameterObject::parameter(std::string_view name) const {
    const std::span<const Field> fields = fieldsOf(*kind_);
    for (size_t i = 0; i < fields.size(); ++i) {
        // Refers to the object's current value, not to the initial one in the table.
        if (fields[i].name == name) return this->*kSlots[i];
    }
    throw Error(fmt::format("the set object {} has no parameter {}", kind_->name, name));
}

}  // namespace kelvane
