/*
 * Keeps a flat JSON object in memory, which Store's constructor loads from the file. Getters and
 * setters touch just that object and mark it as changed. Flush is the one place that writes it
 * back, as a whole.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"

namespace molarkit::Preferences {
namespace {

using Json = nlohmann::json;

struct Store {
  Store() {
    if (!Files::Exists(path)) return;
    // Drops arrays and objects below the top level while parsing: {"a": 1, "b": [2]} keeps just
    // "a".
    const auto onlyFlatValues = [](int depth, Json::parse_event_t, Json& value) {
      return depth == 0 || (depth == 1 && value.is_primitive());
    };
    // A failed read gives empty text, which does not parse. That yields a discarded value, not an
    // object, so the file is put aside like a damaged one.
    Json parsed = Json::parse(Files::Read(path).value_or(""), onlyFlatValues, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
      values = std::move(parsed);
    } else {
      Files::KeepAside(path);
    }
  }

  std::string path = Files::InDataDir(kFileName);
  Json values = Json::object();
  bool changed = false;
  bool unsaved = false;  ///< The last write failed. The next change tries again, and so does quitting.
  bool warned = false;
};

// The type test runs before the conversion, which would throw on a text or convert between number
// types.
template <class T>
T Get(const std::string& key, bool (Json::*hasType)() const noexcept, const T& fallback) {
  const Json& values = RunState<Store>().values;
  const auto found = values.find(key);
  return found != values.end() && ((*found).*hasType)() ? found->get<T>() : fallback;
}

void Set(const std::string& key, const Json& value) {
  Store& store = RunState<Store>();
  // A missing key is created as null here, so it differs from the new value.
  Json& stored = store.values[key];
  // JSON numbers compare by value, so 1 equals 1.0. Without the second test that change of type
  // would not reach the file, and GetFloat would miss the key after a restart.
  store.changed |= stored != value || stored.is_number_float() != value.is_number_float();
  stored = value;
}

}  // namespace

int GetInt(const std::string& key, int fallback) { return Get(key, &Json::is_number_integer, fallback); }
float GetFloat(const std::string& key, float fallback) { return Get(key, &Json::is_number_float, fallback); }

std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(key, &Json::is_string, fallback);
}

bool Has(const std::string& key) { return RunState<Store>().values.contains(key); }

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Delete(const std::string& key) { RunState<Store>().changed |= RunState<Store>().values.erase(key) > 0; }

void DeleteAll() {
  RunState<Store>().values.clear();
  RunState<Store>().changed = true;
}

void Flush() {
  Store& store = RunState<Store>();
  // The exchange comes first so that the flag is cleared on either path.
  if (!std::exchange(store.changed, false) && !(store.unsaved && Application::IsQuitting())) return;
  try {
    // Without the replace handler, text that is not valid UTF-8 would throw an exception that the
    // catch below does not handle.
    Files::WriteAtomically(store.path, store.values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    store.unsaved = false;
  } catch (const std::system_error& error) {
    store.unsaved = true;
    if (!std::exchange(store.warned, true)) Log::Warning("progress is not being saved: {}", error.what());
  }
}

}  // namespace molarkit::Preferences
