/*
 * Turns marked-up text into runs for layout, or into pieces that can be shown one after another.
 * `ParseSymbol` cuts at the images and leaves the text between them to `ParseText`, which cuts at
 * the outlines. `Split` builds on those runs: it takes the alignment marks out first, breaks the
 * runs into pieces and puts the marks back by character index. Numbered colours are replaced
 * before anything is measured or cut.
 */
#include "ui/core/richtext/RichText.h"

#include "engine/text/Utf8.h"
#include "ui/core/richtext/ZQLabelSymbolDefine.h"
#include "ui/core/richtext/ZQTextUtil.h"

namespace Game::RichText {
namespace {

using namespace ZQLabelSymbolDefine;

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kDefaultOutline = "000000";

/// In the order of `AlignType`.
constexpr std::array<std::string_view, 4> kAlignMarks{"", align_LEFT, align_CENTER, align_RIGHT};

struct SplitAlignInfo {
    AlignType align = AlignType::Default;
    std::size_t characterIndex = 0;
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != kNowhere; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void ReplaceNumberedColors(std::string& text) {
    for (const auto& [numbered, color] : text_color_symbol_map) {
        ReplaceAll(text, numbered, color);
    }
}

/// Removes a leading "<parameter>".
std::optional<std::string> TakeParameter(std::string_view& content, std::string_view open,
                                         std::string_view close) {
    // Without the opening or the closing mark the content is left untouched. With "<" and ">" as
    // marks, "<2>a/b" returns "2" and leaves "a/b".
    const std::size_t end = content.starts_with(open) ? content.find(close) : kNowhere;
    if (end == kNowhere) {
        return std::nullopt;
    }
    std::string parameter(content.substr(open.size(), end - open.size()));
    content.remove_prefix(end + close.size());
    return parameter;
}

void AddText(std::vector<ContentlInfo>& runs, std::string_view text, std::optional<std::string> outline) {
    if (text.empty()) {
        return;
    }
    // Neighbouring stretches with the same outline become one run. No outline and an outline in
    // the default colour count as different.
    if (!runs.empty() && runs.back().type == InfoType::Text && runs.back().param == outline) {
        runs.back().value += text;
    } else {
        runs.push_back({InfoType::Text, std::string(text), std::move(outline), std::string(text)});
    }
}

void ParseText(std::vector<ContentlInfo>& runs, std::string_view text) {
    for (std::size_t start = text.find(text_outline_start); start != kNowhere;
         start = text.find(text_outline_start)) {
        AddText(runs, text.substr(0, start), std::nullopt);
        text.remove_prefix(start + text_outline_start.size());
        // A missing end mark makes the outline reach to the end of this text, as `substr` accepts
        // `npos` as a length.
        std::string_view outlined = text.substr(0, text.find(text_outline_end));
        // The minimum matters for an unclosed outline: there is no end mark to skip, and removing
        // more than is left is undefined.
        text.remove_prefix(std::min(text.size(), outlined.size() + text_outline_end.size()));
        const auto color = TakeParameter(outlined, text_outline_param_start, text_outline_param_end);
        AddText(runs, outlined, color.value_or(std::string(kDefaultOutline)));
    }
    AddText(runs, text, std::nullopt);
}

/// Where each line's alignment mark stands once all such marks are gone. A single line has none.
std::vector<SplitAlignInfo> FindAlignments(std::string_view text) {
    std::vector<SplitAlignInfo> alignments;
    if (text.find(return_symbol) == kNowhere) {
        return alignments;
    }
    std::size_t index = 0;
    for (std::size_t start = 0; start <= text.size();) {
        // On the last line `find` gives `npos`, and `substr` cuts the huge length down to what is
        // left.
        std::string line(text.substr(start, text.find(return_symbol, start) - start));
        // The one added steps over the line break. After the last line it pushes `start` past the
        // size, which ends the loop; a text that ends in a break still gets its empty last line.
        start += line.size() + 1;
        if (const AlignType align = TakeAlignment(line); align != AlignType::Default) {
            alignments.push_back({align, index});
        }
        // `TakeAlignment` has already shortened the line, so the mark is not counted, but the line
        // break is. After a first line of two characters, a centred second line is recorded at
        // index 3.
        index += utf8::Length(line) + 1;
    }
    return alignments;
}

void AddPieces(std::vector<std::string>& pieces, const ContentlInfo& run) {
    if (run.type == InfoType::Image) {
        // Built from the source value, which still holds the scale parameter.
        pieces.push_back(fmt::format("{}{}{}", sprite_start, run.srcValue, sprite_end));
        return;
    }
    const std::size_t first = pieces.size();
    std::string_view rest = run.value;
    while (const std::optional<std::string> piece = ZQTextUtil::GetNextCharacter(rest, 0)) {
        rest.remove_prefix(piece->size());
        pieces.push_back(*piece);
    }
    // The outline's opening goes to the first piece and its end to the last, so the pieces joined
    // in order keep the outline. A run that gave no pieces must be left out, since `back()` would
    // then belong to an earlier run.
    if (run.param && pieces.size() > first) {
        pieces[first].insert(0, fmt::format("{}{}{}{}", text_outline_start, text_outline_param_start,
                                            *run.param, text_outline_param_end));
        pieces.back() += text_outline_end;
    }
}

void RestoreAlignments(std::vector<std::string>& pieces, const std::vector<SplitAlignInfo>& alignments) {
    std::size_t piece = 0;
    std::size_t pieceStart = 0;
    for (const auto& [align, characterIndex] : alignments) {
        // Indexes rise from one alignment to the next, so a single walk over the pieces serves
        // them all. With four pieces of one character, index 3 marks the fourth. An index that
        // falls inside a longer piece puts no mark anywhere.
        while (piece < pieces.size() && pieceStart <= characterIndex) {
            const bool startsHere = pieceStart == characterIndex;
            // Measured before the mark goes in, because the indexes count the text without marks.
            pieceStart += utf8::Length(pieces[piece]);
            if (startsHere) {
                pieces[piece].insert(0, kAlignMarks.at(static_cast<std::size_t>(align)));
            }
            ++piece;
        }
    }
}

} // namespace

std::vector<ContentlInfo> ParseSymbol(std::string text) {
    ReplaceNumberedColors(text);
    std::vector<ContentlInfo> runs;
    // A view into the local `text`; the runs hold copies, so they stay valid after the return.
    std::string_view rest = text;
    while (true) {
        const std::size_t start = rest.find(sprite_start);
        // If no image starts, this search begins at `npos` and fails too, so one test covers both
        // a missing start and a missing end.
        const std::size_t end = rest.find(sprite_end, start);
        if (end == kNowhere) {
            break;
        }
        ParseText(runs, rest.substr(0, start));
        const std::string_view content = rest.substr(0, end).substr(start + sprite_start.size());
        std::string_view names = content;
        std::optional<std::string> scale = TakeParameter(names, sprite_param_start, sprite_param_end);
        // An image without a name is dropped, marks included.
        if (!names.empty()) {
            runs.push_back({InfoType::Image, std::string(names), std::move(scale), std::string(content)});
        }
        rest.remove_prefix(end + sprite_end.size());
    }
    // What is left after the last complete image, including an image mark that was never closed,
    // is read as text.
    ParseText(runs, rest);
    return runs;
}

AlignType TakeAlignment(std::string& text) {
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    for (const AlignType align : {AlignType::Left, AlignType::Center, AlignType::Right}) {
        const std::string_view mark = kAlignMarks.at(static_cast<std::size_t>(align));
        // Lowers the letters of the text but not those of the mark, so the marks must be defined
        // in lower case. A text shorter than the mark differs in length and does not match.
        if (std::ranges::equal(std::string_view(text).substr(0, mark.size()), mark, {}, lower)) {
            text.erase(0, mark.size());
            return align;
        }
    }
    return AlignType::Default;
}

std::vector<std::string> Split(std::string text) {
    ReplaceNumberedColors(text);
    // Must follow the colour replacement, which changes lengths, and come before the marks are
    // removed, as it reads them.
    const std::vector<SplitAlignInfo> alignments = FindAlignments(text);
    for (const std::string_view mark : {align_LEFT, align_CENTER, align_RIGHT}) {
        ReplaceAll(text, mark, "");
    }
    std::vector<std::string> pieces;
    for (const ContentlInfo& run : ParseSymbol(std::move(text))) {
        AddPieces(pieces, run);
    }
    RestoreAlignments(pieces, alignments);
    return pieces;
}

} // namespace Game::RichText
