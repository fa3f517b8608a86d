/*
 * Converts the game data to and from a graph of named objects, and the config alone to JSON. The
 * `Members` overloads list each record's names and fields once and hand them to whichever archive
 * is passed in: `Saver` builds graph objects, `Loader` looks the names up in a graph, and
 * `JsonArchive` collects them as JSON. A change to such a list therefore affects saving and
 * loading together. Nested records are separate objects that their parent reaches through a link.
 */
#include "game/data/save_format.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

namespace molarkit {
namespace {

constexpr const char* kGameLibrary = "Molarkit, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kBaseLibrary = "Base, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// These overloads give the class and library names under which a record is saved. Having one is
// also what makes a type a `SavedRecord`, so a new record needs an overload here as well as one of
// `Members`.
NrbfObject ClassOf(const GameData&) { return {std::string(SaveFormat::kRootClass), kGameLibrary}; }
NrbfObject ClassOf(const GameConfig&) { return {"GameConfig", kGameLibrary}; }
NrbfObject ClassOf(const UserData&) { return {"UserData", kGameLibrary}; }
NrbfObject ClassOf(const LevelData&) { return {"LevelData", kBaseLibrary}; }

constexpr const char* kEnumValue = "value__";

/// A class of the save file, as opposed to a number or a text.
template <class T>
concept SavedRecord = requires(const T& record) {
  ClassOf(record);
};

struct JsonArchive {
  void Member(const std::string& name, const auto& field) {
    // A plus sign marks the second copy of an inherited member, whose value is in the JSON
    // already. `_rewardLevel` is written as `rewardLevel`, without its leading underscore, and
    // `GameConfigBase+_rewardLevel` is skipped.
    const bool isRepeat = name.find('+') != name.npos;
    if (!isRepeat) json[name.substr(name.find_first_not_of('_'))] = Json(field);
  }

  static nlohmann::ordered_json Json(const auto& value) { return value; }
  static nlohmann::ordered_json Json(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nullptr;
  }

  nlohmann::ordered_json json;
};

}  // namespace

void SaveFormat::Members(auto& archive, GameData& data) {
  archive.Member("gameConfig", *data.gameConfig);
  archive.Member("userData", *data.userData);
}

void SaveFormat::Members(auto& archive, GameConfig& config) {
  // Most inherited members are stored twice: in their place, and again at the end under their base class's name.
  std::vector<std::function<void()>> repeats;
  // The stored calls refer to the archive and the field but copy the name, which may be a
  // temporary. They run before `Members` returns, while both references are still valid.
  const auto inherited = [&](const std::string& name, auto& field) {
    archive.Member(name, field);
    repeats.push_back([&archive, &field, name] { archive.Member("GameConfigBase+" + name, field); });
  };

  archive.Member("_adShowMrecOpenFTUE", config.AdShowMrecOpenFTUE);
  archive.Member("bundleVersion", config.bundleVersion);
  archive.Member("forceVersion", config.forceVersion);
  archive.Member("inAppUpdate", config.inAppUpdate);
  archive.Member("FTUE_Play", config.FTUE_Play);
  inherited("_FTUE_Character", config.FTUE_Character);
  inherited("_FTUE_CharacterSelect", config.FTUE_CharacterSelect);
  inherited("_FTUE_Level", config.FTUE_Level);
  inherited("_FTUE_LevelVariant", config.FTUE_LevelVariant);
  inherited("_timePlayToShowAd", config.timePlayToShowAd);
  inherited("_timePlayToShowAdReduce", config.timePlayToShowAdReduce);
  inherited("_timeToWaitOpenAd", config.timeToWaitOpenAd);
  inherited("_timePlayToShowOpenAd", config.timePlayToShowOpenAd);
  archive.Member("_adShowInterFTUE", config.adShowInterFTUE);
  inherited("_adShowBannerFTUE", config.adShowBannerFTUE);
  inherited("_adShowFromLevel", config.adShowFromLevel_);
  inherited("_adInterOnStart", config.adInterOnStart);
  inherited("_adInterOnComplete", config.adInterOnComplete);
  archive.Member("adUseNative", config.adUseNative);
  inherited("_adUseNativeBannerSwitch", config.adUseNativeBannerSwitch_);
  archive.Member("_adUseNativeTimeReLoad", config.adUseNativeTimeReLoad_);
  inherited("_adUseNativeBannerHeight", config.adUseNativeBannerHeight_);
  inherited("_adUseBannerSwitch", config.adUseBannerSwitch_);
  // The raw number is saved, not the getter's result. A fresh config saves 0 here; once
  // `adUseBannerTimeReLoad()` has been called on it, the field itself holds the fallback 29, and
  // that is saved from then on.
  inherited("_adUseBannerTimeReLoad", config.adUseBannerTimeReLoad_);
  archive.Member("adUseInPlay", config.adUseInPlay);
  archive.Member("forceInterToReward", config.forceInterToReward);
  inherited("_rewardLevel", config.rewardLevel_);
  inherited("_rewardByAd", config.rewardByAd_);
  inherited("_rewardLevelScale", config.rewardLevelScale_);
  inherited("_reviceCountDown", config.reviceCountDown_);
  inherited("_reviceCountMax", config.reviceCountMax_);
  inherited("_reviceNoThankCountDown", config.reviceNoThankCountDown_);
  inherited("_reviceFree", config.reviceFree);
  inherited("_reviceType", config.reviceType);
  // On loading, the repeats are read last, so where the two copies of a member differ, the one
  // under the base class's name wins.
  for (const auto& repeat : repeats) repeat();
}

void SaveFormat::Members(auto& archive, UserData& user) {
  archive.Member("totalWin", user.totalWin);
  archive.Member("totalComplete", user.totalComplete);
  archive.Member("_isFirstTime", user.isFirstTime);
  archive.Member("_levelPoint", user.levelPoint_);
  archive.Member("_winPoint", user.winPoint_);
  archive.Member("_losePoint", user.losePoint_);
  archive.Member("_winStreak", user.winStreak_);
  archive.Member("_loseStreak", user.loseStreak_);
  archive.Member("levelData", user.levelData);
  archive.Member("shield", user.shield);
  archive.Member("nitro", user.nitro);
  archive.Member("_totalSoftCurrency", user.soft_.total);
  archive.Member("_adBanner", user.adBanner_);
  archive.Member("id", user.id);
  archive.Member("name", user.name);
  archive.Member("countryCode", user.countryCode);
  archive.Member("UserDataBase+_isNew", user.isNew_);
  // This is the same field as `_totalSoftCurrency` above, under a second name. When a file holds
  // both, this later one decides the loaded value.
  archive.Member("UserDataBase+_totalSoftCurrency", user.soft_.total);
  archive.Member("UserDataBase+_totalSoftEarn", user.soft_.earned);
  archive.Member("UserDataBase+_totalSoftSpend", user.soft_.spent);
  archive.Member("UserDataBase+_totalHardCurrency", user.hard_.total);
  archive.Member("UserDataBase+_totalHardEarn", user.hard_.earned);
  archive.Member("UserDataBase+_totalHardSpend", user.hard_.spent);
  archive.Member("UserDataBase+_versionInstall", user.versionInstall_);
  archive.Member("UserDataBase+_versionCurrent", user.versionCurrent_);
  archive.Member("UserDataBase+_session", user.session_);
  archive.Member("UserDataBase+_totalPlay", user.totalPlay_);
  archive.Member("UserDataBase+_totalTimePlay", user.totalTimePlay_);
  archive.Member("UserDataBase+_adInterstitial", user.adInterstitial_);
  archive.Member("UserDataBase+_adRewarded", user.adRewarded_);
  archive.Member("UserDataBase+_abTesting", user.abTesting_);
  // The names, brackets included, must stay letter for letter, because `Loader` compares them
  // whole and passes over a name it does not find.
  archive.Member("UserDataBase+<user_id>k__BackingField", user.user_id);
  archive.Member("UserDataBase+<advertising_id>k__BackingField", user.advertising_id);
  archive.Member("UserDataBase+<appsflyer_id>k__BackingField", user.appsflyer_id);
  archive.Member("UserDataBase+<ironSource_id>k__BackingField", user.ironSource_id);
}

void SaveFormat::Members(auto& archive, LevelData& level) {
  archive.Member("_process", level.process);
  archive.Member("_level", level.level_);
  archive.Member("levelMax", level.levelMax);
  archive.Member("processBase", level.processBase);
  archive.Member("processStep", level.processStep);
  archive.Member("processScale", level.processScale);
}

/// Collects the members of one record into an object of the graph.
class SaveFormat::Saver {
 public:
  // The object is added once its members are complete, so nested records enter the graph before
  // their parent. For the whole save, the config and the user are added first and the root last.
  static NrbfLink Save(NrbfGraph& graph, SavedRecord auto& record) {
    Saver saver(graph, ClassOf(record));
    Members(saver, record);
    return graph.Add(std::move(saver.object_));
  }

  void Member(const std::string& name, auto& field) { object_.members.push_back({name, ValueOf(field)}); }

 private:
  Saver(NrbfGraph& graph, NrbfObject object) : graph_(graph), object_(std::move(object)) {}

  template <class T>
  NrbfValue ValueOf(T& field) {
    if constexpr (SavedRecord<T>) {
      return Save(graph_, field);
    } else {
      // Any other field must convert to `NrbfValue` by itself; a type that does not will fail to
      // compile here.
      return field;
    }
  }

  NrbfValue ValueOf(std::optional<std::string>& text) { return text ? NrbfValue(*text) : NrbfValue(); }

  NrbfValue ValueOf(CurrencyType& type) {
    // An enum becomes an object of its own, whose one member `value__` holds the number. As
    // `_reviceType` is listed twice, saving the config adds two of these objects.
    return graph_.Add({"CurrencyType", kBaseLibrary, {{kEnumValue, static_cast<int>(type)}}, /*isValueType=*/true});
  }

  NrbfGraph& graph_;
  NrbfObject object_;
};

/// Fills the members of one record from an object of the graph.
class SaveFormat::Loader {
 public:
  Loader(const NrbfGraph& graph, NrbfLink object) : graph_(graph), object_(graph[object]) {}

  // A member that is absent, or stored as another type, leaves the field alone, so in `FromGraph`
  // it keeps its default: without `inAppUpdate` in the file the setting stays true. Types must
  // match exactly, since an int stored for a float field is not converted.
  template <class T>
  void Member(std::string_view name, T& field) const {
    if constexpr (SavedRecord<T>) {
      if (const auto* link = Find<NrbfLink>(name)) {
        // The nested record is filled in place, so its owner keeps the same object.
        const Loader loader(graph_, *link);
        Members(loader, field);
      }
    } else if (const T* value = Find<T>(name)) {
      field = *value;
    }
  }

  /// A null text stays null.
  void Member(std::string_view name, std::optional<std::string>& text) const {
    const NrbfValue* value = Find(name);
    // Absent and null differ: if the file lacks `_FTUE_Character` under both names the text stays
    // "Bunny", while a stored null clears it.
    if (!value) return;
    if (const auto* stored = std::get_if<std::string>(value)) text = *stored;
    if (std::holds_alternative<std::monostate>(*value)) text.reset();
  }

  void Member(std::string_view name, CurrencyType& type) const {
    const auto* link = Find<NrbfLink>(name);
    // Undoes the saver's wrapping in two steps, from the link to the object and from there to its
    // number. If either is absent, `type` keeps its value.
    if (const int* value = link ? Loader(graph_, *link).Find<int>(kEnumValue) : nullptr) {
      type = static_cast<CurrencyType>(*value);
    }
  }

 private:
  const NrbfValue* Find(std::string_view name) const {
    const auto member = std::ranges::find(object_.members, name, &NrbfMember::name);
    return member == object_.members.end() ? nullptr : &member->value;
  }

  template <class T>
  const T* Find(std::string_view name) const {
    const NrbfValue* value = Find(name);
    return value ? std::get_if<T>(value) : nullptr;
  }

  // Both members refer into the caller's graph, which must outlive the loader.
  const NrbfGraph& graph_;
  const NrbfObject& object_;
};

NrbfGraph SaveFormat::ToGraph(const GameData& data) {
  NrbfGraph graph;
  // `Members` also serves loading and therefore takes a mutable record, which `data` is not. The
  // clone supplies one cheaply, because it shares the config and the user, and the saver only
  // reads them.
  GameData records = data.Clone();
  graph.root = Saver::Save(graph, records);
  return graph;
}

GameData SaveFormat::FromGraph(const NrbfGraph& graph) {
  // Starts from new records with their defaults, so the result shares nothing with data loaded
  // earlier.
  GameData data;
  const Loader loader(graph, graph.root);
  Members(loader, data);
  return data;
}

std::string SaveFormat::ToJson(GameConfig& config) {
  JsonArchive archive;
  Members(archive, config);
  // The -1 puts everything on one line. `replace` substitutes a replacement character for invalid
  // UTF-8 in a text, where the default handling would throw.
  return archive.json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace molarkit
