/*
 * Answers lookups of audio clips from a table that is filled once, on first use, from the "audio"
 * part of the baked asset catalogue. Pointers into the table stay good until the run ends, because
 * a map does not move its elements and nothing is added later.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/run_state.h"
#include "engine/storage/assets.h"

namespace molarkit {
namespace {

struct Catalogue {
  Catalogue() {
    for (const auto& [path, length] : Assets::Catalogue().at("audio").items()) {
      clips.try_emplace(path, path, length.get<float>());
    }
  }

  std::map<std::string, AudioClip, std::less<>> clips;
};

}  // namespace

const AudioClip* AudioClip::Find(std::string_view path) {
  const auto& clips = RunState<Catalogue>().clips;
  const auto found = clips.find(path);
  return found == clips.end() ? nullptr : &found->second;
}

const AudioClip* AudioClip::Load(std::string_view path) {
  if (const AudioClip* clip = Find(path)) return clip;
  throw std::runtime_error(fmt::format("no audio clip \"{}\": add it in assets/music or assets/sounds", path));
}

// A path without a slash comes back whole, because `npos` + 1 wraps round to 0.
std::string AudioClip::Name() const { return path_.substr(path_.rfind('/') + 1); }
std::string AudioClip::File() const { return Assets::File(fmt::format("audio/{}.ogg", path_)); }

}  // namespace molarkit
