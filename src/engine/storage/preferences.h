#pragma once

#include <string>

/// Small saved values by key. All that one frame changes is stored together by its end, or not at all.
/// A key that holds another type reads as missing.
namespace molarkit::Preferences {

inline constexpr const char* kFileName = "preferences.json";

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
bool Has(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Delete(const std::string& key);
void DeleteAll();

/// Stores the changes now. When that fails it warns once, and the values live on in memory.
void Flush();

}  // namespace molarkit::Preferences
