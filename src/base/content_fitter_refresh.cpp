/*
 * Walks the tree of rects depth first and lays out each active node after its children, because a
 * parent's size can depend on theirs.
 */
#include "base/content_fitter_refresh.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace molarkit {

void ContentFitterRefresh::OnStart() {
  if (!contentText) return;
  contentText->onTextChanged.Connect(*this, [this] { RefreshContentFitters(); });
}

void ContentFitterRefresh::RefreshContentFitters() const { RefreshContentFitter(GetNode().Get<RectTransform>()); }

void ContentFitterRefresh::RefreshContentFitter(const RectTransform* rect) {
  // Ends the whole branch: children below a node without a `RectTransform` are not reached either.
  if (!rect || !rect->GetNode().IsActive()) return;
  const Node& node = rect->GetNode();
  for (const Node* child : node.Children()) RefreshContentFitter(child->Get<RectTransform>());
  if (auto* group = node.Get<LayoutGroup>()) group->Arrange();
  if (auto* fitter = node.Get<ContentSizeFitter>()) fitter->Fit();
}

}  // namespace molarkit
