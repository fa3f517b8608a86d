#pragma once

#include "engine/scene/component.h"

namespace molarkit {

class Button;
class CharShopItemView;
class Image;
class Label;
class ThemeShopItemView;
struct CharShopModel;
struct ThemeModel;

/// Hears the taps on theme cells.
class ThemeShopClicked {
 public:
  virtual void OnThemeShopClicked(ThemeShopItemView& ts) = 0;

 protected:
  ~ThemeShopClicked() = default;
};

/// Hears the taps on character cells.
class CharShopClicked {
 public:
  virtual void OnCharShopClicked(CharShopItemView& ts) = 0;

 protected:
  ~CharShopClicked() = default;
};

/// What the two kinds of cell have in common.
class ShopCell : public Component {
 public:
  Ref<Node> lockTf;
  Ref<Node> pickedTf;
  Ref<Label> priceTxt;
  Ref<Button> mainBtn;

 protected:
  void SetMarks(bool locked, bool picked);
};

/// The cell of one theme.
class ThemeShopItemView final : public ShopCell {
 public:
  Ref<Image> themeIcon;

  void Setup(Ref<ThemeShopClicked> tsc, ThemeModel& tmd);
  ThemeModel& Theme() const { return *themeModel_; }

  void Bought();
  void Picked();
  void UnPicked() { ShowMarks(); }
  /// Shows whether the theme is locked, and whether it is picked.
  void ShowMarks();

 private:
  void OnCreate() override;

  ThemeModel* themeModel_ = nullptr;
  Ref<ThemeShopClicked> themeShopClicked_;
};

/// The cell of one patient.
class CharShopItemView final : public ShopCell {
 public:
  Ref<Image> charIcon;

  void Setup(Ref<CharShopClicked> tsc, CharShopModel& tmd, bool inHome);
  CharShopModel& Character() const { return *charShopModel_; }
  bool IsInvited() const;

  void Bought();
  void Picked();
  void UnPicked() { SetMarks(false, IsInvited()); }

 private:
  void OnCreate() override;

  CharShopModel* charShopModel_ = nullptr;
  Ref<CharShopClicked> charShopClicked_;
  bool isInHome_ = false;
};

}  // namespace molarkit
