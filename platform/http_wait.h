#pragma once
// Waiting out the requests in flight, for runs that must replay the same
// whatever the network's speed (headless runs): the frame loop waits before
// each step, so a reply lands the same number of frames after its request
// on every machine. The desktop window never waits.
//
//   platform::http::WaitForInFlight();
//   engine::Engine::StepFrames(1, engine::Engine::kFixedStep);

namespace platform::http {

// Blocks until every request in flight has its reply or has failed (each
// ends by its own limits: connect, stall, whole request); the next Poll
// delivers them. Returns at once when none is in flight.
void WaitForInFlight();

}  // namespace platform::http
