/*
 * Loops a lobby clip on the skeleton of its own node, which is looked up at creation.
 */
#include "game/clinic/complete_dental.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/node.h"

namespace molarkit {

void CompleteDental::OnCreate() { skeletonAnimation_ = GetNode().Require<Skeleton>(); }

void CompleteDental::Complete() { skeletonAnimation_->Play("4_Lobby", true); }

}  // namespace molarkit
