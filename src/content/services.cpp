/*
 * Builds the service nodes of the boot and main scenes and loads the sounds and sprites they hand
 * out. Most asset paths are derived from the names of enum members, so a new member needs a file
 * of the matching name, and renaming one means renaming its file. The theme sprites follow the
 * order of the folder list instead.
 */
#include "content/services.h"

#include <array>

#include "base/game_state.h"
#include "base/string_extend.h"
#include "content/developer_tools.h"
#include "content/patient_art.h"
#include "content/theme_folders.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/event_bus.h"
#include "game/data/game_sprites.h"
#include "game/data/object_pool.h"
#include "game/data/sound_manager.h"
#include "services/firebase_manager.h"

namespace molarkit::content {
namespace {

using StringExtend::ToLower;

// The clips are added to `contacts` in this order.
constexpr std::array kFootsteps{"sounds/Step1", "sounds/Step2", "sounds/Step3"};

/// Gives every member but `None` the asset that `load` finds for it.
template <class Enum, class Asset>
void Fill(std::map<Enum, Asset>& table, auto load) {
  // `None` gets no entry at all, rather than an empty one, so a lookup has to allow for its
  // absence.
  for (const Enum member : MembersOf<Enum>()) {
    if (member != Enum::None) table[member] = load(member);
  }
}

void BuildSoundManager(Node& node) {
  auto& sounds = node.Add<SoundManager>();
  // Music, single sounds and the periodic sound each have a source of their own, and of these only
  // the music is set to loop here.
  sounds.auMusic = node.AddChild("Music").Add<AudioSource>();
  sounds.auMusic->loop = true;
  sounds.auSound = node.AddChild("Sound").Add<AudioSource>();
  sounds.auSoundPeriod = node.AddChild("SoundPeriod").Add<AudioSource>();

  // Music files have lower-case names, while sound files keep the spelling of the member: `Abc`
  // would be "music/abc" but "sounds/Abc".
  Fill(sounds.musicPair, [](MusicType type) { return AudioClip::Load("music/" + ToLower(NameOf(type))); });
  Fill(sounds.soundPair, [](SoundType type) { return AudioClip::Load("sounds/" + NameOf(type)); });
  for (const char* footstep : kFootsteps) sounds.contacts.push_back(AudioClip::Load(footstep));
}

void BuildGameSprites(Node& node) {
  auto& sprites = node.Add<GameSprites>();
  Fill(sprites.itemSpritePair, [](ItemType type) { return Sprite::Load("instruments/icons/" + NameOf(type)); });
  Fill(sprites.patientIcons, [](LevelId patient) { return Sprite::Load(PatientArt("lobby", patient) + "/icon"); });
  // Both lists are filled in the same pass, so one theme id is the index into either: theme 1 has
  // the icon and the room of "themes/ocean".
  for (const std::string folder : kThemeFolders) {
    sprites.themeIcons.push_back(Sprite::Load(folder + "/icon"));
    sprites.bgInGames.push_back(Sprite::Load(folder + "/treatment_room"));
  }
}

}  // namespace

void AddBootServices(Node& scene) {
  scene.AddChild("EventDispatcher").Add<EventDispatcher>();
  scene.AddChild("GameStateManager").Add<GameStateManager>();
  scene.AddChild("DataManager").Add<DataManager>();
  scene.AddChild("FirebaseManager").Add<FirebaseManager>();
  scene.Spawn("DebugMode", BuildDebugMode);
}

void AddMainServices(Node& scene) {
  scene.Spawn("SoundManager", BuildSoundManager);
  scene.AddChild("ObjectPool").Add<ObjectPool>();
  scene.Spawn("GameSprites", BuildGameSprites);
}

}  // namespace molarkit::content
