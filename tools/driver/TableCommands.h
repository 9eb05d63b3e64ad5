/*
 * Declares the commands that start and play a game, and the snapshot of the table that reports
 * where the balls and the match stand.
 */
#pragma once

#include "driver/Commands.h"

namespace driver {

void EnterLevel(Driver& driver, Arguments& arguments, engine::Json& answer);
void EnterMatch(Driver& driver, Arguments& arguments, engine::Json& answer);
void Aim(Driver& driver, Arguments& arguments, engine::Json& answer);
void Shoot(Driver& driver, Arguments& arguments, engine::Json& answer);
void Rest(Driver& driver, Arguments& arguments, engine::Json& answer);

/// Null outside a match.
engine::Json TableState();

} // namespace driver
