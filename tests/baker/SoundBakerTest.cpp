/*
 * Parses short recipe texts, then either renders the clip and measures its samples, reads the
 * parsed notes directly, or expects the parsing itself to throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baker/sound/Synthesiser.h"

namespace baker::sound {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Samples RenderOnly(const std::string& text) {
    return Render(ParseRecipe(text, "test.sound").clips.at(0)).at(0);
}

TEST(SoundBaker, ANoteHasItsPitchAndStaysUnderThePeak) {
    const Samples samples = RenderOnly("instrument a\n tone decay=1\nclip x loudness=0 peak=-6\n play a A3");
    int rises = 0;
    for (int index = 1; index < kSampleRate; ++index) {
        // One upward zero crossing per cycle, counted over the first second, gives the pitch in
        // hertz: 220 for A3.
        rises += samples[index - 1] < 0 && samples[index] >= 0;
    }
    EXPECT_NEAR(rises, 220, 1);
    EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.005);
}

TEST(SoundBaker, ALoopHasItsLengthAndRingsOnAcrossTheSeam) {
    const Samples samples =
        RenderOnly("instrument a\n tone decay=1\nclip x tempo=120 loop=4 room=0.3\n play a 100 at=3.9");
    ASSERT_EQ(samples.size(), 2U * kSampleRate);
    // The note starts at beat 3.9, 0.05 s before the end of the 2 s loop, so sound this early is
    // its tail carried over the seam.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 500), 0.05);
    EXPECT_NEAR(samples.back(), samples.front(), 0.005);
}

TEST(SoundBaker, BarsPlaceHoldAndSwingTheirNotes) {
    const Recipe recipe =
        ParseRecipe("instrument a\n tone\nclip x swing=0.75\nvoice a bar=2\n| . C4 - - . . A4+A5 . |", "t");
    const std::vector<Note>& notes = recipe.clips.at(0).notes;
    ASSERT_EQ(notes.size(), 3U);
    // Eight steps share the four beats from beat 4. C4 on the second step would start at 4.5,
    // swing moves it to 4.75, and its two dashes hold it until beat 6.
    EXPECT_DOUBLE_EQ(notes[0].start, 4.75);
    EXPECT_DOUBLE_EQ(notes[0].length, 1.25);
    EXPECT_DOUBLE_EQ(notes[1].start, 7);
    EXPECT_DOUBLE_EQ(notes[2].hz, 880);
}

TEST(SoundBaker, AMistakeNamesItsLine) {
    for (const char* line :
         {"play b C4", "play a H4", "play a", "play a C4 gian=1", "tone decay=0", "| C4 |", "hum"}) {
        EXPECT_THAT([&] { ParseRecipe(std::string("instrument a\nclip x\n") + line, "test.sound"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("test.sound:3: ")))
            << line;
    }
}

} // namespace
} // namespace baker::sound
