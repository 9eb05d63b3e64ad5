/*
 * Checks the sound manager by what really starts: the fixture listens to AudioSource and appends
 * the name of each clip to played. Effects share a pool of sources under one object, a named
 * player holds a source of its own, and music has a separate source whose volume is followed
 * through fades. Frames and seconds are stepped by hand, because repeats are judged by frame and
 * fades by game time. The last test goes through the clip names the game uses and checks that each
 * can be loaded and has a fitting length.
 */
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundHelper.h"
#include "support/WorldTest.h"
#include "table/cue/CueControllerData.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public WorldTest {
protected:
    SoundManagerTest() {
        AudioSource::Started().Add(sound, [this](const AudioClip& clip) { played.push_back(clip.name); });
    }

    // Sources are children of this object, so a count that stays the same while more sounds start
    // proves that old ones were used again.
    int SourceCount() const { return sound->Require("[_SOUND]")->ChildCount(); }
    float MusicVolume() const { return sound->Require<AudioSource>("[_BGM]")->Volume(); }

    Ref<SoundManager> sound = SoundManager::Instance();
    std::vector<std::string> played;
};

TEST_F(SoundManagerTest, AClipPlaysOnceAFrameOnSourcesThatAreReused) {
    for (const char* name : {"GetScore", "gold", "GetScore", "knob", "lock"}) {
        EXPECT_TRUE(sound->PlaySound2D(name));
    }
    // The second GetScore falls in the same frame as the first: the call still returns true, but
    // nothing new starts. Five requests therefore make four starts on four sources.
    EXPECT_THAT(played, ElementsAre("GetScore", "gold", "knob", "lock"));
    EXPECT_EQ(SourceCount(), 4);
    // Long enough for the knob clip to end but not for gold. The next two sounds find free
    // sources, so six starts have needed only four.
    RunSeconds(0.2);
    EXPECT_FALSE(sound->IsSoundPlaying("knob"));
    EXPECT_TRUE(sound->IsSoundPlaying("gold"));
    sound->PlaySound3D("GetScore", {3, 0, 0});
    SoundHelper::LevelIsLocked();
    EXPECT_EQ(played.size(), 6U);
    EXPECT_EQ(SourceCount(), 4);

    // An unknown clip is reported by the return value alone, without an error in the log.
    EXPECT_FALSE(sound->PlaySound2D("no such clip"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SoundManagerTest, APlayerKeepsItsSourceAndIsSilentWhileSoundIsOff) {
    const Ref<ISoundPlayer> player = sound->CreateSoundPlayer("search");
    player->SetLoop(true);
    // The player is left idle for two frames before its first use, and the sounds that follow must
    // not take its source from it.
    RunFrames(2);
    player->Play("matching");
    for (const char* name : {"GetScore", "gold", "knob"}) {
        sound->PlaySound2D(name);
    }
    // Only looping keeps the clip going this long, and it has to survive the three effects started
    // beside it.
    RunSeconds(5);
    EXPECT_TRUE(sound->IsSoundPlaying("matching"));

    played.clear();
    sound->DisableSound();
    EXPECT_FALSE(player->IsPlaying());
    player->Play("matching");
    // With sound off the request still counts as accepted, so a caller cannot tell from the result
    // that nothing was heard.
    EXPECT_TRUE(sound->PlaySound2D("gold"));
    EXPECT_THAT(played, IsEmpty());

    // Stopped, the player's source is still its own: the other sounds take every other source.
    sound->EnableSound();
    // Puts the second request for gold in another frame than the first, so that the once-a-frame
    // rule has no say in it.
    RunFrames(1);
    const std::array names{"GetScore", "gold", "knob", "lock"};
    for (const char* name : names) {
        sound->PlaySound2D(name);
    }
    player->Play("matching");
    // If the player had given up its source when it was stopped, playing it again would have cut
    // off one of these four or found its own place taken.
    for (const char* name : names) {
        EXPECT_TRUE(sound->IsSoundPlaying(name)) << name;
    }
    EXPECT_TRUE(player->IsPlaying());

    sound->StopAndReleaseSoundPlayer("search");
    // The reference turns false because the release destroys the player; a holder must not use it
    // afterwards.
    EXPECT_FALSE(player);
}

TEST_F(SoundManagerTest, MusicCrossFadesInGameTimeAndObeysItsSwitch) {
    sound->CrossFadeBGM(SoundDefine::BGM_Lobby, 1, 1);
    RunSeconds(1.1);
    sound->CrossFadeBGM(SoundDefine::BGM_LevelList, 1, 1, 0.8F);
    RunSeconds(0.5);
    Time::SetScale(0);
    RunSeconds(2);
    // Half of the one-second fade-out has run, so the volume is down from 1 to 0.5. Two more
    // seconds with the time scale at 0 change nothing, and the next track has not started.
    EXPECT_NEAR(MusicVolume(), 0.5, 0.05);
    EXPECT_THAT(played, ElementsAre("GameMusic #2"));
    Time::SetScale(1);
    RunSeconds(100);
    // The fade-in ends at the volume passed to the call, 0.8, not at full volume. The music is
    // still playing so long afterwards because it loops.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8F);
    EXPECT_TRUE(sound->IsBGMPlaying());

    sound->DisableBGM();
    // Asked for while music is off, the track is silent but remembered, and switching music on
    // starts it. After StopBGM nothing is remembered, so the second EnableBGM adds no fourth
    // start.
    sound->CrossFadeBGM(SoundDefine::BGM_Lobby, 0, 0);
    EXPECT_FALSE(sound->IsBGMPlaying());
    sound->EnableBGM();
    sound->StopBGM(true);
    sound->EnableBGM();
    EXPECT_THAT(played, ElementsAre("GameMusic #2", "GameMusic #1", "GameMusic #2"));
}

TEST_F(SoundManagerTest, EveryNameTheGamePlaysHasABakedClip) {
    namespace S = SoundDefine;
    using Table = CueControllerData;
    std::vector<std::string_view> names = {S::WinGame,
                                           S::LoseGame,
                                           S::WinGame_Score,
                                           S::GetScore,
                                           S::TurnEnd,
                                           S::Star,
                                           S::Star1_3,
                                           S::Star2,
                                           S::SwitchPage,
                                           S::NormalButton,
                                           S::OkButton,
                                           S::CancelButton,
                                           S::OpenWindow,
                                           S::CloseWindow,
                                           S::CoinGet,
                                           S::Warning,
                                           S::Clap,
                                           S::Clap_1,
                                           S::Clap_2,
                                           S::Combo1,
                                           S::Combo2,
                                           S::Combo3,
                                           S::Combo4,
                                           S::FoulCatcall,
                                           S::BuySuccess,
                                           S::Countdown,
                                           S::Gold,
                                           S::MatchSuccess,
                                           S::Matching,
                                           S::Lock,
                                           S::ScaleRulerScroll,
                                           Table::BlackOrMainBallInHoleClip,
                                           Table::doubleBallClip,
                                           Table::edgeClip,
                                           Table::foulClip,
                                           Table::OnTurn};
    // These tables hold several lists of clips each, so they take one more level of looping than
    // the plain list of combo clips below.
    for (const auto& ladder : {Table::adClips, Table::ballClips, Table::holeClips}) {
        names.insert(names.end(), ladder.begin(), ladder.end());
    }
    names.insert(names.end(), Table::comboBallClips.begin(), Table::comboBallClips.end());
    for (const std::string_view name : names) {
        const Ref<AudioClip> clip = sound->GetAudioClip(name);
        // A missing clip ends the test here, because the length check below reads through the
        // pointer.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_LT(clip->seconds, 4) << name;
    }
    // The music loops, so it must bear hearing again: a minute or more of it.
    for (const std::string_view name : {S::BGM_Lobby, S::BGM_LevelList, S::BGM_Game}) {
        const Ref<AudioClip> clip = sound->GetAudioClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->seconds, 60) << name;
    }
}

} // namespace
} // namespace Game
