#pragma once

#include <map>

#include "game/instruments/instrument.h"

namespace molarkit {

class ThucAnThua;

/// The floss: knocks out the scraps that are its hint objects. Its relay makes the contacts, so its `collideTag` must
/// match nothing.
class ChiNhaKhoa final : public Instrument {
 public:
  Ref<Afterglow> ps;

  int Workload() const override { return static_cast<int>(hintObjectList.size()); }
  void Vacham(Node& scrap) override;
  void OnTouchUp() override;
  /// The scrap has come loose.
  void Remove(Node& scrap);

 private:
  void OnCreate() override;
  void OnCompleteReturn() override;
};

/// The thread of the floss, on a trigger. Each touch of a scrap is a tug, and so is each half second of staying on it.
class ChiNhaKhoaCollide final : public Component {
 public:
  Ref<ChiNhaKhoa> chiNhaKhoa;

 private:
  void OnTriggerEnter(BoxCollider& other) override;
  void OnTriggerStay(BoxCollider& other) override;
  void OnTriggerExit(BoxCollider& other) override;
  void OnDisable() override { stopSound_.Kill(); }
  void Tug(ThucAnThua& scrap);

  std::map<const ThucAnThua*, int> collideCounter_;
  Tween stopSound_;
  float timeStay_ = 0;
};

}  // namespace molarkit
