#include "baker/sound/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include <fmt/format.h>

namespace baker::sound {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kSoftGain = 0.55;
constexpr double kAccentGain = 1.3;
constexpr double kUnpitchedHz = 440;
constexpr double kStrumSeconds = 0.007;

std::optional<double> ToNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Hertz, a note name such as "C4", "F#3" or "Bb2", or "x" for a drum.
double ToPitch(std::string_view text) {
    if (const auto hz = ToNumber(text)) {
        return *hz;
    }
    if (text == "x") {
        return kUnpitchedHz;
    }
    const std::size_t letter = text.size() < 2 ? text.npos : std::string_view("C_D_EF_G_A_B").find(text[0]);
    const int shift = letter == text.npos ? 0 : (text[1] == '#') - (text[1] == 'b');
    const auto octave = letter == text.npos ? std::nullopt : ToNumber(text.substr(shift == 0 ? 1 : 2));
    if (!octave) {
        throw std::runtime_error(fmt::format("'{}' is not a pitch", text));
    }
    const double semitonesFromA4 = static_cast<double>(letter) + shift - 9 + 12 * (*octave - 4);
    return 440 * std::exp2(semitonesFromA4 / 12);
}

/// One line: plain words, and options written name=number.
class Line {
public:
    explicit Line(const std::string& text) {
        std::istringstream stream(text.substr(0, text.find("//")));
        for (std::string word; stream >> std::quoted(word);) {
            const std::size_t equals = word.find('=');
            if (equals == std::string::npos) {
                m_Words.push_back(word);
            } else if (const auto value = ToNumber(std::string_view(word).substr(equals + 1))) {
                m_Options[word.substr(0, equals)] = *value;
            } else {
                throw std::runtime_error(fmt::format("'{}' needs a number", word));
            }
        }
    }

    const std::vector<std::string>& Words() const { return m_Words; }

    const std::string& Word(std::size_t index) const {
        if (index >= m_Words.size()) {
            throw std::runtime_error(fmt::format("something is missing after '{}'", m_Words.back()));
        }
        return m_Words[index];
    }

    double Take(const std::string& name, double fallback) {
        const auto option = m_Options.extract(name);
        return option ? option.mapped() : fallback;
    }

    void RefuseLeftovers() const {
        if (!m_Options.empty()) {
            throw std::runtime_error(fmt::format("unknown option '{}'", m_Options.begin()->first));
        }
    }

private:
    std::vector<std::string> m_Words;
    std::map<std::string, double> m_Options;
};

class Parser {
public:
    void Read(Line& line, const std::string& origin) {
        const std::string& keyword = line.Word(0);
        if (keyword == "instrument") {
            m_Recipe.instruments.push_back({line.Word(1)});
        } else if (keyword == "tone" || keyword == "noise") {
            ReadLayer(line);
        } else if (keyword == "clip") {
            ReadClip(line, origin);
        } else if (keyword == "play") {
            ReadPlay(line);
        } else if (keyword == "scatter") {
            ReadScatter(line);
        } else if (keyword == "voice") {
            ReadVoice(line);
        } else if (keyword == "|") {
            ReadBars(line);
        } else {
            throw std::runtime_error(fmt::format("unknown keyword '{}'", keyword));
        }
        line.RefuseLeftovers();
    }

    Recipe Finish() { return std::move(m_Recipe); }

private:
    /// The instrument that lines of bars are played on, and how far it has come.
    struct Voice {
        Note note;
        double beat = 0;
        std::size_t soundingFrom = 0; ///< The clip's notes from here on are lengthened by "-".
    };

    Clip& CurrentClip() {
        if (m_Recipe.clips.empty()) {
            throw std::runtime_error("notes need a clip above them");
        }
        return m_Recipe.clips.back();
    }

    /// From -1 to 1. Scaled by hand, because the standard distributions differ between libraries.
    double Chance() { return static_cast<double>(m_Random()) / std::minstd_rand::max() * 2 - 1; }

    /// Swing lengthens the first half of every beat.
    double Seconds(double beat) const {
        const double whole = std::floor(beat + 1e-9);
        const double part = beat - whole;
        const double swung = part < 0.5 ? 2 * part * m_Swing : 1 - 2 * (1 - part) * (1 - m_Swing);
        return (whole + swung) * m_SecondsPerBeat;
    }

    void ReadLayer(Line& line) {
        if (m_Recipe.instruments.empty()) {
            throw std::runtime_error("a layer needs an instrument above it");
        }
        static constexpr std::pair<const char*, double Layer::*> kOptions[] = {
            {"ratio", &Layer::ratio},
            {"hz", &Layer::hz},
            {"gain", &Layer::gain},
            {"delay", &Layer::delay},
            {"attack", &Layer::attack},
            {"decay", &Layer::decay},
            {"release", &Layer::release},
            {"glide", &Layer::glide},
            {"glide_time", &Layer::glideTime},
            {"q", &Layer::q},
            {"fm", &Layer::fm},
            {"fm_ratio", &Layer::fmRatio},
            {"fm_decay", &Layer::fmDecay},
            {"tremolo", &Layer::tremolo},
            {"tremolo_hz", &Layer::tremoloHz}};
        Layer layer{.isNoise = line.Word(0) == "noise"};
        for (const auto& [name, field] : kOptions) {
            layer.*field = line.Take(name, layer.*field);
        }
        if (std::min({layer.attack, layer.decay, layer.release, layer.glideTime, layer.fmDecay, layer.q}) <=
            0) {
            throw std::runtime_error("times and q must be above 0");
        }
        m_Recipe.instruments.back().layers.push_back(layer);
    }

    void ReadClip(Line& line, const std::string& origin) {
        m_SecondsPerBeat = 60 / line.Take("tempo", 60);
        m_Swing = line.Take("swing", 0.5);
        m_Looseness = line.Take("loose", 0);
        m_Voice.reset();

        Clip clip{.name = line.Word(1), .origin = origin};
        clip.loudness = line.Take("loudness", clip.loudness);
        clip.peak = line.Take("peak", clip.peak);
        clip.room = line.Take("room", 0);
        clip.loop = line.Take("loop", 0) * m_SecondsPerBeat;
        clip.stereo = line.Take("stereo", 0) != 0;
        m_Recipe.clips.push_back(std::move(clip));
    }

    Note ReadNote(Line& line) const {
        const auto instrument = std::ranges::find(m_Recipe.instruments, line.Word(1), &Instrument::name);
        if (instrument == m_Recipe.instruments.end()) {
            throw std::runtime_error(fmt::format("unknown instrument '{}'", line.Word(1)));
        }
        return {.instrument = &*instrument,
                .start = Seconds(line.Take("at", 0)),
                .length = line.Take("length", 0) * m_SecondsPerBeat,
                .gain = line.Take("gain", 1),
                .pan = line.Take("pan", 0)};
    }

    /// Adds the pitches of "C4+E4+G4", slightly rolled as a hand would play them.
    void AddChord(Note note, const std::string& pitches) {
        std::istringstream stream(pitches);
        for (std::string pitch; std::getline(stream, pitch, '+');) {
            note.hz = ToPitch(pitch);
            CurrentClip().notes.push_back(note);
            note.start += kStrumSeconds;
        }
    }

    void ReadPlay(Line& line) {
        Note note = ReadNote(line);
        const auto times = static_cast<int>(line.Take("times", 1));
        const double fade = line.Take("fade", 1);
        const double slow = line.Take("slow", 1);
        double gap = line.Take("every", 0) * m_SecondsPerBeat;
        for (int turn = 0; turn < times; ++turn) {
            for (std::size_t index = 2; index < std::max<std::size_t>(line.Words().size(), 3); ++index) {
                AddChord(note, line.Word(index));
                note.start += gap;
                note.gain *= fade;
                gap *= slow;
            }
        }
    }

    /// Many notes at chance times and pitches, swelling quickly and thinning out: applause, coins.
    void ReadScatter(Line& line) {
        const Note first = ReadNote(line);
        const double hz = ToPitch(line.Word(2));
        const double over = line.Take("over", 1) * m_SecondsPerBeat;
        const double octaves = line.Take("spread", 0);
        for (auto left = static_cast<int>(line.Take("count", 1)); left > 0; --left) {
            const double progress = std::abs(Chance() + Chance()) / 2;
            Note note = first;
            note.start += progress * over;
            note.hz = hz * std::exp2(Chance() * octaves);
            note.gain *= (0.7 + 0.3 * Chance()) * std::min(0.4 + 8 * progress, 1.15 - progress);
            note.pan = 0.8 * Chance();
            CurrentClip().notes.push_back(note);
        }
    }

    void ReadVoice(Line& line) {
        const double bar = line.Take("bar", 1);
        m_Voice = {ReadNote(line), (bar - 1) * kBeatsPerBar, CurrentClip().notes.size()};
    }

    /// The steps between two bar lines share the bar evenly.
    void ReadBars(Line& line) {
        const std::vector<std::string>& words = line.Words();
        if (!m_Voice || words.back() != "|") {
            throw std::runtime_error("bars need a voice above them and a closing '|'");
        }
        for (auto times = static_cast<int>(line.Take("times", 1)); times > 0; --times) {
            for (auto bar = words.begin() + 1; bar != words.end(); ++bar) {
                const auto end = std::find(bar, words.end(), "|");
                const double beats = kBeatsPerBar / static_cast<double>(end - bar);
                for (; bar != end; ++bar) {
                    ReadStep(*bar, beats);
                }
            }
        }
    }

    void ReadStep(std::string step, double beats) {
        std::vector<Note>& notes = CurrentClip().notes;
        Note note = m_Voice->note;
        note.start = Seconds(m_Voice->beat);
        m_Voice->beat += beats;
        note.length = Seconds(m_Voice->beat) - note.start;

        if (step == "-") {
            for (std::size_t index = m_Voice->soundingFrom; index < notes.size(); ++index) {
                notes[index].length += note.length;
            }
            return;
        }
        m_Voice->soundingFrom = notes.size();
        if (step == ".") {
            return;
        }
        if (step.ends_with('?') || step.ends_with('!')) {
            note.gain *= step.ends_with('?') ? kSoftGain : kAccentGain;
            step.pop_back();
        }
        note.gain *= 1 + 0.15 * m_Looseness * Chance();
        note.start += 0.012 * m_Looseness * std::abs(Chance());
        AddChord(note, step);
    }

    Recipe m_Recipe;
    std::optional<Voice> m_Voice;
    std::minstd_rand m_Random;
    double m_SecondsPerBeat = 1;
    double m_Swing = 0.5;
    double m_Looseness = 0;
};

} // namespace

Recipe ParseRecipe(std::string_view text, const std::string& fileName) {
    Parser parser;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string source; std::getline(lines, source);) {
        const std::string origin = fmt::format("{}:{}", fileName, ++number);
        try {
            if (Line line(source); !line.Words().empty()) {
                parser.Read(line, origin);
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", origin, error.what()));
        }
    }
    return parser.Finish();
}

} // namespace baker::sound
