/*
 * Breaks marked-up text into lines of a given width, using the font's advances and kerning.
 * WrapText takes the settings and width from a label, LabelWrapText checks them, and Wrap does the
 * work in one run. Step reads a mark or a character, Place charges its width to the line, and
 * CutWord or Break ends a line that is full. Text between m_WordStart and m_At has been measured
 * but not yet written.
 */
#include "engine/text/Utf8.h"
#include "ui/core/richtext/ZQTextUtil.h"

namespace Game::ZQTextUtil {
namespace {

constexpr int kNoLineLimit = 1'000'000;
// CutsAWord in the label layout relies on the same limit and has to change with it.
constexpr char32_t kLastWestern = 0x2FFF;

/// A greedy wrap. Text is copied to the output a word at a time, once it is known to fit.
class Wrap {
public:
    Wrap(const TextSettings& settings, std::string_view text, char breakSymbol, bool keepCharCount)
        : m_Settings(settings), m_Text(text), m_BreakSymbol(breakSymbol), m_KeepCharCount(keepCharCount) {}

    bool Run(std::string& result) {
        while (m_At < m_Text.size() && Step()) {
        }
        CopyUpTo(m_At);
        result = std::move(m_Output);
        return m_Fits && (m_At == m_Text.size() || m_Line <= m_Settings.maxLines);
    }

private:
    bool OnLastLine() const {
        return m_Line == (m_Settings.maxLines > 0 ? m_Settings.maxLines : kNoLineLimit);
    }

    /// Takes one mark or character; false when there is no line left for it.
    bool Step() {
        // A mark takes no width and leaves m_WordStart alone, so it is written, or moved to the
        // next line, together with the word it touches.
        if (const std::optional<Mark> mark = m_Settings.marks ? ParseMark(m_Text, m_At) : std::nullopt) {
            m_At += mark->length;
            return true;
        }
        std::size_t next = m_At;
        const char32_t code = utf8::Next(m_Text, next);
        m_Eastern = m_Eastern || code > kLastWestern;
        if (code != U'\n') {
            return Place(code, next);
        }
        if (OnLastLine()) {
            return false;
        }
        CopyUpTo(next);
        StartLine();
        m_At = next;
        return true;
    }

    bool Place(char32_t code, std::size_t next) {
        const float advance = Advance(code);
        if (advance == 0 && !IsSpace(code)) {
            m_At = next;
            return true;
        }
        const float width = advance + m_Settings.spacing.x;
        m_Remaining -= width;
        // A space completes the word before it, which is now known to fit. On a full last line the
        // space itself is left out.
        if (IsSpace(code) && !m_Eastern && m_WordStart < m_At) {
            CopyUpTo(OnLastLine() && m_Remaining <= 0 ? m_At : next);
            m_WordStart = next;
            m_LineIsEmpty = false;
        }
        // Rounding lets a line run over by up to half a unit.
        if (std::nearbyint(m_Remaining) >= 0) {
            m_Previous = code;
            m_At = next;
            return true;
        }
        if (m_LineIsEmpty || OnLastLine()) {
            return CutWord(code, next, width);
        }
        // The unfinished word is measured again on the new line. With a width of 100 and
        // characters of 10, "hello world" overflows at the "d": the output "hello " gets its
        // break, and reading resumes at the "w".
        Break();
        m_At = m_WordStart;
        return true;
    }

    bool CutWord(char32_t code, std::size_t next, float width) {
        CopyUpTo(m_At);
        m_Fits = m_Fits && (IsSpace(code) || m_Eastern);
        if (OnLastLine()) {
            // Counting past the limit makes Run report that text was left over.
            ++m_Line;
            return false;
        }
        Break();
        if (IsSpace(code)) {
            m_WordStart = next;
        } else {
            // The character that did not fit opens the new line and is charged to it even if it is
            // wider than the line, so reading always moves on. A space is swallowed by the break
            // instead.
            m_Remaining -= width;
        }
        m_At = next;
        return true;
    }

    float Advance(char32_t code) const {
        Fonts& fonts = Fonts::Get();
        return code < U' ' ? 0
                           : (fonts.Kerning(m_Settings.face, m_Previous, code) +
                              fonts.Advance(m_Settings.face, code)) *
                                 m_Settings.fontSize;
    }

    void CopyUpTo(std::size_t end) {
        // Since m_WordStart moves along, a second call for the same end writes nothing twice.
        if (m_WordStart < end) {
            m_Output += m_Text.substr(m_WordStart, end - m_WordStart);
            m_WordStart = end;
        }
    }

    void Break() {
        if (m_KeepCharCount) {
            ReplaceSpaceWithNewline(m_Output);
        } else {
            EndLine(m_Output, m_BreakSymbol);
        }
        StartLine();
    }

    void StartLine() {
        m_Remaining = m_Settings.wrapWidth;
        m_LineIsEmpty = true;
        m_Previous = 0;
        ++m_Line;
    }

    // The settings are held by reference and have to outlive the run. They are declared before
    // m_Remaining because its initialiser reads them.
    const TextSettings& m_Settings;
    std::string_view m_Text;
    char m_BreakSymbol;
    bool m_KeepCharCount;

    std::string m_Output;
    std::size_t m_At = 0;
    std::size_t m_WordStart = 0;
    float m_Remaining = m_Settings.wrapWidth;
    int m_Line = 1;
    char32_t m_Previous = 0;
    bool m_LineIsEmpty = true;
    bool m_Fits = true;
    bool m_Eastern = false; ///< From the first East Asian character on, lines break anywhere.
};

} // namespace

bool WrapText(const Ref<Label>& label, std::string_view text, std::string& final, char insertReturnSymbol) {
    if (!label) {
        final.clear();
        return false;
    }
    TextSettings settings = label->Settings();
    settings.wrapWidth = label->Width();
    return LabelWrapText(settings, insertReturnSymbol, text, final);
}

bool LabelWrapText(const TextSettings& settings, char insertReturnSymbol, std::string_view text,
                   std::string& finalText, bool keepCharCount) {
    if (settings.wrapWidth <= 0 || settings.LineHeight() < 1) {
        finalText.clear();
        return false;
    }
    // An empty text is wrapped as a single space, so the result is not empty.
    return Wrap(settings, text.empty() ? " " : text, insertReturnSymbol, keepCharCount).Run(finalText);
}

} // namespace Game::ZQTextUtil
