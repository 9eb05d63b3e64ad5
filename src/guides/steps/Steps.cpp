// The steps of the tutorial, by the level that starts them. Each holds only what sets it apart.

#include "data/DataMgr.h"
#include "framework/util/GameUtil.h"
#include "guides/steps/AimGuide.h"
#include "guides/steps/HitPointGuides.h"
#include "guides/steps/PointerGuide.h"
#include "guides/steps/ShotGuide.h"
#include "match/listeners/GameListener.h"
#include "table/GameResponse.h"

namespace Game {
namespace {

// These ids are shared by several steps. The black has no constant here, because kBlackBallId
// comes from elsewhere.
constexpr int kYellowBall = 1;
constexpr int kStripedBall = 10;
constexpr int kTopMiddlePocket = 1;
constexpr int kBottomMiddlePocket = 4;

// A hit point is an offset from the centre of the cue ball with y pointing up, so (0, -1) is a low
// hit for back spin and (0, 1) a high one for top spin.
constexpr Vec2 kCentre{0, 0};
constexpr Vec2 kBackSpin{0, -1};
constexpr Vec2 kTopSpin{0, 1};

// The first strip serves both display steps of level 2. The counter serves levels 3 and 6, since
// one place shows either the misses or the clock, so moving it affects both lessons.
constexpr std::string_view kTargetStrip = "Anchor_TopLeft/pos_bubble";
constexpr std::string_view kLimitCounter = "Anchor_Top/pos_bubble";

// Used by 20021 in level 2 and 20026 in the practice match. A change of ball, pocket or offset
// here moves both lessons; the caller decides just which step follows.
AimGuide::Lesson PotYellow(int next) {
    return {.ballId = kYellowBall, .pocketId = kTopMiddlePocket, .startOffset = -10, .next = next};
}

// The counterpart for 20023 and 20028: the other middle pocket, an offset of 10 where the yellow
// has -10, and an arrow set to point down instead of the Lesson's default.
AimGuide::Lesson PotBlack(int next) {
    return {.ballId = kBlackBallId,
            .pocketId = kBottomMiddlePocket,
            .startOffset = 10,
            .arrow = BaseGuide::ArrowDir::Down,
            .next = next};
}

// Level 1: aim and shoot.

struct Guide20001 final : AimGuide {
    // A field that is not named keeps the default that Lesson gives it, so no pocket is chosen by
    // this step.
    Guide20001() : AimGuide({.ballId = kBlackBallId, .startOffset = -10, .next = 20002}) {}
};
// Ties the type to its number. Steps refer to each other by such plain numbers, as 20001 does to
// 20002, so renumbering a step means changing the `next` of the step before it as well; the
// compiler will not notice a mismatch.
GUIDE_STEP(Guide20001, 20001);

struct Guide20002 final : ShotGuide {
    Guide20002() : ShotGuide({.hitPoint = kCentre}) {}
};
GUIDE_STEP(Guide20002, 20002);

// The same without any help. No level starts these two.

struct Guide20003 final : AimGuide {
    Guide20003() : AimGuide({.ballId = kBlackBallId, .next = 20004}) {}
};
GUIDE_STEP(Guide20003, 20003);

struct Guide20004 final : ShotGuide {
    // An empty optional is not the same as kCentre: the centre is a definite point to hit, while
    // this names no point at all.
    Guide20004() : ShotGuide({.hitPoint = std::nullopt}) {}
};
GUIDE_STEP(Guide20004, 20004);

// Level 2: the targets first, and then the black.

struct Guide20005 final : DisplayGuide {
    // Two runs make up this level: 20005, 20021, 20022 for the yellow, then 20006, 20023, 20024
    // for the black. The shot 20022 does not name 20006 as its follower.
    Guide20005() : DisplayGuide(kTargetStrip, 20021) {}
};
GUIDE_STEP(Guide20005, 20005);

struct Guide20021 final : AimGuide {
    Guide20021() : AimGuide(PotYellow(20022)) {}
};
GUIDE_STEP(Guide20021, 20021);

struct Guide20022 final : ShotGuide {
    Guide20022() : ShotGuide({.hitPoint = kCentre}) {}
};
GUIDE_STEP(Guide20022, 20022);

struct Guide20006 final : DisplayGuide {
    Guide20006() : DisplayGuide(kTargetStrip, 20023) {}

    // Turned off before the base starts the step, and turned on again in OnAnyPress. The two
    // overrides are a pair, so another way of ending this step would have to restore the setting
    // too.
    void StartGuide() override {
        GameListener::SetAutoLookAtBall(false);
        DisplayGuide::StartGuide();
    }

    // Replaces the base's handling of a press. The setting comes back after Finish through a
    // static call, which needs nothing from this step any more.
    void OnAnyPress() override {
        Finish();
        GameListener::SetAutoLookAtBall(true);
    }
};
GUIDE_STEP(Guide20006, 20006);

struct Guide20023 final : AimGuide {
    Guide20023() : AimGuide(PotBlack(20024)) {}
};
GUIDE_STEP(Guide20023, 20023);

struct Guide20024 final : ShotGuide {
    Guide20024() : ShotGuide({.hitPoint = kCentre}) {}
};
GUIDE_STEP(Guide20024, 20024);

// Level 3: the misses, and taking a shot back.

struct Guide20007 final : DisplayGuide {
    Guide20007() : DisplayGuide(kLimitCounter) {}
};
GUIDE_STEP(Guide20007, 20007);

// A round restored from a save has no earlier shot to take back, and so no button until the next shot.
struct Guide20025 final : ButtonGuide {
    Guide20025() : ButtonGuide("Anchor_TopLeft/btn_back_to_LastRount") {}
};
GUIDE_STEP(Guide20025, 20025);

// Level 6: the clock.

struct Guide20009 final : DisplayGuide {
    Guide20009() : DisplayGuide(kLimitCounter) {}
};
GUIDE_STEP(Guide20009, 20009);

// Level 9: back spin.

struct Guide20010 final : SpinLessonGuide {
    // Opens a run of five: 20010 sets up the cue, 20011 opens the picker, 20012 asks for an edge,
    // 20013 closes the picker and 20014 takes the shot. Level 13 has the same shape in 20015 to
    // 20019.
    Guide20010() : SpinLessonGuide(kYellowBall, 20011) {}

    // Takes the direction from the table for this ball and pocket, so it follows the layout. Level
    // 13 reads a fixed angle from the settings instead.
    void SetCue() override {
        const Ref<GameResponse> table = GameResponse::Instance();
        table->SetCueForward(table->GetTargetBallDir(kYellowBall, kTopMiddlePocket));
    }
};
GUIDE_STEP(Guide20010, 20010);

struct Guide20011 final : OpenPickerGuide {
    Guide20011() : OpenPickerGuide(20012) {}
};
GUIDE_STEP(Guide20011, 20011);

struct Guide20012 final : PickEdgeGuide {
    // The edge has to agree with the hit point at the end of the run: Bottom goes with kBackSpin
    // in 20014, and Top in 20017 with kTopSpin in 20019. Changed alone, the lesson would have the
    // player pick one spin and then ask for another.
    Guide20012() : PickEdgeGuide(Edge::Bottom, 20013) {}
};
GUIDE_STEP(Guide20012, 20012);

struct Guide20013 final : ClosePickerGuide {
    Guide20013() : ClosePickerGuide(20014) {}
};
GUIDE_STEP(Guide20013, 20013);

struct Guide20014 final : ShotGuide {
    Guide20014() : ShotGuide({.hitPoint = kBackSpin, .holdsAutoAim = false}) {}
};
GUIDE_STEP(Guide20014, 20014);

// Level 13: top spin.

struct Guide20015 final : SpinLessonGuide {
    Guide20015() : SpinLessonGuide(kBlackBallId, 20016) {}

    void SetCue() override {
        const GlobaInfo& globals = DataMgr::Instance()->GameGlobalInfo();
        // Given a value beforehand, so that the rotation below never uses an uninitialised angle,
        // even if parsing writes nothing.
        float degrees = 0;
        ParseField(globals.GetGlobalMsgByID(GlobaInfo::kLessonCueAngle).value_or(""), degrees);
        GameResponse::Instance()->SetCueRotation(AngleAxis(degrees, kUp), true);
    }
};
GUIDE_STEP(Guide20015, 20015);

struct Guide20016 final : OpenPickerGuide {
    Guide20016() : OpenPickerGuide(20017) {}
};
GUIDE_STEP(Guide20016, 20016);

struct Guide20017 final : PickEdgeGuide {
    Guide20017() : PickEdgeGuide(Edge::Top, 20018) {}
};
GUIDE_STEP(Guide20017, 20017);

struct Guide20018 final : ClosePickerGuide {
    Guide20018() : ClosePickerGuide(20019) {}
};
GUIDE_STEP(Guide20018, 20018);

struct Guide20019 final : ShotGuide {
    Guide20019() : ShotGuide({.hitPoint = kTopSpin, .holdsAutoAim = false}) {}
};
GUIDE_STEP(Guide20019, 20019);

// Level 17: the bonus pocket.

struct Guide20020 final : PointerGuide {
    void ShowContent() override {
        // With no bonus pocket on the table there is nothing to point at, and the step shows no
        // bubble. The position is converted because the pocket lies in the world and the bubble in
        // the interface.
        if (const Ref<SceneObject> pocket = GameListener::GetCurrentAwardHole()) {
            ShowBubble(ArrowDir::Up, GameUtil::TransformWorldPos_To_UIWorldPos(pocket->Position()),
                       kBesidePocket);
        }
    }
};
GUIDE_STEP(Guide20020, 20020);

// Level 41: striped balls are in the way.

struct Guide20008 final : PointerGuide {
    // Tied to ball 10, so the layout of this level has to contain that ball.
    void ShowContent() override { ShowBubble(ArrowDir::Left, BallUIPosition(kStripedBall), kBesideBall); }
};
GUIDE_STEP(Guide20008, 20008);

// The guided practice match, on the layout of level 2.

struct Guide20026 final : AimGuide {
    // The practice match has the pairs 20026, 20027 for the yellow and 20028, 20029 for the black.
    // The lessons are those of level 2 without the display steps, and 20027 does not name 20028.
    Guide20026() : AimGuide(PotYellow(20027)) {}
};
GUIDE_STEP(Guide20026, 20026);

struct Guide20027 final : ShotGuide {
    Guide20027() : ShotGuide({.hitPoint = kCentre}) {}
};
GUIDE_STEP(Guide20027, 20027);

struct Guide20028 final : AimGuide {
    Guide20028() : AimGuide(PotBlack(20029)) {}
};
GUIDE_STEP(Guide20028, 20028);

struct Guide20029 final : ShotGuide {
    Guide20029() : ShotGuide({.hitPoint = kCentre}) {}
};
GUIDE_STEP(Guide20029, 20029);

} // namespace
} // namespace Game
