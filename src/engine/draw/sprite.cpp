/*
 * Reads the catalogue of baked pictures into a map keyed by path, converting drawing coordinates
 * to units with y up. Lookups only read that map and hand out pointers into it, which hold because
 * a map never moves its elements.
 */
#include "engine/draw/sprite.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/run_state.h"
#include "engine/storage/assets.h"

namespace molarkit {
namespace {

Vec2 FromDrawing(float x, float y) { return Vec2(x, -y) / kPixelsPerUnit; }

}  // namespace

struct Sprite::Catalogue {
  Catalogue() {
    for (const auto& [path, entry] : Assets::Catalogue().at("sprites").items()) Read(sprites[path], path, entry);
  }

  static void Read(Sprite& sprite, const std::string& path, const nlohmann::json& entry) {
    const auto [x, y, width, height] = entry.at("box").get<std::array<float, 4>>();
    sprite.path_ = path;
    // The drawing's y points down, so the lower left corner is at `y + height`. Before the
    // division, a box with y -30 and height 80 ends at 50 and becomes -50 to 30.
    sprite.bounds_ = {FromDrawing(x, y + height), Vec2(width, height) / kPixelsPerUnit};
    sprite.pixelSize_ = {entry.at("pixels").at(0).get<int>(), entry.at("pixels").at(1).get<int>()};
    sprite.opaque_ = entry.at("opaque");
    if (entry.contains("slice")) {
      const auto edge = [&](size_t index) { return entry.at("slice").at(index).get<float>() / kPixelsPerUnit; };
      // The catalogue lists the edges as left, top, right, bottom, unlike the fields.
      sprite.borders_ = {.left = edge(0), .bottom = edge(3), .right = edge(2), .top = edge(1)};
    }
    if (entry.contains("anchors")) {
      for (const auto& [name, point] : entry.at("anchors").items()) {
        sprite.anchors_[name] = FromDrawing(point.at(0), point.at(1));
      }
    }
  }

  std::map<std::string, Sprite, std::less<>> sprites;
};

const Sprite* Sprite::Find(std::string_view path) {
  const auto& sprites = RunState<Catalogue>().sprites;
  const auto found = sprites.find(path);
  return found == sprites.end() ? nullptr : &found->second;
}

const Sprite* Sprite::Load(std::string_view path) {
  if (const Sprite* sprite = Find(path)) return sprite;
  throw std::runtime_error(fmt::format("no sprite \"{}\": draw it in assets/art", path));
}

std::vector<const Sprite*> Sprite::LoadAll(std::string_view folder) {
  // The slash keeps folder "ui" from matching "uikit/button".
  const std::string prefix = fmt::format("{}/", folder);
  const auto& sprites = RunState<Catalogue>().sprites;
  std::vector<const Sprite*> found;
  // Paths that share a prefix are neighbours in the sorted map, so the walk ends at the first that
  // differs.
  for (auto each = sprites.lower_bound(prefix); each != sprites.end() && each->first.starts_with(prefix); ++each) {
    found.push_back(&each->second);
  }
  return found;
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which yields the whole path.
std::string Sprite::Name() const { return path_.substr(path_.rfind('/') + 1); }

Vec2 Sprite::Anchor(std::string_view name) const {
  if (const auto found = anchors_.find(name); found != anchors_.end()) return found->second;
  throw std::runtime_error(fmt::format("sprite \"{}\" has no anchor \"{}\": add it to data-anchors", path_, name));
}

std::string Sprite::File(int level) const { return Assets::File(fmt::format("art/{}.{}.png", path_, level)); }

}  // namespace molarkit
