/*
 * Tests when routines resume, how they wait for each other and what stops them. Each routine
 * appends a mark once its wait is over, so the contents of marks show which ones went on and in
 * what order. The frame counts rest on 60 frames to a second: a wait of 0.5 s ends in the 30th
 * frame.
 */
#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Routines : public WorldTest {
protected:
    Routine NoteAfter(Wait wait, int mark) {
        co_await wait;
        marks.push_back(mark);
    }

    // Waits for a routine directly, then through the handle of one already started, then for an
    // empty Routine, which must not hold it up.
    Routine Nesting() {
        Routine inner = NoteAfter(Seconds(0.5), 1);
        co_await inner;
        const RoutineHandle other = RunRoutine(&owner, NoteAfter(Seconds(0.5), 2));
        co_await other;
        Routine empty;
        co_await empty;
        marks.push_back(3);
    }

    static Routine Throwing() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Object owner;
    std::vector<int> marks;
};

TEST_F(Routines, EachWaitEndsInItsOwnPhaseAndOnItsOwnClock) {
    // Started in the reverse of the expected order, so the phases decide it. A negative time is
    // over in the first frame, between the physics step and the end of the frame.
    RunRoutine(&owner, NoteAfter(EndOfFrame(), 3));
    RunRoutine(&owner, NoteAfter(Seconds(-1), 2));
    RunRoutine(&owner, NoteAfter(NextPhysicsStep(), 1));
    RunFrames();
    EXPECT_THAT(std::exchange(marks, {}), ElementsAre(1, 2, 3));

    RunRoutine(&owner, NoteAfter(Seconds(0.5), 5));
    RunRoutine(&owner, NoteAfter(RealSeconds(0.5), 4));
    // At scale 0 only the real-time wait gets on. The scaled one still needs its full 30 frames
    // afterwards, so it is pending after 29.
    Time::SetScale(0);
    RunFrames(30);
    Time::SetScale(1);
    RunFrames(29);
    EXPECT_THAT(marks, ElementsAre(4));
    RunFrames();
    EXPECT_THAT(marks, ElementsAre(4, 5));
}

TEST_F(Routines, OneRoutineCanWaitForAnother) {
    const RoutineHandle outer = RunRoutine(&owner, Nesting());
    // The first wait ends in frame 30 and the second begins there, so mark 2 is not yet due in
    // frame 59.
    RunFrames(59);
    EXPECT_THAT(marks, ElementsAre(1));
    RunFrames(2);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
    EXPECT_FALSE(outer);
}

TEST_F(Routines, TheyStopByTagNameOwnerOrDeactivationButDelayedCallsGoOn) {
    const Ref<SceneObject> object = SceneObject::Create("host");
    const Ref<EngineComponent> host = object->AddComponent<EngineComponent>();
    Object shortLived;
    // Negative marks belong to routines that must be stopped before they resume: by owner, tag,
    // name and, further down, deactivation.
    RunRoutine(&shortLived, NoteAfter(NextFrame(), -1));
    RunRoutine(&owner, NoteAfter(NextFrame(), -2), "doomed");
    RunRoutine(&owner, NoteAfter(NextFrame(), 1), "spared");
    host->StartRoutine(NoteAfter(NextFrame(), -3), "named");
    host->StartRoutine(NoteAfter(NextFrame(), 2));
    shortLived.Expire();
    KillRoutines("doomed");
    host->StopRoutine("named");
    RunFrames();

    host->StartRoutine(NoteAfter(NextFrame(), -4));
    host->ExposeMethod("Tick", Action([this] { marks.push_back(3); }));
    // The calls fall at 0.5 s and 1.5 s, both while the object is inactive. The one due at 2.5 s
    // is cancelled, which leaves two marks of 3.
    host->CallRepeating("Tick", 0.5F, 1);
    object->SetActive(false);
    RunSeconds(2);
    host->CancelCall("Tick");
    RunSeconds(2);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 3));
    EXPECT_FALSE(host->IsCallPending());
}

TEST_F(Routines, OneThatThrowsIsLoggedOnceAndEnds) {
    const RoutineHandle running = RunRoutine(&owner, Throwing());
    RunFrames(3);
    EXPECT_FALSE(running);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

} // namespace
} // namespace engine
