/*
 * Fills the support form, checks the typed account and builds the mail link from what the labels
 * show. SetText loads the texts when the form is enabled and leaves the first category to
 * LateUpdate; OpenMailer later completes the account and lets Subject and Body read the chosen
 * category back from its label. The support address and the form's switch live in one state shared
 * by all instances, which Update reads each frame to show or hide the buttons.
 */
#include "shell/contact_manager.h"

#include <array>
#include <optional>

#include "engine/core/device_info.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "framework/uri_escape.h"
#include "platform/link_opener.h"
#include "platform/settings.h"
#include "shell/localization_custom.h"
#include "state/save_data.h"

namespace {

const platform::Setting kMailAddress("contact.mail_address", "support@pelorin.example");
const platform::Setting kExampleGmail("contact.example_gmail", "pelorin@gmail.com");
const platform::Setting kGmailDomain("contact.gmail_domain", "gmail.com");

struct Category {
  const char* caption;      // slot Button
  const char* description;  // slot Normal
};
// The order here is the order in the popup. Body finds a description by the position of its
// caption, so each pair must stay together.
constexpr std::array<Category, 3> kCategories{{{"605", "608"}, {"606", "609"}, {"607", "610"}}};

struct Statics {
  // No value means the setting has not been read yet. An empty string is a real value: it is kept,
  // and it hides both buttons.
  std::optional<std::string> mailAddress;
  bool contactFlag = false;
};

Statics& State() {
  return ResetStatic<Statics>();
}

}  // namespace

std::string& ContactManager::MAIL_ADRESS() {
  std::optional<std::string>& address = State().mailAddress;
  // Reads the setting on first use, and only if nothing was assigned before. The returned
  // reference lets the caller replace the address.
  if (!address) address = kMailAddress.Get();
  return *address;
}

bool& ContactManager::ContactFlag() {
  return State().contactFlag;
}

std::string ContactManager::ExampleGmail() {
  return kExampleGmail.Get();
}

std::string ContactManager::GmailDomain() {
  return kGmailDomain.Get();
}

std::vector<std::string> ContactManager::PopupList() {
  std::vector<std::string> out;
  for (const Category& c : kCategories)
    out.push_back(LocalizationCustom::Get(c.caption, LocalizationCustom::LocalizeType::Button));
  return out;
}

std::vector<std::string> ContactManager::Description() {
  std::vector<std::string> out;
  for (const Category& c : kCategories)
    out.push_back(LocalizationCustom::Get(c.description, LocalizationCustom::LocalizeType::Normal));
  return out;
}

void ContactManager::SetText() {
  // Each reference may be unset; that part of the form is then skipped and the rest is still
  // filled.
  if (auto* popup = popupList.get()) {
    popup->items = PopupList();
    lateUpdate = true;
  }
  if (auto* input = gmailInput.get()) {
    // OpenMailer compares the label with this exact text to recognise an untouched field, so the
    // label has to be refreshed whenever it changes.
    input->defaultText =
        LocalizationCustom::Get("627", LocalizationCustom::LocalizeType::Button) + ExampleGmail();
    input->UpdateLabel();
  }
  if (auto* des = desLabel.get()) {
    des->set_text(LocalizationCustom::Get("271", LocalizationCustom::LocalizeType::Normal));
    des->gameObject()->SetActive(true);
  }
  if (auto* error = errorLabel.get()) {
    error->set_text(LocalizationCustom::Get("272", LocalizationCustom::LocalizeType::Normal));
    // Takes back what GmailError did, so a form that is enabled again starts with the description
    // and no error.
    error->gameObject()->SetActive(false);
  }
}

void ContactManager::LateUpdate() {
  if (!lateUpdate) return;
  // Cleared before the checks, so the first category is written at most once per SetText and a
  // later choice by the player is not overwritten.
  lateUpdate = false;
  if (popupLabel && popupList && !popupList->items.empty())
    popupLabel->set_text(popupList->items.front());
}

void ContactManager::Update() {
  // Blocks the send button while any popup list is open, not just this form's own.
  if (yesCollider && popupList) yesCollider->set_enabled(!engine::ui::PopupList::IsAnyPopupOpen());
  const bool on = ContactFlag() && !MAIL_ADRESS().empty();
  if (auto* b = contactButton.get()) b->SetActive(on);
  if (auto* b = inviteButton.get()) {
    SaveData* owner = SaveData::instance();
    // Without save data the invitation counts as unused, so this button then follows the contact
    // button.
    b->SetActive(on && !(owner && owner->data.inviteCodeFlag));
  }
}

void ContactManager::GmailError() {
  if (auto* des = desLabel.get()) des->gameObject()->SetActive(false);
  if (auto* error = errorLabel.get()) error->gameObject()->SetActive(true);
  if (auto* tween = errorTween.get()) {
    // Rewinding first makes a repeated error play the tween from its start again.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

std::string ContactManager::Subject() const {
  std::string subject = kGameName;
  if (auto* label = popupLabel.get()) subject += " 【" + label->text() + "】";
  return subject;
}

std::string ContactManager::Body(const std::string& account) const {
  std::string description;
  if (auto* label = popupLabel.get()) {
    const std::vector<std::string> captions = PopupList();
    const std::vector<std::string> descriptions = Description();
    // Matches by the displayed text. If the label holds none of the current captions, for example
    // after a language change, the description stays empty and the rest of the body is still
    // built.
    for (size_t i = 0; i < captions.size(); ++i)
      if (captions[i] == label->text()) {
        description = descriptions[i];
        break;
      }
  }
  SaveData* owner = SaveData::instance();
  const std::string id = owner ? owner->data.resisteredId.value_or("") : "";
  const std::string nl = NEW_LINE_STRING;
  return description + nl + nl + CAUTION_STATEMENT_BAR +
         LocalizationCustom::Get("637", LocalizationCustom::LocalizeType::Normal) +
         CAUTION_STATEMENT_BAR + nl + nl + "Gmail    : " + account + nl + "ID       : " + id + nl +
         "Ver      : " + kVersion + nl + "OS       : " + engine::DeviceInfo::operatingSystem() +
         nl + "Device   : " + engine::DeviceInfo::deviceModel() + nl +
         "Language : " + engine::DeviceInfo::systemLanguage() + nl;
}

void ContactManager::OpenMailer() {
  engine::ui::Label* label = gmailLabel.get();
  engine::ui::TextInput* input = gmailInput.get();
  // The label also displays the placeholder, so a text equal to defaultText means that nothing was
  // typed.
  if (!label || !input || label->text().empty() || label->text() == input->defaultText) {
    GmailError();
    return;
  }
  std::string account = label->text();
  const size_t at = account.find('@');
  if (at == 0) {
    GmailError();
    return;
  }
  if (at != std::string::npos) account.resize(at);
  account.append("@").append(GmailDomain());
  // Shows the player the account that is really sent. A second press cuts and appends again and
  // arrives at the same text.
  label->set_text(account);
  input->set_value(account);

  // The address goes into the link as it is, so only a plain one may.
  const std::string& address = MAIL_ADRESS();
  if (!uri_escape::IsPlainMailAddress(address)) {
    Debug::LogWarning("support mail: the support address is not a plain address; nothing opened");
    return;
  }
  // Subject and body hold line breaks, spaces and Japanese text, and the account may contain "&",
  // so both are escaped to stay whole within their query fields.
  const std::string link = "mailto:" + address +
                           "?subject=" + uri_escape::EscapeDataString(Subject()) +
                           "&body=" + uri_escape::EscapeDataString(Body(account));
  if (auto opened = platform::LinkOpener::Open(link); !opened)
    Debug::LogWarning("support mail: " + opened.error);
}

const engine::MethodTable* ContactManager::GetMethods() const {
  // These three can be called by name; the base table is chained in front of them.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("SetText", &ContactManager::SetText),
                                   engine::Method("OpenMailer", &ContactManager::OpenMailer),
                                   engine::Method("GmailError", &ContactManager::GmailError),
                               });
  return &table;
}
