#include "game/treatment/chair.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/clinic/camera_follow.h"
#include "game/data/sound_manager.h"

namespace molarkit {

void Ghe::OnCreate() { startLocalPos_ = GetNode().LocalPosition(); }

void Ghe::ActiveGame(Action complete) { Travel(/*down=*/false, 1.5f, std::move(complete)); }
void Ghe::GoBack(Action complete) { Travel(/*down=*/true, 0.5f, std::move(complete)); }

// The zoom and the sound start with the move rather than being booked ahead, so that they end with an abandoned level.
void Ghe::Travel(bool down, float delay, Action complete) {
  constexpr float kSeconds = 0.5f;
  Node& node = GetNode();
  Sequence(node)
      .Join(tween::Scale(node, down ? scaleDown : scale, kSeconds))
      .Join(tween::LocalMove(node, down ? startLocalPos_ : Vec2(0), kSeconds))
      .SetDelay(delay)
      .OnStart([down] {
        if (CameraFollow::instance) CameraFollow::instance->CamZoomInLevel(down, 0);
        SoundManager::Instance->PlaySound(down ? SoundType::ChairDown : SoundType::ChairUp);
      })
      .OnComplete(std::move(complete));
}

}  // namespace molarkit
