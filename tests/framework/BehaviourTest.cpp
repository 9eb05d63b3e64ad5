/*
 * Follows behaviours and the singleton kinds through their lives. A behaviour that is no component
 * itself is bound to a scene object and writes down the hooks it receives, so one string shows
 * both their number and their order. The singleton tests count initialisations while instances are
 * raced for, doubled, destroyed and asked for again. Warnings are collected from the log as they
 * come.
 */
#include "framework/Singleton.h"
#include "support/WorldTest.h"

#include <thread>

namespace Game {
namespace {

using testing::ElementsAre;

struct Diarist : BaseBehaviour {
    void OnCreated() override { hooks += "created "; }
    void OnActivated() override { hooks += "activated "; }
    void OnFirstFrame() override { hooks += "first "; }
    void OnDeactivated() override { hooks += "deactivated "; }
    void OnDestroyed() override { hooks += "destroyed "; }

    std::string hooks;
};

// The base takes the finished class as its argument, so one template serves for each singleton
// kind.
template <template <class> class Base>
struct Counted : Base<Counted<Base>> {
    void OnInit() { ++inits; }

    int inits = 0;
};

class Behaviours : public WorldTest {
protected:
    Behaviours() {
        Log::MainThreadEntry().Add(&listener, [this](const LogEntry& entry) {
            if (entry.type == LogType::Warning) {
                warnings.push_back(entry.message);
            }
        });
    }

    Ref<SceneObject> object = SceneObject::Create("home");
    Diarist diarist;
    std::vector<std::string> warnings;
    // Declared last and thus destroyed first, before the warnings that its callback writes to.
    Object listener;
};

TEST_F(Behaviours, ABoundBehaviourLivesThroughItsObject) {
    object->SetActive(false);
    diarist.Bind(object);
    // Binding again to the same object changes nothing: neither a second "created" nor a warning
    // follows.
    diarist.Bind(object);
    RunFrames();
    EXPECT_EQ(diarist.hooks, "created ");
    object->SetActive(true);
    RunFrames(2);
    DestroyImmediately(object);
    EXPECT_EQ(diarist.hooks, "created activated first deactivated destroyed ");

    EXPECT_EQ(diarist.name(), "");
    EXPECT_FALSE(diarist.enabled());
    // The two reads after the object's end give defaults and leave a single warning between them.
    EXPECT_THAT(warnings, ElementsAre("[Diarist] is not bind to gameObject!"));
}

TEST_F(Behaviours, OneThatLetsGoHearsNothingMoreAndOneNeverActivatedStillHearsItsEnd) {
    diarist.Bind(object);
    // Letting go before the first frame sends no farewell: "first", "deactivated" and "destroyed"
    // are all absent.
    diarist.DeBind();
    RunFrames();
    EXPECT_TRUE(object->Components().empty());
    object->SetActive(false);
    diarist.Bind(object);
    DestroyImmediately(object);
    // The second binding was never activated, so its end brings "destroyed" without "deactivated".
    EXPECT_EQ(diarist.hooks, "created activated created destroyed ");
}

TEST_F(Behaviours, RacingThreadsGetOnePlainSingleton) {
    std::array<Counted<Singleton>*, 4> seen{};
    {
        // Leaving this scope joins the threads, so the slots are complete before they are
        // compared. Each thread writes to a slot of its own.
        std::vector<std::jthread> threads;
        for (auto& instance : seen) {
            threads.emplace_back([&instance] { instance = Counted<Singleton>::Instance(); });
        }
    }
    EXPECT_THAT(seen, testing::Each(seen[0]));
    EXPECT_EQ(seen[0]->inits, 1);
}

TEST_F(Behaviours, AComponentSingletonIsFoundAgainWithoutASecondInit) {
    using Service = Counted<ComponentSingleton>;
    const Ref<Service> first = object->AddComponent<Service>();
    const Ref<Service> second = object->AddComponent<Service>();
    DestroyImmediately(second);
    // The later component had become the instance, so its end leaves none. Instance() then finds
    // the first one still in the scene and must not initialise it again.
    EXPECT_FALSE(Service::InstanceNotAutoCreate());
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(first->inits, 1);

    DestroyImmediately(object);
    // With no component left a new one is made, with its own count starting from 0.
    EXPECT_EQ(Service::Instance()->inits, 1);
}

TEST_F(Behaviours, ABoundSingletonComesBackButALegacyOneDoesNot) {
    using Bound = Counted<BoundSingleton>;
    const Ref<Bound> first = Bound::Instance();
    // A bound singleton refuses to let go: it logs an error and keeps its object, which the next
    // step destroys.
    first->DeBind();
    EXPECT_EQ(TakeErrors().size(), 1);
    DestroyImmediately(first->sceneObject());
    EXPECT_FALSE(first || Bound::InstanceNotAutoCreate());
    EXPECT_EQ(Bound::Instance()->inits, 1);

    using Legacy = Counted<LegacyComponentSingleton>;
    object->AddComponent<Legacy>();
    object->AddComponent<Legacy>();
    EXPECT_TRUE(Legacy::Instance());
    EXPECT_THAT(TakeErrors(), ElementsAre("there should never be more than one singleton!"));
    DestroyImmediately(object);
    // Unlike the bound kind, this one returns null with a warning once it has been destroyed.
    EXPECT_FALSE(Legacy::Instance());
    EXPECT_THAT(warnings, ElementsAre(testing::EndsWith(" singleton already destroyed! returning null.")));
}

} // namespace
} // namespace Game
