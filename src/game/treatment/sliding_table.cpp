/*
 * Tweens a node between its parent's origin and the place it had at creation, which OnCreate must
 * save before ActiveGame or SlideOut uses it.
 */
#include "game/treatment/sliding_table.h"

#include "engine/draw/renderer.h"
#include "engine/scene/node.h"
#include "game/treatment/sorting_order.h"

namespace molarkit {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void SlidingTable::OnCreate() { startLocalPos_ = GetNode().LocalPosition(); }
void SlidingTable::ActiveGame() { GetNode().SetLocalPosition(startLocalPos_); }
Tween SlidingTable::SlideIn() { return tween::LocalMove(GetNode(), Vec2(0), kSlideSeconds); }
Tween SlidingTable::SlideOut() { return tween::LocalMove(GetNode(), startLocalPos_, kSlideSeconds); }
// The blur lies at 8, between the tray's two orders, 6 and 11.
void SlidingTable::SetLayer(bool isShowingBlur) { render->order = isShowingBlur ? order::kTrayOverBlur : order::kTray; }

}  // namespace molarkit
