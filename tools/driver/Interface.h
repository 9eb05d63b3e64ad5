#pragma once

#include "driver/Commands.h"
#include "widgets/UIRoot.h"

namespace driver {

/// From the back to the front; none before the interface exists.
std::vector<widgets::VisibleWidget> VisibleWidgets();

/// Where to touch the topmost visible widget whose path ends in `name`. Throws if there is none, or if
/// something in front of it would take the touch.
engine::Vec2 TouchPointOf(std::string_view name);

/// The class names of the shown windows, from the bottom up.
std::vector<std::string> ShownWindows();

void Tap(Driver& driver, Arguments& arguments, engine::Json& answer);
void Until(Driver& driver, Arguments& arguments, engine::Json& answer);
void Widgets(Driver& driver, Arguments& arguments, engine::Json& answer);

} // namespace driver
