/*
 * Works out the template language while an element tree is walked, so that visitors see only the
 * elements that remain. forEachChild passes each child to expand, which checks its conditions and
 * then repeats it, stores its definitions or hands it to the visitor. Markup objects share their
 * Scope by reference, so a definition reaches the siblings after it; a repeat pass and a file that
 * is entered each get a Scope of their own. Attribute text is substituted whenever it is read,
 * with the values set at that moment.
 */
#include "platform/scene/markup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/strings.h"
#include "platform/scene/expression.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

constexpr int kMaxFileDepth = 32;
constexpr int kMaxRepeats = 10000;

bool isCondition(std::string_view attribute) {
    return attribute == "if" || attribute == "unless";
}

// Compares as text, after substitution: "{count}=3" arrives as "3=3" and holds, but "1=1.0" does
// not. Without "=", a text other than "0" and "false" holds.
bool holds(std::string_view condition) {
    const std::vector<std::string_view> sides = splitList(condition, '=');
    if (sides.size() == 2) return sides[0] == sides[1];
    return !sides.empty() && sides[0] != "0" && sides[0] != "false";
}

}  // namespace

Scope::Scope(std::string_view file, int depth) : file_(file), depth_(depth) {
    // A file that uses itself would nest without end; each use adds one to the depth, so the limit
    // stops it.
    if (depth > kMaxFileDepth) fail("\"{}\" contains itself", file);
}

void Scope::set(std::string_view name, std::string value) {
    // Dropping the old entry keeps names unique, so find has one answer. Pointers that find gave
    // out earlier are invalid after this.
    std::erase_if(values_, [&](const XmlAttribute& old) { return old.name == name; });
    values_.push_back({std::string(name), std::move(value)});
}

const std::string* Scope::find(std::string_view name) const {
    const auto found = std::ranges::find(values_, name, &XmlAttribute::name);
    return found == values_.end() ? nullptr : &found->value;
}

// Inserted values are not scanned again, so a brace inside a value stays as text. Each "{" ends at
// the next "}"; braces do not nest.
std::string Scope::substitute(std::string_view text) const {
    std::string result;
    for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) fail("a brace is left open in \"{}\"", text);
        result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

std::string Scope::evaluate(std::string_view expression) const {
    // An exact name comes first, so a value that is no number can be inserted too. Only within
    // arithmetic must values be numbers, "true" (1) or "false" (0).
    if (const std::string* value = find(expression)) return *value;
    const double number = evaluateExpression(expression, [&](std::string_view name) -> double {
        const std::string* value = find(name);
        if (!value) fail("there is no value named \"{}\"", name);
        return *value == "true" ? 1 : *value == "false" ? 0 : parseAs<float>(*value);
    });
    // Rounding can leave a residue such as -1e-9 where 0 is meant; it becomes a plain 0.
    return formatNumber(std::abs(number) < 1e-6 ? 0 : static_cast<float>(number));
}

std::optional<std::string> Markup::find(std::string_view attribute) const {
    const std::optional<std::string_view> text = element_.findAttribute(attribute);
    if (!text) return std::nullopt;
    return scope_.substitute(*text);
}

std::string Markup::operator[](std::string_view attribute) const {
    return scope_.substitute(element_.attribute(attribute));
}

std::vector<XmlAttribute> Markup::attributes() const {
    std::vector<XmlAttribute> result;
    for (const auto& [attribute, text] : element_.attributes) {
        if (!isCondition(attribute)) result.push_back({attribute, scope_.substitute(text)});
    }
    return result;
}

void Markup::allowOnly(std::initializer_list<std::string_view> known) const {
    for (const XmlAttribute& attribute : element_.attributes) {
        if (!isCondition(attribute.name) && std::ranges::find(known, attribute.name) == known.end()) {
            fail("<{}> has no attribute \"{}\"", name(), attribute.name);
        }
    }
}

void Markup::forEachChild(const Visitor& visit) const {
    for (const XmlElement& child : element_.children) {
        try {
            Markup(child, scope_).expand(visit);
        } catch (const LocatedError&) {
            // The innermost child has already put its file and line in the message; outer levels
            // must not add theirs.
            throw;
        } catch (const std::exception& error) {
            throw LocatedError(fmt::format("{}:{}: {}", file(), child.line, error.what()));
        }
    }
}

Scope Markup::enter(const XmlElement& root, std::string_view rootFile, std::span<const std::string_view> reserved,
                    std::string_view placedName) const {
    Scope inner(rootFile, scope_.depth() + 1);
    inner.set("name", std::string(placedName));
    for (const XmlAttribute& given : element_.attributes) {
        // These attributes belong to the element that uses the file, so they need no matching
        // parameter.
        if (isCondition(given.name) || std::ranges::find(reserved, given.name) != reserved.end()) continue;
        if (!root.findAttribute(given.name)) fail("{} has no parameter \"{}\"", rootFile, given.name);
    }
    // A default can build on the parameters before it.
    for (const auto& [parameter, fallback] : root.attributes) {
        // A given value is read in the caller's scope, a default in the new one. With width="2"
        // height="{width * 2}" on the root, giving width="5" makes height 10.
        std::optional<std::string> given = find(parameter);
        inner.set(parameter, given ? std::move(*given) : inner.substitute(fallback));
    }
    return inner;
}

bool Markup::passesConditions() const {
    return holds(find("if").value_or("true")) && !holds(find("unless").value_or("false"));
}

void Markup::expand(const Visitor& visit) const {
    // Conditions come first, so a skipped element neither defines anything nor has its other
    // attributes evaluated.
    if (!passesConditions()) return;
    if (name() == "repeat") {
        repeat(visit);
    } else if (name() == "define") {
        for (const auto& [attribute, text] : element_.attributes) {
            // Stored one by one, so a later attribute of the same element can use an earlier one.
            if (!isCondition(attribute)) scope_.set(attribute, scope_.substitute(text));
        }
    } else {
        visit(*this);
    }
}

// Both forms become rows of text first. With "x, y" in "1, 2; 3, 4" makes two passes: x=1, y=2,
// then x=3, y=4.
void Markup::repeat(const Visitor& visit) const {
    allowOnly({"with", "in", "from", "to"});
    const std::string with = (*this)["with"];
    // The columns are views into the string above, which must live as long as they do.
    const std::vector<std::string_view> columns = splitList(with);

    std::vector<std::string> rows;
    if (const std::optional<std::string> table = find("in")) {
        for (const std::string_view row : splitList(*table, ';')) {
            if (!row.empty()) rows.emplace_back(row);
        }
    } else {
        const long from = parseAs<int>((*this)["from"]);
        const long to = parseAs<int>((*this)["to"]);
        if (to - from > kMaxRepeats) fail("too many repeats");
        // Both ends count: 1 to 3 gives three rows, and 3 to 1 gives none.
        for (long i = from; i <= to; ++i) rows.push_back(fmt::to_string(i));
    }

    for (size_t index = 0; index < rows.size(); ++index) {
        const std::vector<std::string_view> cells = splitList(rows[index]);
        if (cells.size() != columns.size()) fail("the row \"{}\" does not match \"{}\"", rows[index], with);
        // A fresh copy for each pass keeps its values and definitions from reaching the next pass
        // or the elements after the repeat.
        Scope row = scope_;
        // Counts from 0 whatever "from" is. A column named "index" replaces it, as columns are set
        // afterwards.
        row.set("index", fmt::to_string(index));
        for (size_t i = 0; i < cells.size(); ++i) row.set(columns[i], std::string(cells[i]));
        Markup(element_, row).forEachChild(visit);
    }
}

}  // namespace platform
