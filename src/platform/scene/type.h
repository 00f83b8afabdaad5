#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/error.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/fields.h"

namespace platform {

/// What scenes and messages know of a component class.
struct TypeInfo {
    struct Field {
        std::string_view name;
        std::function<void(Component&, std::string_view text)> parse;
        std::function<void(Component& to, const Component& from, const CopyMap&)> copy;
    };

    struct Operation {
        std::string_view name;
        std::function<void(Component&, const Argument&)> call;
    };

    /// The place of the platform's own components, ahead of every behaviour.
    static constexpr int kPlatformOrder = -1000;

    // Places for the roles that others rely on when they are created and in every round of a frame. A class without
    // a place has 0, which suits whatever looks up the hero or the managers when it is created.
    static constexpr int kGameManagerOrder = -300;  ///< Holds the game's state, which the others read.
    static constexpr int kStageOrder = -200;        ///< Places the hero, or a copy of it, before anyone looks for it.
    static constexpr int kCameraOrder = 1000;       ///< Follows what everything else has moved in the frame.

    std::string name;
    int order = 0;
    std::unique_ptr<Component> (*make)() = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;

    const Field* findField(std::string_view fieldName) const;
    const Operation* findOperation(std::string_view operationName) const;
};

/// The class's name without its namespaces.
std::string className(const std::type_info& type);

/// Throws when there is no argument.
std::string argumentText(const Argument& argument);

/// The table in which a class declares, once, its scene fields and named operations:
///
///     static void describe(Type<Barrel>& type) {
///         Prop::describe(type);  // What a base class declares.
///         type.field("smoke", &Barrel::smoke);
///         type.operation("Restore", &Barrel::Restore);
///     }
///
/// A copy of an object carries the declared fields and nothing else. Names must be string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    template <class Value, class Owner>
    void field(std::string_view name, Value Owner::*member) {
        addField(name, member, [member](Component& component, std::string_view text) {
            parseField(text, static_cast<T&>(component).*member, component.object());
        });
    }

    /// An enumeration whose values count from 0, written as one of `names`.
    template <class Enum, class Owner>
    void field(std::string_view name, Enum Owner::*member, std::vector<std::string_view> names) {
        addField(name, member, [member, names](Component& component, std::string_view text) {
            static_cast<T&>(component).*member = static_cast<Enum>(parseChoice(text, names));
        });
    }

    /// A method with no parameter or one. One that returns a `Routine` is started under the operation's name.
    template <class Result, class Owner, class... Parameter>
    void operation(std::string_view name, Result (Owner::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        info_.operations.push_back({name, [=](Component& component, [[maybe_unused]] const Argument& argument) {
                                        T& self = static_cast<T&>(component);
                                        if constexpr (std::is_same_v<Result, Routine>) {
                                            self.startRoutine(name, (self.*method)(convert<Parameter>(argument)...));
                                        } else {
                                            (self.*method)(convert<Parameter>(argument)...);
                                        }
                                    }});
    }

    /// A class-wide function with no parameter or one, found and called through any component of the class.
    template <class Result, class... Parameter>
    void operation(std::string_view name, Result (*function)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        info_.operations.push_back({name, [=](Component& component, [[maybe_unused]] const Argument& argument) {
                                        if constexpr (std::is_same_v<Result, Routine>) {
                                            static_cast<T&>(component).startRoutine(
                                                name, function(convert<Parameter>(argument)...));
                                        } else {
                                            function(convert<Parameter>(argument)...);
                                        }
                                    }});
    }

    /// The class's place in every round of callbacks, creation included: lower runs earlier, and the default is 0.
    void order(int place) { info_.order = place; }

    /// Lets a base class's `describe` fill this table, also for a class that has none of its own.
    template <class Base>
    requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>) operator Type<Base>&() {
        auto view = std::make_shared<Type<Base>>(info_);
        baseViews_.push_back(view);
        return *view;
    }

private:
    template <class Parameter>
    static auto convert(const Argument& argument) {
        if constexpr (std::is_convertible_v<std::string, Parameter>) {
            return argumentText(argument);
        } else {
            return parseAs<std::remove_cvref_t<Parameter>>(argumentText(argument));
        }
    }

    template <class Member, class Parse>
    void addField(std::string_view name, Member member, Parse parse) {
        info_.fields.push_back({name, parse, [member](Component& to, const Component& from, const CopyMap& copies) {
                                    remapField(static_cast<T&>(to).*member = static_cast<const T&>(from).*member,
                                               copies);
                                }});
    }

    TypeInfo& info_;
    std::vector<std::shared_ptr<void>> baseViews_;
};

template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo info = [] {
        TypeInfo described;
        described.name = className(typeid(T));
        described.order = std::is_base_of_v<Behaviour, T> ? 0 : TypeInfo::kPlatformOrder;
        described.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        if constexpr (requires { &T::describe; }) {
            Type<T> type(described);
            T::describe(type);
        }
        return described;
    }();
    return info;
}

/// The classes that scenes can name.
class Registry {
public:
    /// Under their class names.
    template <class... T>
    void add() {
        (add(typeOf<T>().name, typeOf<T>()), ...);
    }

    /// Under another name, as an instance of a template needs.
    template <class T>
    void add(std::string_view name) {
        add(name, typeOf<T>());
    }

    /// Null for an unknown name.
    const TypeInfo* find(std::string_view name) const;
    const StringMap<const TypeInfo*>& all() const { return types_; }

private:
    void add(std::string_view name, const TypeInfo& type);

    StringMap<const TypeInfo*> types_;
};

}  // namespace platform
