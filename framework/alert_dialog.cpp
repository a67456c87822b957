/*
 * Turns dialog descriptions into positional calls of the Java method "show". The description
 * overloads unpack their fields into the long overloads, which return early when calls are to be
 * skipped or no Java object exists. The progress dialog also keeps a shown flag on the C++ side,
 * changed only after a call has been issued, so asking for it needs no Java call.
 */
#include "framework/alert_dialog.h"

#include "framework/reset_static.h"

namespace {
// Kept through ResetStatic rather than as a plain static, so the flag is one shared state for the
// static methods.
struct ProgressStatics {
  bool isShow = false;
};
bool& IsShowFlag() {
  return ResetStatic<ProgressStatics>().isShow;
}
}  // namespace

std::string ObjectNameOf(const engine::GameObject* object) {
  return object ? object->name() : std::string();
}

// Builds the text from left to right, and the test for an empty text looks at what is joined so
// far, not at the position. So {1, absent, 3} goes "1", "1_", "1__3"; {absent, 2} gives "__2",
// since the first "_" already makes the text non-empty; and {"", 2} gives "2", losing the empty
// first slot.
std::string AlertDialog::JoinParams(
    const std::optional<std::vector<std::optional<engine::Value>>>& params) {
  std::string joined;
  if (!params) return joined;
  for (const auto& v : *params) {
    if (!v)
      joined += Split;
    else if (joined.empty())
      joined += v->AsString();
    else
      joined.append(Split).append(v->AsString());
  }
  return joined;
}

void AlertDialog::Show(const Paramater* p) {
  if (!p) return;
  // Stands in for each absent button. The three references below may bind to it, so it has to live
  // until the call returns.
  const Paramater::Button none;
  const auto& pos = p->positiveButton ? *p->positiveButton : none;
  const auto& neu = p->neutralButton ? *p->neutralButton : none;
  const auto& neg = p->negativeButton ? *p->negativeButton : none;
  Show(p->icon, p->title, p->message, pos.text, pos.GameObject(), pos.method, pos.value, neu.text,
       neu.GameObject(), neu.method, neu.value, neg.text, neg.GameObject(), neg.method, neg.value,
       p->params);
}

void AlertDialog::Show(drawable icon, const std::string& title, const std::string& message,
                       const std::string& positiveText, engine::GameObject* positiveObject,
                       const std::string& positiveMethod, const std::string& positiveValue,
                       const std::string& neutralText, engine::GameObject* neutralObject,
                       const std::string& neutralMethod, const std::string& neutralValue,
                       const std::string& negativeText, engine::GameObject* negativeObject,
                       const std::string& negativeMethod, const std::string& negativeValue,
                       const std::optional<std::vector<std::optional<engine::Value>>>& params) {
  if (Skip() || !ExistAndroidJavaObject()) return;
  // The order and number of values are the contract with the Java method: icon, title, message,
  // four texts for each of three buttons, then the joined params. Objects travel as names, with ""
  // for null.
  Call("show", {static_cast<int32_t>(icon), title, message, positiveText,
                ObjectNameOf(positiveObject), positiveMethod, positiveValue, neutralText,
                ObjectNameOf(neutralObject), neutralMethod, neutralValue, negativeText,
                ObjectNameOf(negativeObject), negativeMethod, negativeValue, JoinParams(params)});
}

bool ProgressDialog::IsShow() {
  return IsShowFlag();
}

void ProgressDialog::Show(const Paramater* p) {
  if (p) Show(p->icon, p->title, p->message);
}

void ProgressDialog::Show(drawable icon, const std::string& title, const std::string& message) {
  if (Skip() || !ExistAndroidJavaObject()) return;
  Call("show", {static_cast<int32_t>(icon), title, message});
  // Set after the early return above, so a Show that reaches no Java object leaves the flag as it
  // was.
  IsShowFlag() = true;
}

void ProgressDialog::Close() {
  // The same guard as in Show: without a Java object the flag keeps its value.
  if (Skip() || !ExistAndroidJavaObject()) return;
  Call("close");
  IsShowFlag() = false;
}
