#pragma once

#include "engine/core/Object.h"
#include "engine/net/Http.h"

/// Requests in the background. Those still under way when the run ends are stopped, and their threads joined,
/// before the run is over; their answers are dropped.
namespace engine::Network {

using Completion = std::function<void(const HttpResponse&)>;

/// Whether the device has a network; while it has none, every request fails. A desktop always says yes and
/// leaves the answer to the request.
bool IsReachable();
void SetReachable(bool reachable);

/// `done` runs on the main thread at the start of a later frame, unless its owner is gone. In a headless run
/// that is always the next frame, which waits for the answer.
void Send(HttpRequest request, Owner owner, Completion done);

/// Sends a request whose answer nobody wants; when many are under way already, it is dropped. Any thread may
/// call this once the main thread has used the network.
void Post(HttpRequest request);

} // namespace engine::Network
