#include "engine/draw/sprite_textures.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/draw/writable_texture.h"

namespace molarkit {
namespace {

constexpr float kMostMagnification = 1.2f;

// In frames.
/// How long a neighbouring level stands in, so that a size that a tween only passes through loads nothing.
constexpr int kPatience = 8;
/// How long after `Resources::ReleaseUnused` a texture has to show that it is still in use.
constexpr int kGrace = 30;
constexpr int kLongIdle = 60 * 60;
/// How often to look for textures that have been idle that long.
constexpr int kIdleCheckEvery = 60;

/// Gives the system back the pages that freed textures leave empty inside the heap. The allocator keeps them
/// otherwise, and the leftovers of each scene add to the next one's peak.
void TrimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

SpriteTextures::SpriteTextures(Batch& batch) : batch_(batch) {
  Resources::OnReleaseUnused().Connect(*this, [this] {
    releaseAt_ = Time::Frame() + kGrace;
    releaseAfter_ = kGrace;
  });
}

int SpriteTextures::LevelFor(const Sprite& sprite, Vec2 pixelsPerUnit) {
  const Vec2 magnifications = pixelsPerUnit * sprite.Bounds().size / Vec2(sprite.PixelSize());
  float magnification = std::max(magnifications.x, magnifications.y);
  int level = 0;
  for (; level + 1 < Sprite::kLevels && 2 * magnification <= kMostMagnification; ++level) magnification *= 2;
  return level;
}

Material SpriteTextures::Get(const Sprite& sprite, Vec2 pixelsPerUnit) {
  if (sprite.Writable()) return {Get(*sprite.Writable())};

  Levels& levels = baked_[&sprite];
  const int wanted = LevelFor(sprite, pixelsPerUnit);
  Level* level = &levels[wanted];
  if (!level->texture) {
    if (std::exchange(level->lastWanted, frame_) < frame_ - 1) level->wantedSince = frame_;
    if (Level* standIn = FindStandIn(levels, wanted)) {
      level = standIn;
    } else if (!level->failed) {
      Load(*level, sprite, wanted);
    }
  }
  level->lastDrawn = Time::Frame();
  return {level->texture.get(), level->coverage ? &*level->coverage : nullptr, sprite.IsOpaque()};
}

SpriteTextures::Level* SpriteTextures::FindStandIn(Levels& levels, int wanted) const {
  if (still_ || frame_ - levels[wanted].wantedSince >= kPatience) return nullptr;
  for (const int neighbour : {wanted - 1, wanted + 1}) {
    if (neighbour >= 0 && neighbour < Sprite::kLevels && levels[neighbour].texture) return &levels[neighbour];
  }
  return nullptr;
}

void SpriteTextures::Load(Level& level, const Sprite& sprite, int index) {
  try {
    const Surface picture = LoadPng(sprite.File(index));
    if (!sprite.IsOpaque()) level.coverage.emplace(*picture);
    level.texture = batch_.MakeTexture({picture->w, picture->h}, picture->pixels, picture->pitch);
  } catch (const std::exception& exception) {
    level.failed = true;
    Log::Exception("drawing", exception);
  }
}

SDL_Texture* SpriteTextures::Get(WritableTexture& writable) {
  const Vec2i size = writable.Size();
  const int pitch = size.x * static_cast<int>(sizeof(std::uint32_t));
  const auto changes = writable.TakeChanges();
  const auto copy = std::ranges::find_if(copies_, [&](const Copy& each) { return each.source == &writable; });
  if (copy == copies_.end()) {
    copies_.push_back({writable, batch_.MakeTexture(size, writable.Pixels().data(), pitch)});
    return copies_.back().texture.get();
  }
  if (changes) {
    const auto [min, end] = *changes;
    const std::uint32_t* first = writable.Pixels().data() + min.y * size.x + min.x;
    batch_.Upload(*copy->texture, {min.x, min.y, end.x - min.x, end.y - min.y}, first, pitch);
  }
  return copy->texture.get();
}

void SpriteTextures::BeginFrame(bool still) {
  still_ = still;
  ++frame_;
  std::erase_if(copies_, [](const Copy& copy) { return !copy.source; });
  if (Time::Frame() < releaseAt_) return;
  // Trimming walks the whole heap, which is worth it only once a scene has been let go.
  const bool released = releaseAfter_ == kGrace;
  FreeIdleFor(std::exchange(releaseAfter_, kLongIdle));
  if (released) TrimHeap();
  releaseAt_ = Time::Frame() + kIdleCheckEvery;
}

void SpriteTextures::FreeIdleFor(std::int64_t frames) {
  for (auto& [sprite, levels] : baked_) {
    for (Level& level : levels) {
      if (level.texture && Time::Frame() - level.lastDrawn >= frames) level = {};
    }
  }
}

}  // namespace molarkit
