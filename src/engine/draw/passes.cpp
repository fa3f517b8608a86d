/*
 * Gathers the world's renderers from the scene tree into a flat list, sorts it and draws it with
 * one painter. Overlays are drawn separately, each with its own painter, so no clip or opacity
 * carries over.
 */
#include "engine/draw/passes.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/overlay.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"

namespace molarkit {
namespace {

struct Layer {
  Renderer* renderer;
  int layer;
  int order;
  float z;
};

void Collect(const Node& node, float parentZ, std::vector<Layer>& layers) {
  // Returning here leaves out the whole subtree, not just this node.
  if (!node.IsActiveInTree() || node.Get<Overlay>()) return;
  const float z = parentZ + node.LocalPosition().z;
  for (const auto& component : node.Components()) {
    auto* renderer = component->IsLive() ? dynamic_cast<Renderer*>(component.get()) : nullptr;
    if (!renderer) continue;
    // A renderer of order 5 with layers 0 and 10 enters at 5 and 15, so one of order 8 is drawn
    // between its parts.
    for (const int layer : renderer->Layers()) layers.push_back({renderer, layer, renderer->order + layer, z});
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), z, layers);
}

}  // namespace

void DrawWorld(Graphics& graphics) {
  if (!Camera::Main()) return;
  std::vector<Layer> layers;
  Collect(Scenes::Root(), 0, layers);
  // Negating z puts greater z first; ties keep the order of the tree.
  std::ranges::stable_sort(layers, {}, [](const Layer& each) { return std::pair(each.order, -each.z); });

  Painter painter(graphics, Camera::Main()->View());
  for (const Layer& each : layers) {
    Guarded(each.renderer->GetNode(), [&] { each.renderer->DrawLayer(painter, each.layer); });
  }
}

void DrawOverlays(Graphics& graphics) {
  for (Overlay* overlay : Overlay::InOrder()) {
    Painter painter(graphics, Overlay::View());
    Guarded(overlay->GetNode(), [&] { overlay->Draw(painter); });
  }
}

}  // namespace molarkit
