#pragma once

#include <string>
#include <string_view>

namespace molarkit {

/// A baked sound or piece of music. It lives for the whole run and is passed round as `const AudioClip*`.
class AudioClip {
 public:
  /// Throws when there is no such clip.
  static const AudioClip* Load(std::string_view path);
  /// Null when there is no such clip.
  static const AudioClip* Find(std::string_view path);

  AudioClip(std::string path, float length) : path_(std::move(path)), length_(length) {}

  const std::string& Path() const { return path_; }
  /// The last segment of the path.
  std::string Name() const;
  /// In seconds.
  float Length() const { return length_; }
  /// Music is streamed from its file, and only the piece that was started last is heard.
  bool IsMusic() const { return path_.starts_with("music/"); }
  std::string File() const;

 private:
  std::string path_;
  float length_;
};

}  // namespace molarkit
