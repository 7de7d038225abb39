/*
 * Shows a long list through a small pool of rows, and registers the fields and handlers of the
 * sample components. Start builds the pool, sizes the content for the full list and connects
 * scrolling to PositionItems, which gives the rows consecutive items from the first one in view.
 */
#include "common/utility/sample_scripts.hpp"

#include <cmath>

#include "engine/assets/schema.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace tb {

void OptimizedScrollRect::Describe(Schema<OptimizedScrollRect>& schema) {
  schema.Field("scrollRect", &OptimizedScrollRect::scrollRect)
      .Field("contentPanel", &OptimizedScrollRect::contentPanel)
      .Field("itemPrefab", &OptimizedScrollRect::itemPrefab)
      .Field("totalItems", &OptimizedScrollRect::totalItems)
      .Field("visibleItems", &OptimizedScrollRect::visibleItems);
}

void OptimizedScrollRect::Start() {
  constexpr Vec2 kTopCentre{0.5f, 1};
  for (int i = 0; i < visibleItems; ++i) {
    Node& row = Instantiate(itemPrefab.path, *contentPanel);
    itemSize = row.size();
    row.SetAnchors(kTopCentre, kTopCentre);
    row.SetPivot(kTopCentre);
    row.SetSize(itemSize);
    pooledItems.emplace_back(row);
  }
  // The content is as tall as the whole list although few rows exist, so the scroll range is
  // right: 1000 rows of height 50 make 50000.
  contentPanel->SetSize({contentPanel->size().x, itemSize.y * static_cast<float>(totalItems)});
  scrollRect->scrolled.Connect(*this, [this] { PositionItems(); });
  PositionItems();
}

void OptimizedScrollRect::PositionItems() {
  scrollPosition = contentPanel->anchoredPosition().y;
  // Scrolled by 120 with rows of 50, the first row shows item 2 at y = -100. Rounding down matters
  // above the top: -30 gives -1, and that row is hidden, where truncation would give 0.
  startIndex = itemSize.y > 0 ? static_cast<int>(std::floor(scrollPosition / itemSize.y)) : 0;
  int index = startIndex;
  for (const Handle<Node>& row : pooledItems) {
    row->SetActive(index >= 0 && index < totalItems);
    row->SetAnchoredPosition({0, -itemSize.y * static_cast<float>(index)});
    if (row->activeSelf()) UpdateItemContent(*row, index);
    ++index;
  }
}

void OptimizedScrollRect::UpdateItemContent(Node& row, int index) {
  // Only the first text found in the row is set; a row without one is left as it is.
  if (const std::vector<Text*> texts = row.GetAllBelow<Text>(); !texts.empty())
    texts.front()->SetText("Item " + std::to_string(index));
}

void TestUIScript::Describe(Schema<TestUIScript>& schema) {
  schema.Field("equipmenu", &TestUIScript::equipmenu)
      .Field("upgradeMenu", &TestUIScript::upgradeMenu)
      .Handler("OnClickEquip", &TestUIScript::OnClickEquip)
      .Handler("OnOpenUpgradeMenu", &TestUIScript::OnOpenUpgradeMenu)
      .Handler("OnCloseUpgradeMenu", &TestUIScript::OnCloseUpgradeMenu);
}

void TestLoadingScene::Describe(Schema<TestLoadingScene>& schema) {
  schema.Field("testNumber", &TestLoadingScene::testNumber).Field("buttons", &TestLoadingScene::buttons);
}

void TestTemp::Describe(Schema<TestTemp>& schema) { schema.Field("test", &TestTemp::test); }

}  // namespace tb
