/*
 * Tests a list that shows a great many entries with a handful of recycled items. Build makes a
 * view with slots for it, and a callback writes the entry's number into the tag of each item that
 * gets filled. Filled reads those tags back and compares them with the list's own index for the
 * item, so a recycled item that kept old content is caught. The tests scroll, edit and reset the
 * list and compare the numbers.
 */
#include "ui/core/scroll/ScrollWrapContent.h"

#include "support/InterfaceTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr std::string_view kItem = R"(<Object><Widget size="200"/><HitBox/></Object>)";

class ScrollWrapContentTest : public InterfaceTest {
protected:
    /// Three items fit in the view.
    void Build(int entries, std::string_view movement = "Horizontal", float itemSize = 200,
               std::string_view item = kItem) {
        view = Show(fmt::format(R"(<Object><Panel clip="600"/><ScrollView movement="{}"/>
            <Object name="list"><ScrollWrapContent itemSize="{}" maxNum="{}"/>{}</Object></Object>)",
                                movement, itemSize, entries, item));
        list = view->Require<ScrollWrapContent>("list");
        // Set before Reset, which fills the items: the tags that Filled reads are written here and
        // nowhere else.
        list->onItemShow = {
            list, [](const Ref<SceneObject>& shown, int index) { shown->SetTag(std::to_string(index)); }};
        list->Reset(false);
    }

    /// The entries that the active items were filled with, which must be those of their places.
    std::vector<int> Filled() const {
        std::vector<int> entries;
        list->ForeachItem([&](const Ref<SceneObject>& item) {
            if (item->IsActive()) {
                entries.push_back(std::stoi(item->Tag()));
                EXPECT_EQ(list->GetIndex(item), entries.back());
            }
            return true;
        });
        // Recycling moves items out of their child order, so the numbers are sorted before they
        // are compared.
        std::ranges::sort(entries);
        return entries;
    }

    Ref<SceneObject> view;
    Ref<ScrollWrapContent> list;
};

TEST_F(ScrollWrapContentTest, FiveItemsCarryAnyNumberOfEntriesEitherWay) {
    // The second value is the way the content moves to reveal later entries: left in a row, up in
    // a column.
    for (const auto& [movement, onwards] : {std::pair("Horizontal", Vec2(-1, 0)), {"Vertical", Vec2(0, 1)}}) {
        Build(1000, movement);
        EXPECT_THAT(Filled(), ElementsAre(0, 1, 2, 3, 4));

        // Many rounds of the items in one jump.
        view->Require<Panel>()->ScrollTo({onwards * 200.0F * 500.0F, 0});
        // A jump of 200 * 500 units puts entry 500 first in view. The view shows 500 to 502, with
        // one spare item on either side.
        EXPECT_THAT(Filled(), ElementsAre(499, 500, 501, 502, 503));

        list->SpringList(997);
        RunSeconds(3);
        // Entries 997 to 999 already fill the view, so this pulls past the end and the list must
        // spring back to 997 * 200. With nothing after 999, both spare items lie before the view.
        Drag(onwards * -200.0F, onwards * 200.0F);
        RunSeconds(3);
        EXPECT_THAT(Filled(), ElementsAre(995, 996, 997, 998, 999));
        EXPECT_NEAR(glm::length(view->LocalPosition()), 997 * 200, 1);
        EXPECT_EQ(list->transform()->ChildCount(), 5);
        DestroyImmediately(view);
    }
}

TEST_F(ScrollWrapContentTest, AShortListFollowsItsEdits) {
    Build(2);
    // The steps build on one another. Inserting at 2 into a list of two is refused, so adding at
    // the end takes AppentItem. Removing -1 changes nothing. Even after its items are destroyed,
    // the list can be filled again by a Reset.
    const std::pair<Action, std::vector<int>> steps[] = {
        {[&] { list->InsertItem(2); }, {0, 1}},
        {[&] { list->InsertItem(0); }, {0, 1, 2}},
        {[&] { list->AppentItem(); }, {0, 1, 2, 3}},
        {[&] { list->RemoveItem(3); }, {0, 1, 2}},
        {[&] { list->RemoveItem(-1); }, {0, 1, 2}},
        {[&] { list->RemoveAllItem(); }, {}},
        {[&] { list->DestoryAllItem(false); }, {}},
        {[&] { list->maxNum = 7, list->Reset(false); }, {0, 1, 2, 3, 4}},
    };
    for (const auto& [edit, expected] : steps) {
        edit();
        RunFrames();
        EXPECT_THAT(Filled(), ElementsAreArray(expected));
    }
}

TEST_F(ScrollWrapContentTest, TheViewTakesNoDragsUntilTheItemsHaveFlownIn) {
    Build(10);
    list->Reset(true);
    EXPECT_FALSE(view->Require<ScrollView>()->IsEnabled());
    RunSeconds(1.5);
    EXPECT_TRUE(view->Require<ScrollView>()->IsEnabled());
    EXPECT_THAT(Filled(), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(ScrollWrapContentTest, AListWithoutAnItemOrWithTinySlotsPlacesNothingAndSaysNothing) {
    // At 0.001 a slot, filling 600 units would take 600000 items. The one child left is the item
    // from the markup.
    for (const float itemSize : {0.0F, 0.001F}) {
        Build(10, "Horizontal", itemSize);
        RunFrames();
        EXPECT_EQ(view->Require("list")->ChildCount(), 1) << itemSize;
    }
    // With no item to copy, these calls must simply do nothing and log no error.
    Build(10, "Vertical", 200, "");
    list->RefreshList();
    list->SpringList(3);
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Game
