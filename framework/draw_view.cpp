/*
 * Builds the overlay text by running the section producers in order on each Update, while log
 * lines arrive separately through a receiver registered with the engine's log. Both sides meet in
 * one Shared record, so the counters and the queue belong to the class and not to one overlay.
 * Awake registers the receiver, Start looks up the label, and Draw does nothing while there is no
 * label.
 */
#include "framework/draw_view.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "framework/number_text.h"
#include "framework/reset_static.h"
#include "framework/string_ops.h"

namespace {
const char* TypeName(engine::log::LogType type) {
  switch (type) {
    case engine::log::LogType::Error:
      return "Error";
    case engine::log::LogType::Assert:
      return "Assert";
    case engine::log::LogType::Warning:
      return "Warning";
    case engine::log::LogType::Exception:
      return "Exception";
    default:
      return "Log";
  }
}
}  // namespace

DrawView::Shared& DrawView::shared() {
  return ResetStatic<Shared>();
}

DrawView::DrawView()
    : debugDelegate{&DrawView::Memory, &DrawView::FramesPerSecond, &DrawView::Log} {}

std::string DrawView::Memory() {
  return "Memory : " + std::to_string(engine::Application::usedHeapSize() >> 20) + " / " +
         std::to_string(engine::Application::systemMemorySize()) + " MB" + "\n";
}

std::string DrawView::FramesPerSecond() {
  Shared& s = shared();
  ++s.frame;
  const float now = engine::Time::realtimeSinceStartup;
  s.time = now - s.oldTime;
  // Between measurements the last rate stays on screen. Once 0.5 s has passed, 30 counted calls
  // give 30 / 0.5 = 60, and both the count and the start time begin again.
  if (s.time >= INTERVAL) {
    s.frameRate = static_cast<float>(s.frame) / s.time;
    s.oldTime = now;
    s.frame = 0;
  }
  return "FPS : " + FloatText(s.frameRate) + "\n";
}

std::string DrawView::Log() {
  std::string out;
  for (const std::string& line : shared().logQueue) out += line;
  return out;
}

void DrawView::DebugLogHandler(const std::string& message, const std::string& /*stackTrace*/,
                               engine::log::LogType type) {
  // Warnings leave before the queue is touched, so they never push out an older line.
  if (type == engine::log::LogType::Warning) return;
  auto& queue = shared().logQueue;
  while (queue.size() >= static_cast<size_t>(MAX_LOG_QUEUE)) queue.pop_front();
  queue.push_back(std::string(TypeName(type)) + " : " + message + "\n");
}

void DrawView::Draw() {
  engine::ui::Label* label = guiText.get();
  if (!label) return;
  label->set_text("");
  std::vector<NullableText> sections;
  for (const DrawScreen& producer : debugDelegate) sections.emplace_back(producer());
  label->set_text(framework_detail::StringOps::Append(&sections));
}

void DrawView::Awake() {
  // One receiver for every overlay; the engine reset removes it with the flag.
  if (!isScreen || shared().receiving) return;
  // Set before registering, so the Awake of a second overlay returns early and a log line is
  // queued once, not once per overlay.
  shared().receiving = true;
  engine::log::AddReceiver(&DrawView::DebugLogHandler);
}

void DrawView::Start() {
  engine::DontDestroyOnLoad(gameObject());
  if (!isScreen) return;
  // When the scene has no such object, guiText stays unset and Draw returns early.
  if (engine::GameObject* text = engine::GameObject::Find("Debug/Text"))
    guiText = text->GetComponent<engine::ui::Label>();
}

void DrawView::Update() {
  if (isScreen) Draw();
}
