#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// An element of a parsed document. Comments are dropped, so children are counted by position, elements only.
struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    std::string text;  ///< The text directly inside the element.
    int line = 0;

    std::optional<std::string_view> findAttribute(std::string_view attributeName) const;

    /// Throws when the element has no such attribute.
    std::string_view attribute(std::string_view attributeName) const;
};

/// The root element of `text`. Throws an error that names `source` and the line when the text is malformed.
XmlElement parseXml(std::string_view text, std::string_view source);

/// The root element of an asset, such as "texts/tips.xml".
XmlElement loadXml(std::string_view assetPath);

std::string formatXml(const XmlElement& root);

}  // namespace platform
