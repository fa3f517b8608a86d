#include "engine/app/display.h"

#include <stdexcept>

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/app/screen_size.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/graphics.h"
#include "engine/draw/passes.h"

#ifdef __SANITIZE_ADDRESS__
// All that the graphics driver holds would look leaked once it was unloaded.
extern "C" int dlclose(void*) noexcept { return 0; }
// Where there is a desktop bus, SDL connects to it, and its library keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace molarkit {
namespace {

constexpr Vec2i kSmallestWindow{320, 180};
constexpr const char* kNoDisplay = "cannot open a window";

/// Without a desktop SDL falls back on a driver whose windows nobody sees. That is only of use when it was asked for.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && !(asked && *asked);
}

SDL_Window* OpenWindow(const DisplayOptions& options) {
  if (FellBackOnNoDisplay()) throw std::runtime_error(std::string(kNoDisplay) + ": there is no display");
  Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // An offscreen window cannot be resized, so it is only a token and the frames go to a texture.
  const Vec2i size = options.offscreen ? Vec2i(1) : Screen::Size();
  return OrThrow(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
      kNoDisplay);
}

/// The surface uses the picture's pixels, and must not outlive it.
Surface SurfaceOver(Picture& picture) {
  const int pitch = picture.size.x * static_cast<int>(sizeof(std::uint32_t));
  return Surface(OrThrow(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.size.x, picture.size.y, 32,
                                                            pitch, SDL_PIXELFORMAT_ARGB8888),
                         "cannot make a picture"));
}

/// Left to itself the allocator soon keeps even whole pictures on its heap, which then only grows from level to level.
void GivePicturesBackWhenFreed() {
#ifdef __GLIBC__
  // Above the blocks that software OpenGL takes and frees in every frame: mapping those anew makes drawing much slower.
  constexpr int kPictureBytes = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kPictureBytes);
#endif
}

Display* current = nullptr;

}  // namespace

void SavePng(Picture picture, const std::string& path) {
  if (IMG_SavePNG(SurfaceOver(picture).get(), path.c_str()) != 0) ThrowSdlError("cannot save " + path);
}

struct Display::Parts {
  explicit Parts(const DisplayOptions& options)
      : offscreen(options.offscreen),
        window(OpenWindow(options)),
        renderer(OrThrow(SDL_CreateRenderer(window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                         "cannot draw")) {}

  Texture MakeTarget(Vec2i size) const {
    return Texture(
        OrThrow(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                "cannot make a picture of that size"));
  }

  /// Into the window when `target` is null.
  void DrawFrame(SDL_Texture* target, const ScreenshotOptions& options, bool still) {
    const Color background = Camera::Main() ? Camera::Main()->background : Color::Hex(0x000000);
    SDL_SetRenderTarget(renderer.get(), target);
    graphics.BeginFrame(Screen::Size() * options.upscale,
                        options.transparent ? Color{0, 0, 0, 0} : background.WithAlpha(1), still);
    DrawWorld(graphics);
    if (options.overlays) DrawOverlays(graphics);
    graphics.EndFrame();
  }

  bool offscreen;
  SdlSubsystem video{SDL_INIT_VIDEO, kNoDisplay};
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Graphics graphics{*renderer};
  /// Null when the frames go to the window.
  Texture offscreenFrame;
  Vec2i offscreenSize{0};
};

Display::Display(const DisplayOptions& options) {
  GivePicturesBackWhenFreed();
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  parts_ = std::make_unique<Parts>(options);
  if (options.offscreen) {
    Resize(Screen::Size());
    current = this;
    return;
  }
  SDL_SetWindowMinimumSize(parts_->window.get(), kSmallestWindow.x, kSmallestWindow.y);
  if (const Sprite* icon = Sprite::Find(options.icon)) {
    constexpr float kIconPixels = 128;
    const int level = SpriteTextures::LevelFor(*icon, kIconPixels / icon->Bounds().size);
    SDL_SetWindowIcon(parts_->window.get(), LoadPng(icon->File(level)).get());
  }
  FitScreenToWindow();
  current = this;
}

Display::~Display() {
  if (current == this) current = nullptr;
}

Display& Display::Current() {
  if (!current) throw std::runtime_error("this run has no display to take a picture of");
  return *current;
}

void Display::Draw() {
  for (const auto& [path, options] : Screenshots::TakeRequests()) {
    try {
      Screenshot(path, options);
    } catch (const std::runtime_error& error) {
      Log::Error("{}", error.what());
    }
  }
  if (parts_->offscreen && parts_->offscreenSize != Screen::Size()) Resize(Screen::Size());
  parts_->DrawFrame(parts_->offscreenFrame.get(), {}, /*still=*/false);
  if (parts_->offscreen) {
    // Nothing else would keep unfinished frames from piling up.
    WaitUntilDrawn();
  } else {
    SDL_RenderPresent(parts_->renderer.get());
  }
}

void Display::WaitUntilDrawn() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(parts_->renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

Picture Display::Capture(const ScreenshotOptions& options) {
  const Vec2i size = Screen::Size() * options.upscale;
  const Texture target = parts_->MakeTarget(size);
  Picture picture{size, std::vector<std::uint32_t>(static_cast<size_t>(size.x) * static_cast<size_t>(size.y))};
  const Surface surface = SurfaceOver(picture);

  parts_->DrawFrame(target.get(), options, /*still=*/true);
  if (SDL_RenderReadPixels(parts_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                           surface->pitch)) {
    ThrowSdlError("cannot read the picture");
  }
  Batch::Unpremultiply(*surface);
  return picture;
}

void Display::Screenshot(const std::string& path, const ScreenshotOptions& options) { SavePng(Capture(options), path); }

void Display::Resize(Vec2i size) {
  if (!parts_->offscreen) {
    SDL_SetWindowSize(parts_->window.get(), size.x, size.y);
    return FitScreenToWindow();
  }
  if (size != Screen::Size()) Screen::Resize(size);
  parts_->offscreenFrame = parts_->MakeTarget(Screen::Size());
  parts_->offscreenSize = Screen::Size();
}

void Display::FitScreenToWindow() {
  if (parts_->offscreen) return;
  Vec2i window(0);
  SDL_GetRendererOutputSize(parts_->renderer.get(), &window.x, &window.y);
  const Vec2i size = ScreenWithin(window), margin = (window - size) / 2;
  const SDL_Rect viewport{margin.x, margin.y, size.x, size.y};
  SDL_RenderSetViewport(parts_->renderer.get(), &viewport);
  if (size != Screen::Size()) Screen::Resize(size);
}

Vec2i Display::WindowSize() const {
  Vec2i size = Screen::Size();
  if (!parts_->offscreen) SDL_GetWindowSize(parts_->window.get(), &size.x, &size.y);
  return size;
}

}  // namespace molarkit
