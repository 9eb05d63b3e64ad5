/*
 * Finds widgets and windows by name and carries out the commands that tap, wait for and list them.
 * Tap turns a name into a point through TouchPointOf and then presses and releases there, which
 * takes two frames. Until polls the sorted window list between frames, and Widgets reports what is
 * visible without running any.
 */
#include "driver/Interface.h"

#include "ui/core/windows/UIManager.h"

namespace driver {
namespace {

using namespace Game;

std::vector<Ref<BaseWindow>> Windows() {
    const Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
    std::vector<Ref<BaseWindow>> windows =
        manager ? manager->GetAllShownWindows() : std::vector<Ref<BaseWindow>>();
    // Stable, so that windows of equal depth keep the order in which the manager lists them.
    std::ranges::stable_sort(windows, {},
                             [](const Ref<BaseWindow>& window) { return window->MinPanelDepth(); });
    return windows;
}

// A shown window counts only once it is unlocked, so Until does not return while the window is
// still locked.
bool IsReady(std::string_view className) {
    return std::ranges::any_of(Windows(), [&](const Ref<BaseWindow>& window) {
        return !window->IsLock() && window->ClassName() == className;
    });
}

} // namespace

std::vector<VisibleWidget> VisibleWidgets() {
    const Ref<UIRoot> root = UIRoot::Current();
    return root ? root->VisibleWidgets() : std::vector<VisibleWidget>();
}

Vec2 TouchPointOf(std::string_view name) {
    std::vector<VisibleWidget> widgets = VisibleWidgets();
    // From front to back now, so that the first match is the topmost one.
    std::ranges::reverse(widgets);
    const auto endingIn = [&](const std::string& ending) {
        return std::ranges::find_if(widgets,
                                    [&](const auto& each) { return each.object->Path().ends_with(ending); });
    };
    // A whole name goes before the mere end of one.
    auto target = endingIn(fmt::format("/{}", name));
    // For "Button", a path ending in "/Button" wins even over a "/CloseButton" further in front;
    // the latter is found only if no whole name matches.
    if (target == widgets.end()) {
        target = endingIn(std::string(name));
    }
    if (target == widgets.end()) {
        throw std::runtime_error(fmt::format("no visible widget is called {}", name));
    }

    const Vec2 point = target->rect.Center();
    if (const Ref<HitBox> hitBox = UIRoot::Current()->TopHitBoxAt(point)) {
        const Ref<SceneObject>& taker = hitBox->sceneObject();
        // In the reversed list an earlier place means further in front. A taker that is not in the
        // list gives the end, which is never before the target, and so does not count as covering
        // it.
        const bool isInFront = std::ranges::find(widgets, taker, &VisibleWidget::object) < target;
        // A hit box below the target in the tree is part of it, so its taking the touch is no
        // obstacle.
        if (isInFront && !taker->IsUnder(*target->object)) {
            throw std::runtime_error(fmt::format("{} is covered by {}", name, taker->Path()));
        }
    }
    return point;
}

std::vector<std::string> ShownWindows() {
    std::vector<std::string> names;
    for (const Ref<BaseWindow>& window : Windows()) {
        names.push_back(window->ClassName());
    }
    return names;
}

void Tap(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    // The whole rest of the line is the name, so it may contain spaces.
    driver.Down(TouchPointOf(arguments.TakeRest()));
    driver.Up();
}

void Until(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const auto className = arguments.Take<std::string>();
    const double seconds = arguments.TakeOr(60.0);
    arguments.ExpectEnd();
    driver.RunUntil([&] { return IsReady(className); }, seconds, className);
}

void Widgets(Driver& /*driver*/, Arguments& arguments, Json& answer) {
    arguments.ExpectEnd();
    Json::Array list;
    for (const VisibleWidget& widget : VisibleWidgets()) {
        const Rect& rect = widget.rect;
        list.emplace_back(Json::Members{
            {"path", widget.object->Path()},
            {"rect", std::vector{RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                                 RoundToInt(rect.height)}},
            {"text", widget.text},
            {"sprite", widget.sprite},
            {"clickable", widget.clickable},
        });
    }
    answer.Set("widgets", std::move(list));
}

} // namespace driver
