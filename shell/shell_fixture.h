#pragma once
// Tests of the app shell: a record owner on an in-memory user database, the
// app-wide manager beside it (owner first, as the first scene makes them),
// the request client with a scripted transport, and the Java stand-ins.

#include <string>
#include <vector>

#include "framework/java_stand_ins.h"
#include "net/json_manager.h"
#include "net/scripted_server.h"
#include "shell/main_manager.h"
#include "state/save_data_fixture.h"

class ShellTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    JavaStandIns::Install();
    server.emplace();
    engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>();
  }
  void TearDown() override {
    server.reset();
    SaveDataTest::TearDown();
  }

  // The owner and the manager in one creation batch; `edit` sets the
  // manager's scene fields before either wakes.
  template <class F>
  MainManager* MakeShell(F&& edit) {
    engine::CreationBatch batch;
    owner = MakeOwner(nullptr, access);
    manager = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
    owner->mainManager = manager;
    edit(*manager);
    return manager;
  }
  MainManager* MakeShell() {
    return MakeShell([](MainManager&) {});
  }

  // One effect source per type and both music sources, on one object.
  static void AddSounds(MainManager& m) {
    auto* go = engine::GameObject::Create("Sounds");
    for (std::size_t i = 0; i < SoundNames::BgmTypeNames.size(); ++i) {
      auto* s = go->AddComponent<engine::AudioSource>();
      s->SetClip(SoundNames::BgmClip(i));
      s->loop = true;
      m.bgmList.push_back(s);
    }
    for (std::size_t i = 0; i < SoundNames::SoundTypeNames.size(); ++i) {
      auto* s = go->AddComponent<engine::AudioSource>();
      s->SetClip(SoundNames::SoundClip(i));
      m.soundList.push_back(s);
    }
  }

  // The requests sent to an endpoint path, as url-encoded forms.
  std::vector<std::string> SentTo(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const auto& r : server->sent)
      if (r->url.ends_with(path)) bodies.push_back(r->body);
    return bodies;
  }
  // Answers the newest pending request to `path` and lets the client sort it.
  void Answer(const std::string& path, const std::string& reply) {
    for (auto it = server->sent.rbegin(); it != server->sent.rend(); ++it)
      if ((*it)->url.ends_with(path) && !(*it)->isDone()) {
        (*it)->Reply(reply);
        Step(2);
        return;
      }
    ADD_FAILURE() << "no pending request to " << path;
  }
  void FailAll() {
    for (const auto& r : server->sent)
      if (!r->isDone()) r->Fail("offline");
  }

  std::optional<net::ScriptedServer> server;
  SaveData* owner = nullptr;
  MainManager* manager = nullptr;
};
