#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_services.h"
#include "services/firebase_manager.h"
#include "support/engine_test.h"

namespace molarkit {

/// An engine with the local stand-ins for the outside services, and a view of what they were sent.
class ServicesTest : public EngineTest {
 protected:
  using Json = nlohmann::ordered_json;

  ServicesTest() { platform::InstallLocalServices(); }

  void Restart() {
    EngineTest::Restart();
    platform::InstallLocalServices();
  }

  /// Plays until `routine` has ended.
  void RunToEnd(Routine routine) {
    const RoutineHandle running = Scenes::Persistent().GetOrAdd<Component>().StartRoutine(std::move(routine));
    EXPECT_TRUE(PlayUntil([&] { return !running.IsRunning(); }));
  }

  /// From now on events are sent.
  void StartAnalytics() {
    if (!FirebaseManager::instance) Scene().AddChild("FirebaseManager").Add<FirebaseManager>();
    RunToEnd(FirebaseManager::DoCheckStatus());
  }

  /// The lines of the analytics file so far.
  static std::vector<Json> SentRecords() {
    std::vector<Json> records;
    std::ifstream file(Files::InDataDir(platform::LocalAnalytics::kFileName));
    for (std::string line; std::getline(file, line);) records.push_back(Json::parse(line));
    return records;
  }

  /// The names of the events among them.
  static std::vector<std::string> SentEvents() {
    std::vector<std::string> names;
    for (const Json& record : SentRecords()) {
      if (record.contains("event")) names.push_back(record["event"]);
    }
    return names;
  }
};

}  // namespace molarkit
