#include "game/instruments/polisher.h"

#include "game/treatment/mouth/cream_spot.h"

namespace molarkit {

int MayDanhBong::Workload() const { return Goal() * Spot::kPolishing.Steps(); }

bool MayDanhBong::OnCollide(Node& target) {
  auto* spot = target.Get<Spot>();
  if (!spot) return false;
  // The foam lies beside the spot rather than under it: the spot goes back to the pool, and the foam must not.
  bubbleTf->GetNode().SetParentKeepingLocalPose(*target.Parent());
  bubbleTf->GetNode().SetLocalPosition(target.LocalPosition());
  bubbleTf->Show();

  const Wear wear = spot->RemoveBan();
  if (wear.finished) {
    spot->curTooth->ChangeState(ToothState::RangKhoe);
    spot->curTooth->HasKemKhuTrung = false;
  }
  return Apply(wear, bubbleTf->GetNode(), spot->curTooth.Get());
}

}  // namespace molarkit
