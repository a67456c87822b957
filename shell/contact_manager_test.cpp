/*
 * Builds the support form from real widgets and checks its texts, the mail link and the visibility
 * of its buttons. SetUp wires every reference of the form and fixes the language, the device facts
 * and the player's id, so whole bodies can be compared as literal strings. The tests then type or
 * choose through the widgets, call OpenMailer or step a frame, and read the result from the labels
 * or from the list of opened links.
 */
#include "shell/contact_manager.h"

#include <gtest/gtest.h>

#include "engine/core/device_info.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_root.h"
#include "framework/uri_escape.h"
#include "platform/link_opener.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/shell_fixture.h"

namespace {

using engine::GameObject;
using Slot = LocalizationCustom::LocalizeType;

class ContactTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell();
    // Captions come from the Button slot and descriptions from the Normal slot, so both need the
    // language for the literals below to match.
    LocalizationCustom::SetLanguage("Japanese", Slot::Normal);
    LocalizationCustom::SetLanguage("Japanese", Slot::Button);
    engine::DeviceInfo::set_operatingSystem("Android OS 8.0.0 / API-26");
    engine::DeviceInfo::set_deviceModel("Phone X");
    engine::DeviceInfo::set_systemLanguage("Japanese");
    owner->data.resisteredId = "R123";
    // Both values are saved before they are overwritten, because the last test checks what they
    // were before anyone set them.
    defaultAddress = ContactManager::MAIL_ADRESS();
    defaultFlag = ContactManager::ContactFlag();
    ContactManager::MAIL_ADRESS() = "support@pelorin.example";
    ContactManager::ContactFlag() = true;

    // The form component is added before its references are assigned, while the first test expects
    // its OnEnable to have filled those widgets. The batch therefore spans the whole wiring.
    engine::CreationBatch batch;
    GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    GameObject* form = engine::ui::CreateChild(ui, "ContactForm");
    contact = form->AddComponent<ContactManager>();
    popupLabel = dialog_widgets::Text(form, "PopupLabel", "", 20, 1);
    auto* popup = popupLabel->gameObject()->AddComponent<engine::ui::PopupList>();
    // Connects the list with the label that Subject and Body read, so choosing a category in a
    // test changes the mail too.
    popup->textLabel = popupLabel;
    contact->popupList = popup;
    contact->popupLabel = popupLabel;
    gmailLabel = dialog_widgets::Text(form, "GmailLabel", "", 20, 1);
    auto* input = gmailLabel->gameObject()->AddComponent<engine::ui::TextInput>();
    input->label = gmailLabel;
    contact->gmailInput = input;
    contact->gmailLabel = gmailLabel;
    contact->desLabel = dialog_widgets::Text(form, "Des", "", 20, 1);
    contact->errorLabel = dialog_widgets::Text(form, "Error", "", 20, 1);
    contact->errorTween =
        contact->errorLabel->gameObject()->AddComponent<engine::ui::ScaleTweener>();
    // Starts switched off, so finding it enabled later shows that GmailError started it.
    contact->errorTween->set_enabled(false);
    GameObject* yes = dialog_widgets::Button(form, "YesButton", "OK", 100, 40);
    contact->yesCollider = yes->GetComponent<engine::BoxCollider2D>();
    contact->contactButton = GameObject::Create("ContactButton", &ui->transform());
    contact->inviteButton = GameObject::Create("InviteButton", &ui->transform());
  }
  // Goes through the input and not the label, so the label gets its text the way it does when a
  // player types.
  void Type(const std::string& text) { contact->gmailInput->set_value(text); }
  std::string defaultAddress;
  bool defaultFlag = true;
  ContactManager* contact = nullptr;
  engine::ui::Label* popupLabel = nullptr;
  engine::ui::Label* gmailLabel = nullptr;
};

TEST_F(ContactTest, SetTextFillsTheFormAndTheLateStepShowsTheFirstCategory) {
  // The category label is filled in the late step, so it needs one frame; the other texts come
  // from SetText.
  Step();
  EXPECT_EQ(contact->popupList->items,
            (std::vector<std::string>{"不具合の報告", "ご意見・ご要望", "その他"}));
  EXPECT_EQ(popupLabel->text(), "不具合の報告");
  EXPECT_EQ(contact->gmailInput->defaultText, "例：pelorin@gmail.com");
  EXPECT_EQ(gmailLabel->text(), "例：pelorin@gmail.com") << "the placeholder shows";
  EXPECT_EQ(contact->desLabel->text(), LocalizationCustom::Get("271", Slot::Normal));
  EXPECT_FALSE(contact->errorLabel->gameObject()->activeSelf());
  EXPECT_EQ(contact->errorLabel->text(), LocalizationCustom::Get("272", Slot::Normal));
}

TEST_F(ContactTest, TheMailLinkOfAJapaneseCategory) {
  Step();
  contact->popupList->set_value("ご意見・ご要望");
  // Typed without a domain, so the link and the field must both show the completed address.
  Type("hamu.taro");
  contact->OpenMailer();
  const std::string body =
      "ゲームへのご意見やご要望をお聞かせください。\n\n"
      "---------この線から下は消さずに送ってください---------\n\n"
      "Gmail    : hamu.taro@gmail.com\n"
      "ID       : R123\n"
      "Ver      : 1.0.43\n"
      "OS       : Android OS 8.0.0 / API-26\n"
      "Device   : Phone X\n"
      "Language : Japanese\n";
  // The body is compared in plain text first, so the link check below can escape the same string
  // and spell out only the subject's escapes.
  EXPECT_EQ(contact->Body("hamu.taro@gmail.com"), body);
  ASSERT_EQ(platform::LinkOpener::Opened().size(), 1u);
  EXPECT_EQ(platform::LinkOpener::Opened()[0],
            "mailto:support@pelorin.example?subject=Pelorin%20%E3%80%90%E3%81%94%E6%84%8F%E8%A6%"
            "8B%E3%83%BB%E3%81%94%E8%A6%81%E6%9C%9B%E3%80%91&body=" +
                uri_escape::EscapeDataString(body));
  EXPECT_EQ(contact->gmailInput->value(), "hamu.taro@gmail.com");
}

TEST_F(ContactTest, TheAccountFieldDecidesBetweenTheLinkAndTheError) {
  Step();
  // A typed domain is replaced, and only the part before the first "@" counts. "@x" has no such
  // part, and the empty input leaves nothing but the placeholder; both lead to the error.
  struct Case {
    const char* typed;
    const char* account;  // nullptr: the error shows and nothing opens
  } cases[] = {
      {"name@host.com", "name@gmail.com"},
      {"a@b@c", "a@gmail.com"},
      {"@x", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Hides the error and shows the description again, so one case's result cannot pass for the
    // next one's.
    contact->SetText();
    platform::LinkOpener::Open("");  // keeps the list as it is
    // Opened links add up over the cases, so each case is measured by the difference.
    const size_t before = platform::LinkOpener::Opened().size();
    Type(c.typed);
    contact->OpenMailer();
    if (c.account) {
      EXPECT_EQ(contact->gmailInput->value(), c.account);
      EXPECT_EQ(platform::LinkOpener::Opened().size(), before + 1);
      EXPECT_TRUE(contact->desLabel->gameObject()->activeSelf());
    } else {
      EXPECT_EQ(platform::LinkOpener::Opened().size(), before);
      EXPECT_FALSE(contact->desLabel->gameObject()->activeSelf());
      EXPECT_TRUE(contact->errorLabel->gameObject()->activeSelf());
      EXPECT_TRUE(contact->errorTween->enabled()) << "the error tween plays";
      EXPECT_EQ(contact->gmailInput->value(), c.typed) << "changes nothing";
    }
  }
}

TEST_F(ContactTest, AnUnmatchedCaptionAndAnEmptyIdStillMakeTheBody) {
  owner->data.resisteredId = "";
  // No frame is stepped after this, so the label keeps a caption that matches none of the Japanese
  // ones.
  popupLabel->set_text("Bug report");  // the language changed before the late step
  const std::string body = contact->Body("a@gmail.com");
  // With no description, the body begins with the two line breaks that normally follow it.
  EXPECT_TRUE(body.starts_with("\n\n---------")) << body;
  EXPECT_NE(body.find("\nID       : \nVer"), std::string::npos);
}

TEST_F(ContactTest, OnlyAPlainSupportAddressOpensTheLink) {
  Step();
  // The first address would add a field of its own to the link, the second holds a space, the
  // third has no name and the last is empty.
  for (const char* address : {"support@x.com?cc=evil@y.com", "a b@c.com", "@c.com", ""}) {
    ContactManager::MAIL_ADRESS() = address;
    // A valid account gets OpenMailer past its own account check, so the support address is what
    // stops the link.
    Type("name");
    contact->OpenMailer();
    EXPECT_TRUE(platform::LinkOpener::Opened().empty()) << address;
  }
  EXPECT_TRUE(Logged("not a plain address"));
}

TEST_F(ContactTest, TheButtonsFollowTheServerSettingAndTheInvitationFlag) {
  // The contact button needs the flag and a non-empty address; the invite button needs both and an
  // invitation not yet used.
  struct Case {
    bool flag;
    const char* address;
    bool invited;
    bool contactShown, inviteShown;
  } cases[] = {
      {true, "support@pelorin.example", false, true, true},
      {true, "support@pelorin.example", true, true, false},
      {false, "support@pelorin.example", false, false, false},  // no settings row 122
      {true, "", false, false, false},
  };
  for (const Case& c : cases) {
    ContactManager::ContactFlag() = c.flag;
    ContactManager::MAIL_ADRESS() = c.address;
    owner->data.inviteCodeFlag = c.invited;
    // The buttons change only in Update, so each case needs a frame before they are read.
    Step();
    EXPECT_EQ(contact->contactButton->activeSelf(), c.contactShown);
    EXPECT_EQ(contact->inviteButton->activeSelf(), c.inviteShown);
  }
  // The last case leaves the address empty, which does not matter here: the send collider depends
  // on the open list alone.
  contact->popupList->Open();
  Step();
  EXPECT_FALSE(contact->yesCollider->enabled()) << "no sending while the list is open";
  contact->popupList->Close();
  Step();
  EXPECT_TRUE(contact->yesCollider->enabled());
}

TEST_F(ContactTest, TheSupportAddressComesFromItsSettingUntilTheServerSetsIt) {
  EXPECT_EQ(defaultAddress, "support@pelorin.example");
  EXPECT_FALSE(defaultFlag);
}

}  // namespace
