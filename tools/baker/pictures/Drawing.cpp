/*
 * Turns one SVG source into finished drawings. For each `<variant>` the document is copied, its
 * `<slot>` elements are replaced by the variant's children, and the `$` variables are filled in on
 * the printed text, which is then parsed again. `Finish` adds the shared definitions and reads the
 * borders. A source without variants goes straight to `Finish`, so a `$` in it stays as it is.
 */
#include "baker/pictures/Drawing.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace baker {
namespace {

// White space between two runs of text is part of the text.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

[[noreturn]] void Fail(const Path& source, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", source.string(), problem));
}

pugi::xml_document Parse(const Path& source, const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str(), kParseOptions);
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", source.string(), line, result.description()));
    }
    return document;
}

std::string ToText(const pugi::xml_document& document) {
    std::ostringstream text;
    // Raw output adds no indentation or line breaks, which would otherwise become part of the
    // picture's text.
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// Replaces each `$name` by the attribute of that name on the variant or, failing that, on its group.
std::string FillVariables(const Path& source, std::string text, pugi::xml_node variant) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start)) {
        // A name consists of letters only, so `$size2` is the value of `size` followed by a 2. If
        // the name ends the text, `end` is npos, and `substr` and `replace` both stop at the end
        // by themselves. A `$` without a letter after it fails as an unknown name.
        const std::size_t end = text.find_first_not_of(kLetters, start + 1);
        const std::string name = text.substr(start + 1, end - start - 1);
        const pugi::xml_attribute own = variant.attribute(name.c_str());
        const pugi::xml_attribute found = own ? own : variant.parent().attribute(name.c_str());
        if (!found) {
            Fail(source, fmt::format("variant \"{}\" gives no ${}", variant.attribute("name").value(), name));
        }
        const std::string_view value = found.value();
        text.replace(start, end - start, value);
        // Continues behind the value, so a `$` inside it is not expanded again.
        start += value.size();
    }
    return text;
}

pugi::xml_document MakeVariant(const Path& source, const pugi::xml_document& original,
                               pugi::xml_node variant) {
    pugi::xml_document copy;
    copy.reset(original);
    // Goes first, so that neither slots nor variables inside the variants themselves are
    // processed.
    copy.document_element().remove_child("variants");
    // The matches are collected before the loop starts, so the tree can be changed inside it.
    for (const pugi::xpath_node& match : copy.select_nodes("//slot")) {
        const pugi::xml_node slot = match.node();
        for (const pugi::xml_node child : variant.children()) {
            // Inserting each child before the slot keeps their order. Every slot gets its own
            // copies, and a variant without children just removes the slot.
            slot.parent().insert_copy_before(child, slot);
        }
        slot.parent().remove_child(slot);
    }
    return Parse(source, FillVariables(source, ToText(copy), variant));
}

std::array<float, 4> ReadBorder(const Path& source, pugi::xml_node root) {
    std::istringstream text(root.attribute("data-border").as_string("0"));
    const std::vector<float> widths{std::istream_iterator<float>(text), {}};
    // Reading stops at the first thing that is no number; if that is not the end of the text, as
    // in "4 x", the attribute is refused.
    if (!text.eof() || (widths.size() != 1 && widths.size() != 2 && widths.size() != 4)) {
        Fail(source, "data-border takes one, two or four numbers");
    }
    std::array<float, 4> border{};
    for (std::size_t side = 0; side < border.size(); ++side) {
        // Repeats short lists: "4 8" gives left 4, top 8, right 4 and bottom 8.
        border[side] = widths[side % widths.size()];
    }
    // A missing width or height counts as 0, so even a picture without borders must state both.
    // Borders of 10 and 10 on a width of 20 fail as well, since no middle would remain.
    if (border[0] + border[2] >= root.attribute("width").as_float() ||
        border[1] + border[3] >= root.attribute("height").as_float()) {
        Fail(source, "the picture needs a width and a height larger than its borders");
    }
    return border;
}

Drawing Finish(const Path& source, std::string name, pugi::xml_document document,
               const std::vector<Path>& sharedSources) {
    pugi::xml_node root = document.document_element();
    // They go last: of two elements with one id the first counts, and that should be the picture's own.
    for (const Path& sharedSource : sharedSources) {
        const pugi::xml_document shared = Parse(sharedSource, ReadFile(sharedSource));
        // `root` points into `document`, so this changes what is printed below. A shared file
        // without `<defs>` adds nothing.
        root.append_copy(shared.document_element().child("defs"));
    }
    return {source, std::move(name), ToText(document), ReadBorder(source, root)};
}

} // namespace

std::vector<Drawing> ReadDrawings(const Path& source, const std::vector<Path>& sharedSources) {
    pugi::xml_document document = Parse(source, ReadFile(source));
    std::vector<Drawing> drawings;
    // Without a `<variants>` element the loop simply has no rounds.
    for (const pugi::xml_node variant : document.document_element().child("variants").children("variant")) {
        const std::string name = variant.attribute("name").value();
        if (name.empty()) {
            Fail(source, "a variant has no name");
        }
        drawings.push_back(Finish(source, name, MakeVariant(source, document, variant), sharedSources));
    }
    if (drawings.empty()) {
        // The last use of `document`, which may therefore be moved away.
        drawings.push_back(Finish(source, source.stem().string(), std::move(document), sharedSources));
    }
    return drawings;
}

} // namespace baker
