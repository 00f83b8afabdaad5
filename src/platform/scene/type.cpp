/*
 * Looks up what a component class declares and turns types and arguments into text. Declarations
 * are searched from the back, because a class that calls its base's describe first adds its own
 * entries after it. The registry holds only pointers, so a TypeInfo must stay in place while
 * registered, as the static ones of typeOf do.
 */
#include "platform/scene/type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

/// The last entry of that name, so that a class can replace what its base declares.
template <class Entry>
const Entry* findByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const TypeInfo::Field* TypeInfo::findField(std::string_view fieldName) const {
    return findByName(fields, fieldName);
}

const TypeInfo::Operation* TypeInfo::findOperation(std::string_view operationName) const {
    return findByName(operations, operationName);
}

std::string className(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; it gives null on failure, and the raw
    // name then serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = readable ? readable.get() : type.name();
    if (name.ends_with('*')) name.remove_suffix(1);
    // Searches only ahead of the template arguments: "a::Pool<b::Item>" becomes "Pool<b::Item>",
    // not "Item>".
    const size_t scope = name.substr(0, name.find('<')).rfind("::");
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

std::string argumentText(const Argument& argument) {
    return std::visit(
        []<class Value>(const Value& value) -> std::string {
            if constexpr (std::is_same_v<Value, std::monostate>) {
                fail("the operation needs an argument");
            } else {
                return fmt::format("{}", value);
            }
        },
        argument);
}

const TypeInfo* Registry::find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

void Registry::add(std::string_view name, const TypeInfo& type) {
    // A name already taken keeps its first class, and the second registration throws.
    if (!types_.emplace(name, &type).second) fail("two classes are registered as \"{}\"", name);
}

}  // namespace platform
