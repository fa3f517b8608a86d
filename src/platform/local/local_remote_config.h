#pragma once

#include <map>

#include "platform/remote_config.h"

namespace molarkit::platform {

/// Fetches the object "remoteConfig" of "services.json". Its requests are "remoteConfig.defaults", "remoteConfig.fetch"
/// and "remoteConfig.activate". It keeps no cache, so every fetch is fresh.
class LocalRemoteConfig : public RemoteConfig, public Tracked {
 public:
  void SetDefaults(const RemoteDefaults& defaults, const Tracked& owner,
                   std::function<void(const TaskResult&)> done) override;
  void Fetch(std::chrono::hours cacheAge, const Tracked& owner, Action done) override;
  FetchInfo LastFetch() const override { return lastFetch_; }
  void Activate(const Tracked& owner, Action done) override;

  std::vector<std::string> Keys() const override;
  std::string Text(const std::string& key) const override;
  std::int64_t Integer(const std::string& key) const override;
  double Real(const std::string& key) const override;
  bool Flag(const std::string& key) const override;

 private:
  /// Every value is held as a text, and converted when it is read.
  using Values = std::map<std::string, std::string>;

  Values defaults_, fetched_, active_;
  FetchInfo lastFetch_;
};

}  // namespace molarkit::platform
