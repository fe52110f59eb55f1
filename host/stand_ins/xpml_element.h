// Just enough of a reader for the requests that the driver sends to the monitor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class XpmlElement {
public:
    // Takes the next element from `text`, with what precedes it. Its content must not hold an element of its own name.
    static std::optional<XpmlElement> Take(std::string_view& text);

    // Empty when absent.
    std::string GetAttribute(std::string_view attribute) const;

    std::string_view textBefore;
    std::string_view name;
    std::string_view content;

private:
    std::string_view attributes;
};

std::string UnescapeXpml(std::string_view text);
