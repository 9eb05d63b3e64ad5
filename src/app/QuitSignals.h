#pragma once

namespace app {

/// From now on SIGINT and SIGTERM only ask the program to quit, so that it gets to save. They interrupt a
/// blocking read.
void CatchQuitSignals();
bool WasAskedToQuit();

/// SIGINT and SIGTERM end the program again, as they do before `CatchQuitSignals`.
void ReleaseQuitSignals();

} // namespace app
