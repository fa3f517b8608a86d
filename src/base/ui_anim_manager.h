#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

class RectTransform;
class UIAnim;

enum class MovePosition { ParentPosition, TopScreenEdge, RightScreenEdge, BottomScreenEdge, LeftScreenEdge };

/// Publishes the root of the UI and knows where its edges are. A newer manager destroys the older one's node.
class UIAnimManager final : public Component {
 public:
  static inline Ref<UIAnimManager> instance;
  static inline Ref<Node> RootTransform;
  static inline Ref<Node> SafeAreaTransform;
  static inline Ref<Node> ContentTransform;
  static inline Ref<RectTransform> RootRectTransform;

  /// The screens and the popups that have ever been shown and still exist.
  static inline std::vector<Ref<UIAnim>> ScreenList;
  static inline std::vector<Ref<UIAnim>> PopupList;

  /// Where along its edge a panel leaves the screen.
  static inline Vec2 startAnchoredPosition2D{0};

  /// All optional. The root is then the manager's own node, the safe area the root, and the content the safe area.
  Ref<Node> rootTransform;
  Ref<Node> safeAreaTransform;
  Ref<Node> contentTransform;

  /// The anchored position at which `rect` lies just outside that edge. Without a root it logs, and gives (0, 0).
  static Vec2 GetPosBy(const RectTransform& rect, MovePosition position);
  /// Does nothing without a manager.
  static void StartDoRoutine(Routine routine);

 private:
  void OnCreate() override;
  void PublishRoot();
};

}  // namespace molarkit
