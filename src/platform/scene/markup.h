#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/xml.h"

/// The template language that scenes, prefabs and animations share: {values}, <repeat>, <define>, `if` and `unless`.
namespace platform {

/// An error whose message already names a file and a line.
class LocatedError : public Error {
public:
    using Error::Error;
};

/// The named values that one use of one file can see.
class Scope {
public:
    /// `file` must outlive whatever is read through the scope. `depth` counts the files that include it.
    explicit Scope(std::string_view file, int depth = 0);

    std::string_view file() const { return file_; }
    int depth() const { return depth_; }

    void set(std::string_view name, std::string value);
    const std::string* find(std::string_view name) const;

    /// Replaces every {name} and {arithmetic}.
    std::string substitute(std::string_view text) const;

private:
    std::string evaluate(std::string_view expression) const;

    std::string_view file_;
    int depth_;
    std::vector<XmlAttribute> values_;
};

/// An element as its scope makes it read.
class Markup {
public:
    using Visitor = std::function<void(const Markup&)>;

    Markup(const XmlElement& element, Scope& scope) : element_(element), scope_(scope) {}

    const std::string& name() const { return element_.name; }
    std::string_view file() const { return scope_.file(); }
    int line() const { return element_.line; }

    std::optional<std::string> find(std::string_view attribute) const;

    /// Throws when the attribute is absent.
    std::string operator[](std::string_view attribute) const;

    /// All but `if` and `unless`.
    std::vector<XmlAttribute> attributes() const;

    /// Throws for an attribute that is not among `known`.
    void allowOnly(std::initializer_list<std::string_view> known) const;

    /// Visits the children that remain once conditions, repeats and definitions are worked out. An error that a
    /// visit throws is given the child's file and line.
    void forEachChild(const Visitor& visit) const;

    /// The scope of another file that this element uses. The attributes of that file's root are its parameters, and
    /// this element's attributes, but for the `reserved` ones, give them values.
    Scope enter(const XmlElement& root, std::string_view rootFile, std::span<const std::string_view> reserved,
                std::string_view placedName = {}) const;

private:
    bool passesConditions() const;
    void expand(const Visitor& visit) const;
    void repeat(const Visitor& visit) const;

    const XmlElement& element_;
    Scope& scope_;
};

}  // namespace platform
