#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/draw/batch.h"

namespace molarkit {

/// The textures of the lines of text that were drawn lately.
class TextTextures {
 public:
  struct Line {
    /// White letters. Null when there is nothing to show.
    Texture texture;
    /// In ems.
    Vec2 size{0};
    size_t bytes = 0;
    std::int64_t lastDrawn = 0;
  };

  explicit TextTextures(Batch& batch) : batch_(batch) {}

  /// A picture of `text` that is sharp at `pixelsPerEm`; of its outline when `outline`, in ems, is not 0.
  const Line& Get(const std::string& text, float pixelsPerEm, float outline);

  /// Once the cache is over its limit, frees all that the last frame did not draw.
  void BeginFrame();

 private:
  Batch& batch_;
  /// By size and outline in pixels, and text.
  std::map<std::tuple<int, int, std::string>, Line> lines_;
  size_t bytes_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace molarkit
