/*
 * Turns XML text into a tree of `XmlElement` and back, with pugixml kept inside the calls.
 * `loadXml` reads an asset for `parseXml`, which parses into a temporary document and has a
 * `Converter` copy it into strings of its own, so the result outlives the document. `formatXml`
 * goes the other way through `append`.
 */
#include "platform/core/xml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/assets.h"
#include "platform/core/error.h"

namespace platform {
namespace {

constexpr int kMaxDepth = 200;

// Walks one document in order with a running count of lines, so the text is scanned for line
// breaks only once. It holds views, so the text and the source name must outlive it.
class Converter {
public:
    Converter(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    /// Offsets must be asked for in rising order.
    int lineAt(std::ptrdiff_t offset) {
        // The lower bound keeps the count from running backwards: an offset before the counted
        // part gives the current line again.
        const auto end = std::clamp<std::ptrdiff_t>(offset, counted_, std::ssize(text_));
        line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + end, '\n'));
        counted_ = end;
        return line_;
    }

    XmlElement convert(pugi::xml_node node, int depth) {
        XmlElement element;
        element.name = node.name();
        // Taken before the children are converted, since they move the count past this element.
        element.line = lineAt(node.offset_debug());
        // The root has depth 0, so 201 levels pass. The limit also bounds the recursion here and
        // in `append`'s walk over a parsed tree.
        if (depth > kMaxDepth) fail("{}:{}: elements are nested too deeply", source_, element.line);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // The parser lets a second value through, which would silently win over the first or lose to it.
            if (element.findAttribute(attribute.name())) {
                fail("{}:{}: the attribute \"{}\" is given twice", source_, element.line, attribute.name());
            }
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(convert(child, depth + 1));
            } else {
                // What remains here is text and CDATA. The pieces are joined and lose their place
                // among the children: "a<b/>c" gives "ac".
                element.text += child.value();
            }
        }
        return element;
    }

private:
    std::string_view text_;
    std::string_view source_;
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

void append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Written before the children, so the text always comes first in the output.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) append(node, child);
}

}  // namespace

std::optional<std::string_view> XmlElement::findAttribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    if (found == attributes.end()) return std::nullopt;
    // A view into this element's own string, good only while the attribute stays unchanged.
    return found->value;
}

std::string_view XmlElement::attribute(std::string_view attributeName) const {
    const auto value = findAttribute(attributeName);
    if (!value) fail("<{}> lacks the attribute \"{}\"", name, attributeName);
    return *value;
}

XmlElement parseXml(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    // With the encoding fixed, pugixml converts nothing, and its offsets count bytes of `text`, as
    // `lineAt` needs.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    Converter converter(text, source);
    if (!result) fail("{}:{}: {}", source, converter.lineAt(result.offset), result.description());
    return converter.convert(document.document_element(), 0);
}

XmlElement loadXml(std::string_view assetPath) {
    return parseXml(readAsset(assetPath), assetPath);
}

std::string formatXml(const XmlElement& root) {
    pugi::xml_document document;
    append(document, root);
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    return stream.str();
}

}  // namespace platform
