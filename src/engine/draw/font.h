#pragma once

#include <map>
#include <string>

#include <SDL_ttf.h>

#include "engine/core/sdl.h"

namespace molarkit {

/// The game's one typeface. It is not hinted, so a line has the same shape at every size.
class Font {
 public:
  /// Throws when the font's file is missing.
  static Font& Get();
  Font();

  /// Of one line of UTF-8 text, in ems.
  float Width(std::string_view line);
  /// One line in white, with ems of `size` pixels; or, given an `outline` in pixels, the stroke round its letters.
  /// Both have the same centre. Null when there is nothing to show.
  Surface Render(const std::string& line, int size, int outline);

 private:
  struct Library {
    Library();
    ~Library() { TTF_Quit(); }
  };
  using Face = Owned<TTF_Font, TTF_CloseFont>;

  static Face Open();

  Library library_;
  Face measuring_ = Open();
  Face rendering_ = Open();
  int renderingSize_ = 0;
  std::map<std::string, float, std::less<>> widths_;
};

}  // namespace molarkit
