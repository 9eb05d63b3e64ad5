/*
 * Checks loading, file access, object pools and serialisation. Two small assets are written for
 * the resource tests: an object scaled by 3 that carries a pooled component, and a text beginning
 * with a byte order mark. Asynchronous requests record progress and results in one list, so that
 * sharing, caching and aborting show in its order. The last tests need no world and work on plain
 * text.
 */
#include "engine/core/Assets.h"
#include "engine/render/Atlas.h"
#include "framework/pools/PoolHelper.h"
#include "framework/pools/PoolManager.h"
#include "framework/resources/FileHelper.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/CustomComparer.h"
#include "framework/util/SerializableDictionary.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

struct PooledSpark : EngineComponent, IPoolObject {
    void OnSpawn() override { ++spawns; }
    void OnUnspawn() override {}
    int PreInitCountInPool() const override { return 1; }
    // The step of 5 exceeds the limit of 2 below, so growth has to be cut off at the limit.
    int IncreaseCountInPool() const override { return 5; }
    int MaxCountInPool() const override { return 2; }
    Ref<SceneObject> AttachedSceneObject() const override { return sceneObject(); }

    int spawns = 0;
};

ENGINE_COMPONENT(PooledSpark);

class Resources : public WorldTest {
protected:
    Resources() {
        WriteAsset("Spark.xml", R"(<Object scale="3"><PooledSpark/></Object>)");
        WriteAsset("Note.txt", "\xEF\xBB\xBFhello");
    }

    void Request(std::string_view name) {
        manager->LoadAsync<SceneObject>(
            "Spark",
            [=, this](const Ref<SceneObject>& found) {
                calls.push_back(fmt::format("{} {}", name, found->Name()));
            },
            [=, this](float progress) { calls.push_back(fmt::format("{} {}", name, progress)); });
    }

    Ref<ResourceManager> manager = ResourceManager::Instance();
    std::vector<std::string> calls;
};

TEST_F(Resources, RequestsForOnePathShareALoadThatAClearAborts) {
    Request("aborted");
    manager->Clear();
    Request("first");
    Request("second");
    RunFrames(2);
    Request("cached");
    // The aborted request gets nothing after its first progress. The second joins a load already
    // under way and so has no 0 of its own. The cached one is answered at once, without a frame.
    EXPECT_THAT(calls, ElementsAre("aborted 0", "first 0", "first 1", "second 1", "first Spark",
                                   "second Spark", "cached 1", "cached Spark"));
    // The path is cached as another type, which gives null and leaves the cached object usable.
    EXPECT_FALSE(manager->Load<TextAsset>("Spark"));
    EXPECT_TRUE(manager->Load<SceneObject>("Spark"));
}

TEST_F(Resources, SeveralLoadsReportTheirMeanProgress) {
    // Loaded beforehand, so of the two requests below this one is complete from the start.
    manager->Load<SceneObject>("Spark");
    std::vector<float> totals;
    const auto note = [this](const Ref<Object>& found) { calls.emplace_back(found ? "found" : "missing"); };
    manager->LoadMultiAsync(
        {{"Note.txt", note}, {"Spark", note}}, [this] { calls.emplace_back("all"); },
        [&](float total) { totals.push_back(total); });
    RunFrames(3);
    // The uncached note starts at 0; the cached object then makes the mean (0 + 1) / 2 = 0.5, and
    // the finished note makes it 1.
    EXPECT_THAT(totals, ElementsAre(0, 0.5, 1));
    EXPECT_THAT(calls, ElementsAre("found", "found", "all"));
}

TEST_F(Resources, AnAtlasIsFoundByItsNameThroughTheCache) {
    EXPECT_EQ(manager->GetUIAtlas(""), nullptr);
    EXPECT_EQ(manager->GetUIAtlas("Absent"), nullptr);
    const Atlas* common = manager->GetUIAtlas("Common");
    ASSERT_NE(common, nullptr);
    // Both ways must lead to the same atlas, not to equal copies.
    EXPECT_EQ(common, Atlas::Load("UI/Atlas/Common"));
    EXPECT_EQ(manager->Load<AtlasAsset>("UI/Atlas/Common")->atlas, common);
}

TEST_F(Resources, FilesAreReadAndWrittenWhole) {
    using FileHelper::LoadType;
    const std::string file = dataFolder.Path() / "note";
    // The byte order mark is removed.
    EXPECT_EQ(FileHelper::ReadText("Note.txt", LoadType::Resource), "hello");
    EXPECT_EQ(FileHelper::ReadBytes(file, LoadType::IO), std::nullopt);
    EXPECT_TRUE(FileHelper::WriteText("written", file));
    // A file cannot serve as a folder, so the write fails, and the existing file keeps its
    // content.
    EXPECT_FALSE(FileHelper::WriteText("under a file", file + "/note"));
    EXPECT_EQ(FileHelper::ReadBytes(file, LoadType::IO), "written");
}

TEST_F(Resources, APoolHandsOutWhatCameBackFirstAndRefusesStrangers) {
    const Ref<SceneObject> first = PoolHelper::Pop("Spark");
    const Ref<SceneObject> second = PoolHelper::Pop("Spark");
    EXPECT_EQ(first->Path(), "[ObjPools]/pool_Spark/Spark(Clone)");
    // The order matters: second goes back first and is therefore the next one handed out.
    EXPECT_TRUE(PoolHelper::Push(second) && PoolHelper::Push(first));
    // An object already in the pool cannot be returned twice.
    EXPECT_FALSE(first->IsActive() || PoolHelper::Push(first));
    // Made from the same asset but not by the pool, so it is refused.
    EXPECT_FALSE(PoolHelper::Push(Instantiate(SceneObject::Load("Spark"))));
    PoolHelper::PreLoad("Spark", 9);
    // The pool already exists, so preloading adds nothing to its two objects.
    EXPECT_EQ(first->Parent()->ChildCount(), 2);
    EXPECT_EQ(PoolHelper::Pop("Spark"), second);
    EXPECT_FALSE(PoolHelper::Pop("Absent"));
}

TEST_F(Resources, ATypedPoolKeepsItsLimitAndItsObjectsFindTheirWayBack) {
    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<IPoolObject> spark = pools->TakeOut("Spark");
    EXPECT_TRUE(pools->TakeOut("Spark"));
    // One object is made in advance and one by growth, which reaches the limit.
    EXPECT_FALSE(pools->TakeOut("Spark"));
    spark->AttachedSceneObject()->SetLocalScale(Vec3(0));
    // The object carries its own way back, so the caller needs no pool at hand.
    EXPECT_TRUE(spark->poolContext->putback(spark));
    EXPECT_FALSE(pools->PutBack(spark));
    // The returned object is the only one available, so this is spark again, on its second spawn
    // and with its template's scale restored.
    EXPECT_EQ(pools->TakeOut("Spark").As<PooledSpark>()->spawns, 2);
    EXPECT_EQ(spark->AttachedSceneObject()->LocalScale(), Vec3(3));
    // The pool's template lacks the component, which shows as soon as an object is needed.
    EXPECT_THROW(ObjectPool<PooledSpark>(SceneObject::Create("bare"), 1, nullptr, 0).Pop(), std::logic_error);
}

TEST(Serialisation, DictionariesTravelAsTwoLists) {
    using Lists = SerializableDictionary<int, std::vector<int>>;
    const auto read = [](std::string_view text) {
        return JsonHelper::ToObject<Lists>(text, JsonLib::Mapper);
    };
    // A key without a value is dropped. Repeated keys and keys of the wrong type throw instead.
    EXPECT_EQ(JsonHelper::ToJson(read(R"({"_keys":[1,2,3],"_values":[[4,5],[]]})"), JsonLib::Mapper),
              R"({"_keys":[1,2],"_values":[[4,5],[]]})");
    EXPECT_TRUE(read("").Target().empty());
    EXPECT_THROW(read(R"({"_keys":[1,1],"_values":[[],[]]})"), JsonError);
    EXPECT_THROW(read(R"({"_keys":["one"],"_values":[[]]})"), JsonError);
}

TEST(Serialisation, TheComparerStopsAtTheShorterText) {
    // A result of 0 therefore means that one text begins with the other, not that they are equal.
    EXPECT_EQ(CustomComparer::Compare("ab", "abc"), 0);
    EXPECT_EQ(CustomComparer::Compare("abz", "abc"), 1);
    EXPECT_EQ(CustomComparer::Compare("abc", "abz"), -1);
}

} // namespace
} // namespace Game
