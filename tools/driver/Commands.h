#pragma once

#include "driver/Arguments.h"
#include "driver/Driver.h"

namespace driver {

/// A command adds what it has to tell to `answer`, and fails by throwing.
using Command = void (*)(Driver& driver, Arguments& arguments, engine::Json& answer);

/// Throws for an unknown name.
Command FindCommand(std::string_view name);

} // namespace driver
