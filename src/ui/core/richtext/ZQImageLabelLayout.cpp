/*
 * Lays parsed runs of text and images out as rows of labels and sprites. ShowContent takes the
 * runs in order: CreateTextLabel cuts a text into one label per row with CutLine, CreateImage
 * sizes a sprite, and both hand the widget to UpdateRowInfo, which books it in m_Rows and moves
 * m_Pen to the right. Nothing is positioned until ApplyLayout, because a centred or right-aligned
 * row must know its full width first. ApplyLayout and ApplyFinalHeight therefore come after
 * ShowContent, which adds to m_Rows and m_Pen without clearing them.
 */
#include <algorithm>
#include <charconv>

#include "engine/text/Utf8.h"
#include "framework/resources/ResourceManager.h"
#include "ui/core/richtext/ZQImageLabel.h"
#include "ui/core/richtext/ZQLabelSymbolDefine.h"
#include "ui/core/richtext/ZQTextUtil.h"

namespace Game {
namespace {

/// Marks a soft break inside a wrapped text.
constexpr char kSoftBreak = '\a';
constexpr std::string_view kBreaks = "\a\n";

constexpr float kOutlineShareOfFont = 0.07F;
constexpr float kPlaceholderSize = 50;
constexpr float kLargestImageScale = 1000;

/// Whether the wrap cut the line at `at` inside a word of western text, as it does with a word that is wider
/// than the line. East Asian text breaks between any two characters.
bool CutsAWord(std::string_view text, std::size_t at) {
    constexpr char32_t kLastWestern = 0x2FFF;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t here = next;
        const char32_t code = utf8::Next(text, next);
        if (code > kLastWestern) {
            return false;
        }
        // In "hello world" a cut at 5 falls on the space and splits nothing, while one at 3 falls
        // on the second "l" and does.
        if (here == at) {
            return !ZQTextUtil::IsSpace(code);
        }
    }
    return false;
}

float ParseScale(const std::optional<std::string>& text) {
    float scale = 1;
    if (!text) {
        return scale;
    }
    const char* end = text->data() + text->size();
    // The whole text has to be a number: "1.5x" and "inf" both give 1, while "-2" is held at 0.
    const bool isNumber = std::from_chars(text->data(), end, scale).ptr == end && std::isfinite(scale);
    return isNumber ? std::clamp(scale, 0.0F, kLargestImageScale) : 1;
}

} // namespace

void ZQImageLabel::ShowContent(const std::vector<RichText::ContentlInfo>& runs) {
    LayoutInfoCache cache;
    for (const RichText::ContentlInfo& run : runs) {
        if (run.type == RichText::InfoType::Text) {
            CreateTextLabel(run.value, run.param, cache.isNewRow, cache);
        } else if (!CreateImage(run, cache)) {
            CreateTextLabel(run.value, std::nullopt, false, cache);
        }
    }
}

void ZQImageLabel::CreateTextLabel(std::string text, const std::optional<std::string>& outline,
                                   bool startNewRow, LayoutInfoCache& cache) {
    // CutLine finds soft breaks by this character, so one in the text itself would be taken for a
    // break.
    std::erase(text, kSoftBreak);
    bool checkAlign = startNewRow;
    do {
        AlignType align = AlignType::Default;
        // Alignment marks are read only for the first row or after a line feed. A row that begins
        // at a soft break takes over the alignment of the row above.
        if (checkAlign || m_Rows.empty()) {
            align = RichText::TakeAlignment(text);
        } else if (startNewRow) {
            align = m_Rows.back().align;
        }
        if (startNewRow) {
            StartNewRow();
        }
        const Ref<Label> label = TakeLabel(outline);
        Line line = CutLine(label, text);
        label->SetOverflow(Label::Overflow::ResizeFreely);
        label->SetText(line.text);
        UpdateRowInfo(label, startNewRow, align);
        m_Rows.back().fontSize = std::max(m_Rows.back().fontSize, label->FontSize());

        // When the text ends in a line feed the loop stops with hardBreak set, so it is the next
        // run that begins the new row.
        cache = {line.hardBreak, align};
        text = std::move(line.rest);
        startNewRow = true;
        checkAlign = line.hardBreak;
    } while (!text.empty());
}

Ref<Label> ZQImageLabel::TakeLabel(const std::optional<std::string>& outline) {
    const Ref<Label> label = m_Labels.Take(sceneObject());
    const Label& source = *m_Labels.source;

    // Only the first line is wanted of each wrap, and a second is enough to show where that one ends.
    label->SetSettings({.face = source.Settings().face,
                        .fontSize = source.FontSize(),
                        .spacing = {m_Spacing.spacingX, 0},
                        .maxLines = 2});
    TextPaint paint = source.Paint();
    paint.outline = outline ? source.FontSize() * kOutlineShareOfFont : 0;
    paint.outlineColor = ParseHexColor(outline.value_or("")).value_or(kBlack);
    label->SetPaint(paint);
    label->SetColor(source.Tint());
    label->SetPivot(Pivot::kTopLeft);
    label->SetText("");
    label->SetOverflow(Label::Overflow::ResizeHeight);
    // LabelWrapText refuses a width of zero or less and clears its result, which CutLine would
    // take for a text without breaks. The minimum of 1 keeps the wrap working when the row is
    // full.
    label->SetWidth(std::max(1.0F, m_Widget->Width() - m_Pen.x));
    return label;
}

ZQImageLabel::Line ZQImageLabel::CutLine(const Ref<Label>& label, const std::string& text) const {
    std::string wrapped;
    ZQTextUtil::WrapText(label, text, wrapped, kSoftBreak);
    std::size_t length = wrapped.find_first_of(kBreaks);
    if (length == std::string::npos) {
        return {text};
    }
    if (wrapped[length] != kSoftBreak) {
        return {text.substr(0, length), text.substr(length + 1), true};
    }

    // A row of its own takes at least one character, however wide that is. In a row that holds something
    // already, a word that does not fit in what is left goes whole to the next row.
    if (m_Pen.x <= 0) {
        // The wrap puts a break at 0 when even the first character is too wide. Taking that
        // character anyway shortens the text on each pass, so the loop in CreateTextLabel ends.
        length = std::max(length, ZQTextUtil::GetNextCharacter(text, 0).value_or(text).size());
    } else if (CutsAWord(text, length)) {
        length = 0;
    }

    // The rest comes from the text itself, since the wrap has put breaks in place of its spaces.
    Line line{text.substr(0, length), text.substr(length)};
    if (std::size_t next = 0; !line.rest.empty() && ZQTextUtil::IsSpace(utf8::Next(line.rest, next))) {
        line.rest.erase(0, next);
    }
    if (!line.rest.empty()) {
        // Marks left open by the cut are repeated for the next label: "[b][u]ab cd" cut after "ab"
        // goes on as "[b][u]cd".
        std::vector<LabelSymbolInfo> open = ZQTextUtil::GetCutoffSymbols(line.text);
        std::ranges::reverse(open); // So that the colour opened last is still the one that counts.
        line.rest = ZQTextUtil::AddSymbolsStarting(std::move(line.rest), open);
    }
    return line;
}

bool ZQImageLabel::CreateImage(const RichText::ContentlInfo& run, LayoutInfoCache& cache) {
    const std::vector<std::string_view> names = Split(run.value, ZQLabelSymbolDefine::sprite_separator);
    if (names.size() < 2) {
        return false;
    }
    const Atlas* atlas = ResourceManager::Instance()->GetUIAtlas(names[0]);
    if (atlas == nullptr) {
        Log::Warning("图文混排：未找到图集!, atlasName = {}, spriteName = {}, gameObject = {}", names[0],
                     names[1], sceneObject()->Name());
        return false;
    }
    const Ref<Sprite> sprite = m_Sprites.Take(sceneObject());
    sprite->SetSprite(atlas, names[1]);
    sprite->SetPivot(Pivot::kTopLeft);
    SizeImage(*sprite, run.param);
    if (!sprite->HasPicture()) {
        Log::Warning("图文混排：图集中未找到精灵!, atlasName = {}, spriteName = {}, gameObject = {}",
                     names[0], names[1], sceneObject()->Name());
    }

    // The exchange stands first so that it runs for every image and a pending break is used up
    // once. With a width of 300 and the pen at 270, a sprite 40 wide goes to the next row.
    const bool newRow = std::exchange(cache.isNewRow, false) || m_Widget->Width() < m_Pen.x + sprite->Width();
    if (newRow) {
        StartNewRow();
    }
    UpdateRowInfo(sprite, newRow, cache.align);
    return true;
}

void ZQImageLabel::SizeImage(Sprite& sprite, const std::optional<std::string>& scale) const {
    if (sprite.HasPicture()) {
        sprite.MakePixelPerfect();
        sprite.SetSize(glm::roundEven(sprite.Size() * ParseScale(scale)));
        return;
    }
    const float fontSize = m_Rows.empty() ? 0 : m_Rows.back().fontSize;
    sprite.SetSize({kPlaceholderSize, fontSize > 0 ? fontSize : kPlaceholderSize});
}

void ZQImageLabel::StartNewRow() {
    // Rows go down, so y falls by the height of the row above. UpdateRowInfo copies the pen as the
    // new row's origin, so this has to run before it.
    m_Pen = {0, m_Pen.y - (m_Rows.empty() ? 0 : m_Rows.back().height)};
}

void ZQImageLabel::UpdateRowInfo(const Ref<Widget>& widget, bool newRow, AlignType align) {
    if (newRow || m_Rows.empty()) {
        m_Rows.push_back({.origin = m_Pen, .align = align});
    }
    RowInfo& row = m_Rows.back();
    row.height = std::max(row.height, widget->Height() + static_cast<float>(m_Spacing.spacingY));
    row.widgets.push_back(widget);
    m_Pen.x += widget->Width() + static_cast<float>(m_Spacing.spacingX);
}

void ZQImageLabel::ApplyLayout() {
    for (RowInfo& row : m_Rows) {
        std::erase(row.widgets, nullptr);
        float x = RowStart(row);
        for (const Ref<Widget>& widget : row.widgets) {
            const float drop = m_LayoutStyle == LayoutStyle::TextOnBottom ? row.height - widget->Height() : 0;
            widget->transform()->SetLocalPosition({x, row.origin.y - drop, 0});
            widget->transform()->SetLocalRotation(kNoRotation);
            x += widget->Width() + static_cast<float>(m_Spacing.spacingX);
        }
    }
}

float ZQImageLabel::RowStart(const RowInfo& row) const {
    const auto gap = static_cast<float>(m_Spacing.spacingX);
    // One gap is added up front because the loop takes one off per widget, though none follows the
    // last. For a width of 300, a gap of 2 and widgets of 100 and 50, 302 - 102 - 52 leaves 148,
    // and a centred row starts at 74.
    float spare = m_Widget->Width() + gap;
    for (const Ref<Widget>& widget : row.widgets) {
        spare -= widget->Width() + gap;
    }
    if (row.align == AlignType::Center) {
        return std::nearbyint(spare / 2);
    }
    return row.align == AlignType::Right ? spare : 0;
}

void ZQImageLabel::ApplyFinalHeight() {
    if (!m_Rows.empty()) {
        const RowInfo& last = m_Rows.back();
        // A row's height includes the spacing below it, which the last row does not need. Rows of
        // 20 and 30 with a spacing of 4 give 24 + 34 - 4 = 54.
        m_Widget->SetHeight(std::ceil(std::abs(last.origin.y)) + last.height -
                            static_cast<float>(m_Spacing.spacingY));
    }
}

} // namespace Game
