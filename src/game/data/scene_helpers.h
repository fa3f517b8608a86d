#pragma once

#include "engine/draw/text_renderer.h"
#include "engine/scene/node.h"

namespace molarkit {

/// Gives the text on its node a sorting order, when it starts.
class TextMeshLayerOrderer final : public Component {
 public:
  int OrderInLayer = 0;

 private:
  void OnStart() override { GetNode().Require<TextRenderer>().order = OrderInLayer; }
};

/// Centres its node horizontally, when it is created.
class UICamera final : public Component {
 private:
  void OnCreate() override { GetNode().SetPosition(0, GetNode().Position().y); }
};

}  // namespace molarkit
