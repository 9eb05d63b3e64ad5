/*
 * Tests building objects from XML templates: copying, includes with parameters and edits, error
 * messages, and the templates that ship. Gadget is a component with one field of each of several
 * kinds, which Describe ties to attribute names. The tests write small templates, load or copy
 * them, and look at the fields and children that result.
 */
#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

struct Gadget : EngineComponent {
    void Describe(Fields& fields) override {
        fields("speed", speed);
        fields("tint", tint);
        fields("partner", partner);
        fields("points", points);
    }

    // Records what creation could see: -1 means there was no partner yet, and the initial 0 means
    // this hook never ran.
    void OnCreated() override { partnerSpeedAtCreation = partner ? partner->speed : -1; }

    float speed = 1;
    Color tint;
    Ref<Gadget> partner;
    std::vector<Vec2> points;
    float partnerSpeedAtCreation = 0;
};

ENGINE_COMPONENT(Gadget);

using Templates = WorldTest;

TEST_F(Templates, ACopyIsWholeBeforeItWakesAndRefersToItself) {
    const Ref<SceneObject> original = Template(R"(
        <Object name="pair">
          <Object name="left"><Gadget partner="../right" tint="#ff000080" points="1 2; 3 4"/></Object>
          <Object name="right" pos="4 5"><Gadget speed="7"/></Object>
        </Object>)");
    EXPECT_EQ(original->Require<Gadget>("left")->partnerSpeedAtCreation, 0) << "a template never wakes";

    // The left object is created before the right one in the template, yet its hook must already
    // see the partner's speed of 7. Fields and references are therefore set throughout the copy
    // before any hook runs.
    const Ref<SceneObject> copy = Instantiate(original);
    const Ref<Gadget> left = copy->Require<Gadget>("left");
    EXPECT_EQ(copy->Name(), "pair(Clone)");
    EXPECT_EQ(left->partner, copy->Require<Gadget>("right"));
    EXPECT_EQ(left->partnerSpeedAtCreation, 7);
    EXPECT_EQ(left->tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_THAT(left->points, testing::ElementsAre(Vec2(1, 2), Vec2(3, 4)));

    left->speed = 3;
    // Copies the left object alone, with its changed speed. Its partner is not part of what is
    // copied, so the reference still points to the same right object.
    const Ref<Gadget> twin = Instantiate(left->sceneObject(), copy)->Require<Gadget>();
    EXPECT_EQ(twin->speed, 3);
    EXPECT_EQ(twin->partner, left->partner) << "what lies outside the copy is shared";
}

TEST_F(Templates, IncludesTakeParametersAndEdits) {
    WriteAsset("Part.xml", R"(
        <Object name="part">
          <Param name="speed" default="2"/>
          <Param name="extra" default=""/>
          <Object name="core"><Gadget speed="${speed}" tint="#00ff00"/></Object>
          <If test="${extra}"><Object name="${extra}"/></If>
        </Object>)");
    const Ref<SceneObject> root = Template(R"(
        <Object>
          <Repeat var="i" from="1" to="3">
            <Include src="Part" name="part${i}" pos="${(i - 2) * 150} 0" speed="${i / 2}"/>
          </Repeat>
          <Include src="Part" extra="badge"><Edit path="core" active="false"><Gadget speed="9"/></Edit></Include>
        </Object>)");
    EXPECT_EQ(root->Require("part1")->LocalPosition(), Vec3(-150, 0, 0));
    EXPECT_EQ(root->Require<Gadget>("part3/core")->speed, 1.5);
    // Only core is there: an empty extra fails the If test, and its object is left out.
    EXPECT_EQ(root->Require("part3")->ChildCount(), 1);
    EXPECT_TRUE(root->Find("part/badge"));
    EXPECT_FALSE(root->Require("part/core")->IsActive());
    // The Edit changes the Gadget that core already has and adds no second one. Its speed becomes
    // 9, while the tint it does not mention stays as Part set it.
    const std::vector<Ref<Gadget>> edited = root->Require("part/core")->FindComponents<Gadget>();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(std::pair(edited[0]->speed, edited[0]->tint.r), std::pair(9.0F, 0.0F));
}

TEST_F(Templates, EveryMistakeNamesItsFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {"<Gizmo/>", "no such component"},
        {R"(<Gadget sped="1"/>)", "no such field"},
        {R"(<Gadget speed="fast"/>)", "no number"},
        {R"(<Gadget tint="red"/>)", "#rrggbb"},
        {R"(<Gadget partner="nobody"/>)", "nothing at nobody"},
        {R"(<Gadget speed="${undeclared}"/>)", "undeclared"},
        {R"(<Object colour="1"/>)", "no property"},
        {R"(<Object layer="Attic"/>)", "no layer"},
        {R"(<Include src="Absent"/>)", "missing"},
        {R"(<Include src="Broken"/>)", "includes itself"},
        {R"(<Edit path="nobody"/>)", "nothing at"},
        {"<Object name=unquoted/>", "attribute"},
    };
    // Each mistake gets a run of its own, as the same file is written anew each time. The element
    // stands on the second line, which the message has to name.
    for (const auto& [element, problem] : mistakes) {
        Restart();
        WriteAsset("Broken.xml", "<Object>\n" + element + "\n</Object>");
        EXPECT_THAT([] { SceneObject::Load("Broken"); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::StartsWith("Broken.xml:2: "), testing::HasSubstr(problem))));
    }
}

TEST_F(Templates, AllThatShipAreWellFormed) {
    // The new folder takes effect with the restart.
    options.assetFolder = World::ShippedAssets();
    Restart();
    int count = 0;
    for (const std::string& path : Assets::List("", ".xml")) {
        EXPECT_NO_THROW(count += SceneObject::Load(path) ? 1 : 0) << path;
    }
    // Guards against an empty listing, with which the loop would check nothing and pass.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace engine
