/*
 * Tests how the world runs scene objects: hook order, physics pace, destruction in the middle of a
 * callback, errors, scene changes, reparenting and events. Reporter components write their hooks
 * to a journal, which the test empties with Take() after each stage and compares; Scripted ones
 * run an action the test hands them. Tests step the world by hand, which separates what a call
 * does at once from what waits for the next frame.
 */
#include "engine/core/Files.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journal = std::vector<std::string>;

// Several Reporters share one journal, so it shows their hooks relative to each other. It is held
// by reference and must outlive the component.
struct Reporter : EngineComponent {
    Reporter(Journal& into, std::string called, int order = 0)
        : journal(into), name(std::move(called)), rank(order) {}

    void Note(std::string_view hook) { journal.push_back(fmt::format("{} {}", name, hook)); }
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }
    int ExecutionOrder() const override { return rank; }

    Journal& journal;
    std::string name;
    int rank;
};

struct Scripted : EngineComponent {
    void OnFrame() override {
        if (eachFrame) {
            eachFrame();
        }
    }

    // The action may destroy this component, yet the body runs on to the next co_await, so touched
    // must still be valid memory. The second wait must not end, because the owner is gone by then.
    Routine Later(Action action) {
        co_await NextFrame();
        action();
        ++touched;
        co_await NextFrame();
        ADD_FAILURE() << "a routine outlived its owner";
    }

    Action eachFrame;
    Event<> event;
    int touched = 0;
};

class LifeCycle : public WorldTest {
protected:
    // Ends the world before the base class would: the last hooks of the Reporters still write to
    // journal, which no longer exists when the base destructor runs.
    ~LifeCycle() override { world.reset(); }

    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(LifeCycle, HooksComeInOrderAndOnlyWhileActive) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetActive(false);
    // Rank -1 puts the parent ahead of the child in the step, frame and late hooks. Creation,
    // activation and the first frame do not follow it: there the child comes first.
    parent->AddComponent<Reporter>(journal, "p", -1);
    SceneObject::Create("child", parent)->AddComponent<Reporter>(journal, "c");
    RunFrames();
    EXPECT_THAT(Take(), testing::IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("c created", "c activated", "p created", "p activated"));
    world->RunFrame(0.01);
    EXPECT_THAT(Take(), ElementsAre("c first", "p first", "p step", "c step", "p frame", "c frame", "p late",
                                    "c late"));

    // Destroy leaves the object alive through the next frame, whose frame and late hooks still run
    // before it is deactivated. That frame has zero length and so no physics step.
    Destroy(parent);
    EXPECT_TRUE(parent);
    world->RunFrame(0);
    EXPECT_FALSE(parent);
    EXPECT_THAT(Take(), ElementsAre("p frame", "c frame", "p late", "c late", "p deactivated",
                                    "c deactivated", "p destroyed", "c destroyed"));
}

TEST_F(LifeCycle, PhysicsKeepsItsPaceAtAnyFrameRateAndDoesNotChaseAStall) {
    SceneObject::Create("o")->AddComponent<Reporter>(journal, "r");
    for (const int rate : {30, 60, 144}) {
        // Two seconds at each rate must give 200 steps of 0.01 s. At 144 frames a second a frame
        // is shorter than a step, so the remainder has to carry over between frames.
        for (int frame = 0; frame < 2 * rate; ++frame) {
            world->RunFrame(1.0 / rate);
        }
        EXPECT_EQ(std::ranges::count(Take(), "r step"), 200) << rate;
    }
    // Thirty seconds would owe 3000 steps; the frame is held to 10, so catching up cannot cause a
    // further stall.
    world->RunFrame(30);
    EXPECT_EQ(std::ranges::count(Take(), "r step"), 10);
}

TEST_F(LifeCycle, AnObjectMayDestroyItselfFromAnythingItRuns) {
    using Arrange = void (*)(Scripted&, Action);
    // Each way calls end from a different place. The sequence and the event hold it twice, and the
    // second call must be skipped once the first has destroyed the owner.
    const std::array<Arrange, 5> ways{
        [](Scripted& self, Action end) { self.eachFrame = std::move(end); },
        [](Scripted& self, Action end) { self.StartRoutine(self.Later(std::move(end))); },
        [](Scripted& self, Action end) { tween::Progress(&self, 1, [end](float) { end(); }); },
        [](Scripted& self, Action end) { tween::Sequence(&self).AppendCallback(end).AppendCallback(end); },
        [](Scripted& self, Action end) {
            self.event.Add(&self, end);
            self.event.Add(&self, end);
            self.eachFrame = [&self] { self.event(); };
        },
    };
    for (const Arrange arrange : ways) {
        const Ref<Scripted> component = SceneObject::Create("doomed")->AddComponent<Scripted>();
        Scripted& self = *component;
        int calls = 0;
        // touched is written after DestroyImmediately, so the component has to stay in memory
        // until the callback it is running returns.
        arrange(self, [&] {
            DestroyImmediately(self.sceneObject());
            ++self.touched;
            ++calls;
        });
        RunFrames(5);
        EXPECT_FALSE(component);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(LifeCycle, UsingSomethingDestroyedIsLoggedAndTheFrameGoesOn) {
    const Ref<SceneObject> gone = SceneObject::Create("gone");
    DestroyImmediately(gone);
    const Ref<SceneObject> object = SceneObject::Create("careless");
    // The use of the destroyed object fails inside this frame hook. The log has to name Scripted,
    // and the Reporter beside it must still get its frame.
    object->AddComponent<Scripted>()->eachFrame = [gone] { gone->SetActive(true); };
    object->AddComponent<Reporter>(journal, "next");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("destroyed (in Scripted)")));
    EXPECT_THAT(Take(), testing::Contains("next frame"));
}

TEST_F(LifeCycle, ASceneLoadSparesOnlyWhatIsKept) {
    WriteAsset("Scenes/Next.xml", R"(<Scene><Object name="newcomer"/></Scene>)");
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::Load("Next");
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept && FindSceneObject("newcomer"));

    // A scene without a file does not throw out of Load; after the next frame it shows in
    // World::Failure and in one logged error.
    Scenes::Load("Nowhere");
    RunFrames();
    EXPECT_THAT(World::Failure(), testing::Optional(HasSubstr("Nowhere.xml")));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(LifeCycle, ANewParentCanLeaveAnObjectWhereItIs) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetLocalPosition({5, 0, 0});
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    const Ref<SceneObject> child = SceneObject::Create("child");
    child->SetPosition({9, 0, 0});
    // The child is 4 to the right of the parent. The turn makes the parent's forward point right
    // and its scale of 2 halves the distance, so the local position becomes (0, 0, 2).
    child->SetParent(parent, Keep::World);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5);
    EXPECT_LT(glm::distance(child->Forward(), kForward), 1e-5);
    EXPECT_NEAR(child->Scale().x, 1, 1e-5);

    parent->SetLocalPosition(Vec3(0));
    EXPECT_LT(glm::distance(child->TransformPoint(Vec3(0)), Vec3(4, 0, 0)), 1e-5);
    // The parent already stands above the child, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

struct Listener : Object {
    void Count() { ++calls; }

    int calls = 0;
};

TEST(Event, HandlersMayComeAndGoDuringARaise) {
    Event<> event;
    Listener first;
    Listener removed;
    Listener last;
    Listener added;
    // The handler changes the list during the raise: removed must not be called although its turn
    // was still to come, and added waits for the next raise.
    event.Add(&first, [&] {
        event.RemoveAll(&first);
        event.Remove(&removed, &Listener::Count);
        event.Add(&added, &Listener::Count);
    });
    event.Add(&removed, &Listener::Count);
    event.Add(&last, &Listener::Count);
    // Adding the same owner and method again makes no second call.
    event.Add(&last, &Listener::Count);
    event();
    EXPECT_EQ(std::tuple(removed.calls, last.calls, added.calls), std::tuple(0, 1, 0));
    last.Expire();
    event();
    EXPECT_EQ(std::tuple(last.calls, added.calls), std::tuple(1, 1));
}

} // namespace
} // namespace engine
