#pragma once
// A scene fixture whose game talks to the embedded score server over
// loopback with the real HTTP client, instead of the offline one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScoreServer.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"

namespace testrun {

template <class Scene>
class WithScoreServer : public Scene {
 protected:
  void SetUp() override {
    Scene::SetUp();
    if (this->HasFatalFailure()) return;
    std::string why;
    server = scoreserver::ScoreServer::StartEmbedded(this->data.path(), why);
    ASSERT_TRUE(server) << why;
    platform::Settings::Set(platform::Settings::kScoreServerUrl, server->BaseUrl());
    platform::Http::Use(nullptr);  // the real client, to the loopback server
  }
  void TearDown() override {
    platform::Http::WaitAll();
    if (server) server->Stop();
    Scene::TearDown();
  }
  std::unique_ptr<scoreserver::ScoreServer> server;
};

}  // namespace testrun
