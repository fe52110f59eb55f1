#include "host/stand_ins/xpml_element.h"

#include <algorithm>

namespace {

constexpr size_t kNotFound = std::string_view::npos;

// Removes and gives what precedes `delimiter`; all of the text when there is none.
std::string_view TakeUntil(std::string_view& text, std::string_view delimiter) {
    const std::string_view taken = text.substr(0, text.find(delimiter));
    text.remove_prefix(std::min(text.size(), taken.size() + delimiter.size()));
    return taken;
}

struct Entity {
    std::string_view text;
    char character;
};
constexpr Entity kEntities[] = {{"&#0;", '\0'}, {"&quot;", '"'}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};

}  // namespace

std::optional<XpmlElement> XpmlElement::Take(std::string_view& text) {
    if (text.find('<') == kNotFound) return std::nullopt;
    XpmlElement element;
    element.textBefore = TakeUntil(text, "<");
    const std::string_view tag = TakeUntil(text, ">");
    element.name = tag.substr(0, tag.find_first_of(" /"));
    element.attributes = tag.substr(element.name.size());
    if (!tag.ends_with('/')) element.content = TakeUntil(text, "</" + std::string(element.name) + '>');
    return element;
}

std::string XpmlElement::GetAttribute(std::string_view attribute) const {
    std::string_view rest = attributes;
    TakeUntil(rest, ' ' + std::string(attribute) + "='");
    return std::string(TakeUntil(rest, "'"));
}

std::string UnescapeXpml(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const Entity* entity =
            std::ranges::find_if(kEntities, [&](const Entity& e) { return text.starts_with(e.text); });
        const bool escaped = entity != std::end(kEntities);
        plain += escaped ? entity->character : text.front();
        text.remove_prefix(escaped ? entity->text.size() : 1);
    }
    return plain;
}
