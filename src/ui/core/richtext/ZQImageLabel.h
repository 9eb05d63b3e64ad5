#pragma once

#include "ui/core/richtext/RichText.h"
#include "ui/core/richtext/WidgetPool.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace Game {

/// Shows a text with inline images, outlined runs and aligned rows (see `ZQLabelSymbolDefine`) as a flow
/// of labels and sprites. It wraps at the width of the widget on its object, and sets that widget's height.
class ZQImageLabel final : public EngineComponent {
public:
    enum class LayoutStyle { TextOnTop, TextOnBottom };

    struct SpacingInfo {
        int spacingX = 0; ///< Between the widgets of a row, and between letters.
        int spacingY = 0; ///< Between rows.

        bool operator==(const SpacingInfo&) const = default;
    };

    static std::vector<std::string> SplitRichText(std::string srcText) {
        return RichText::Split(std::move(srcText));
    }

    const std::string& text() const { return m_SrcText; }
    void SetText(std::string_view text);
    LayoutStyle layoutStyle() const { return m_LayoutStyle; }
    void SetLayoutStyle(LayoutStyle style);
    SpacingInfo spacing() const { return m_Spacing; }
    void SetSpacing(SpacingInfo spacing);
    int currentWidth() const { return RoundToInt(Require<Widget>()->Width()); }
    int currentHeight() const { return RoundToInt(Require<Widget>()->Height()); }

    void InitIfNeed();

    void Describe(Fields& fields) override;
    void OnCreated() override { InitIfNeed(); }
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    using AlignType = RichText::AlignType;

    struct RowInfo {
        Vec2 origin{0};
        float height = 0; ///< With the spacing.
        float fontSize = 0;
        std::vector<Ref<Widget>> widgets;
        AlignType align = AlignType::Default;
    };

    /// What one run leaves for the next.
    struct LayoutInfoCache {
        bool isNewRow = false;
        AlignType align = AlignType::Default;
    };

    struct Line {
        std::string text;
        std::string rest;
        bool hardBreak = false;
    };

    template <class T>
    void PrepareSource(WidgetPool<T>& pool, std::string name);
    void OnWidgetSizeChanged();

    void Rebuild();
    void ShowContent(const std::vector<RichText::ContentlInfo>& runs);
    void CreateTextLabel(std::string text, const std::optional<std::string>& outline, bool startNewRow,
                         LayoutInfoCache& cache);
    Ref<Label> TakeLabel(const std::optional<std::string>& outline);
    Line CutLine(const Ref<Label>& label, const std::string& text) const;
    bool CreateImage(const RichText::ContentlInfo& run, LayoutInfoCache& cache);
    void SizeImage(Sprite& sprite, const std::optional<std::string>& scale) const;
    void StartNewRow();
    void UpdateRowInfo(const Ref<Widget>& widget, bool newRow, AlignType align);
    void ApplyLayout();
    float RowStart(const RowInfo& row) const;
    void ApplyFinalHeight();

    WidgetPool<Label> m_Labels;
    WidgetPool<Sprite> m_Sprites;
    LayoutStyle m_LayoutStyle = LayoutStyle::TextOnTop;
    SpacingInfo m_Spacing;
    std::string m_SrcText;

    Ref<Widget> m_Widget;
    float m_OldWidgetWidth = 0;
    int m_OldWidgetDepth = 0;
    bool m_IsWidgetSizeChanged = false;
    bool m_IsAwake = false;
    std::vector<RowInfo> m_Rows;
    Vec2 m_Pen{0}; ///< From the widget's top left corner, with y up.
};

} // namespace Game
