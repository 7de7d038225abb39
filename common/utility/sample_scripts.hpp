// Components for trying things out in a scene. No shipped template carries them.
#pragma once

#include <vector>

#include "engine/assets/templates.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class Button;
class ScrollView;

/// A long list shown by a few rows that move along with the view.
class OptimizedScrollRect : public Component {
 public:
  static void Describe(Schema<OptimizedScrollRect>& schema);

  void Start() override;
  void PositionItems();
  static void UpdateItemContent(Node& row, int index);

  Handle<ScrollView> scrollRect;
  Handle<Node> contentPanel;
  TemplateRef itemPrefab;
  int totalItems = 1000;
  int visibleItems = 10;
  std::vector<Handle<Node>> pooledItems;
  Vec2 itemSize{0};
  float scrollPosition = 0;
  int startIndex = 0;
};

class TestUIScript : public Component {
 public:
  static void Describe(Schema<TestUIScript>& schema);

  void OnClickEquip() { equipmenu->SetActive(!equipmenu->activeSelf()); }
  void OnOpenUpgradeMenu() { upgradeMenu->SetActive(true); }
  void OnCloseUpgradeMenu() { upgradeMenu->SetActive(false); }

  Handle<Node> equipmenu, upgradeMenu;
};

class TestLoadingScene : public Component {
 public:
  static void Describe(Schema<TestLoadingScene>& schema);

  int testNumber = 6;
  /// The nine of a test menu.
  std::vector<Handle<Button>> buttons;
};

class TestTemp : public Component {
 public:
  static void Describe(Schema<TestTemp>& schema);

  Handle<Node> test;
};

}  // namespace tb
