#pragma once

#include <string>
#include <vector>

namespace molarkit {

/// A look for the clinic that the shop sells. Whether it is unlocked or picked is kept in the saved preferences.
struct ThemeModel {
  static constexpr const char* kFolder = "Themes";

  /// The index of its art.
  int themeId = 0;
  /// Names it in saved keys, ads and analytics.
  std::string themeName;
  /// Unlocked, and picked until another is.
  bool isDefault = false;
  int starPrice = 0;

  /// The themes in `Resources`.
  static std::vector<ThemeModel*> All();

  bool Unlocked() const;
  void SetUnlocked(bool unlocked);

  bool Picked() const;
  /// Picks the theme of that name and posts `ChangeTheme`.
  static void SetPicked(const std::string& tn);
  /// Null when the saved name is that of no theme.
  static const ThemeModel* PickedTheme();
  /// A saved name that is a number counts the themes from 1. Before any choice it saves the default theme's name.
  static int GetCurrentThemeId();
};

}  // namespace molarkit
