/*
 * Takes cells from the pool onto a shelf and back, and moves the selection frame between a cell
 * and its owner. The frame becomes a child of the cell it marks, so it goes wherever that cell
 * goes.
 */
#include "game/ui/shop/shelf.h"

#include "engine/ui/layout.h"
#include "game/data/object_pool.h"

namespace molarkit::Shelf {

void Clear(Node& shelf) {
  for (Node* cell : shelf.Children()) ObjectPool::Instance->ReleaseObject(*cell);
}

Node& AddCell(Node& shelf, const Template& recipe, std::string_view item, bool kept) {
  Node& cell = ObjectPool::Instance->GetCopy(recipe, Vec3(0), 0, kept);
  cell.name = fmt::format("{}.{}", shelf.name, item);
  // The scale is set first and the local pose is kept, so the cell ends up at 1 relative to the
  // shelf, whatever scale it or the shelf had.
  cell.SetLocalScale(1).SetParentKeepingLocalPose(shelf);
  shelf.Require<LayoutGroup>().Arrange();
  return cell;
}

void PutFrameOn(Node& frame, Node& cell) {
  frame.Require<RectTransform>().MoveUnder(cell);
  frame.SetSiblingIndex(0);
  frame.SetActive(true);
}

void PutFrameAway(Node& frame, Node& owner) {
  frame.SetActive(false);
  frame.Require<RectTransform>().MoveUnder(owner);
}

}  // namespace molarkit::Shelf
