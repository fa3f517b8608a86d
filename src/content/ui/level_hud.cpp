/*
 * Builds what is seen during a level, the task bar and the clock, and the result screen that
 * follows it. Both screens start inactive, and their parts are stored in LevelPanel and
 * EndGamePanel, which drive them from then on. The bursts of the task bar and the glitter of the
 * earned stars come from one set of particle options.
 */
#include "content/ui/screens.h"
#include "engine/animation/particle_system.h"
#include "game/ui/end_game_panel.h"
#include "game/ui/flourish.h"
#include "game/ui/level_panel.h"

namespace molarkit::content {

using namespace ui;

namespace {

/// A shower of stars, each time it is played.
ParticleOptions StarBurst(int count, float reach) {
  // `reach` sets only the speed: 1.3 gives 2.6 to 5.2. Life, drag and gravity stay the same, so a
  // larger value spreads the stars further.
  return {.sprites = {Sprite::Load("effects/star"), Sprite::Load("effects/sparkle")},
          .burst = count,
          .duration = 0.1f,
          .life = {0.5f, 0.8f},
          .speed = {2 * reach, 4 * reach},
          .size = {0.35f, 0.65f},
          .spin = {-240, 240},
          .gravity = 3,
          .drag = 3,
          .shrink = 0.5f};
}

void AddTask(Node& area, LevelPanel& hud) {
  Node& task = AddBox(area, "Task", At(kTopLeft, {206, -62}));
  // The whole group is registered, so moving or hiding it takes the bar, the icon and the sparks
  // along.
  hud.processItem = task;
  AddPlate(task, "Plate", Centred({124, 0}, {248, 72}));
  hud.processImg = AddBar(task, "Bar", kBarTrack, kBarFill, Centred({122, 0}, {146, 32}));
  AddDecoration(task, "Goal", "ui/hud/star", Centred({212, 1}, Vec2(56)));
  AddDecoration(task, "IconPlate", "ui/hud/task_plate");
  // The icon starts with the same sprite as the plate beneath it, so nothing odd shows before a
  // task's picture is set. It is added after the plate in order to lie on top.
  hud.currentTaskImg = AddDecoration(task, "Icon", "ui/hud/task_plate");
  hud.completeProcessPs = AddStage(task, "Sparks", Centred({212, 0}));
  // Played on demand: one burst of 14 stars over the goal star at the end of the bar.
  hud.completeProcessPs->Add<ParticleSystem>(StarBurst(14, 1.3f));
}

void AddClock(Node& area, LevelPanel& hud) {
  Node& clock = AddDecoration(area, "Clock", "ui/hud/clock", At(kTopRight, {-84, -88})).GetNode();
  hud.clockColor = AddDecoration(clock, "Dial", "ui/hud/dial_green");
  // The sprite is drawn as a dial, so the fill amount can show the time as a sector.
  hud.clockColor->fill = Image::Fill::Dial;
  // Green is read back from the dial, which therefore has to be created with the green sprite. The
  // other two colours are loaded to be swapped in.
  hud.clockGreen = hud.clockColor->sprite;
  hud.clockYellow = Sprite::Load("ui/hud/dial_yellow");
  hud.clockOrange = Sprite::Load("ui/hud/dial_orange");
  hud.timePlayTxt = AddLabel(clock, "Seconds", "300s", {.size = 30}, kInk);
}

/// Three sockets in an arch, and the stars that land in them one after the other.
Node& AddStars(Node& card) {
  struct Seat {
    Vec2 position;
    float size, tilt;
  };
  // The outer seats mirror each other in position and tilt, and the middle one is larger and 20
  // units higher.
  constexpr Seat kSeats[] = {{{-178, 14}, 170, 12}, {{0, 34}, 200, 0}, {{178, 14}, 170, -12}};
  constexpr float kPause = 0.35f;

  // Sockets and stars have separate parents, so that the returned node has just the three stars as
  // children, and switching those leaves the sockets in view.
  Node& sockets = AddBox(card, "Sockets");
  Node& stars = AddBox(card, "Stars");
  for (const auto& [position, size, tilt] : kSeats) {
    const Placement seat = Centred(position, Vec2(size));
    AddDecoration(sockets, "Socket", "ui/hud/star_socket", seat).GetNode().SetLocalRotation(tilt);
    Node& star = AddBox(stars, "Star", seat).SetLocalRotation(tilt);
    // The new star is already counted here, so the delays are 0.35, 0.7 and 1.05 seconds, and even
    // the first star waits a moment.
    star.Add<Flourish>(Flourish::PopIn(kPause * static_cast<float>(stars.ChildCount())));
    // Turns the burst into a steady trickle: no stars at once but 4 a second, looping for as long
    // as the star is enabled.
    ParticleOptions glitter = StarBurst(0, 2.6f);
    glitter.rate = 4;
    glitter.loop = glitter.playOnEnable = true;
    AddStage(star, "Glitter").Add<ParticleSystem>(glitter);
    AddDecoration(star, "Picture", "ui/hud/big_star", Stretched());
  }
  return stars;
}

// `process` and `fill` are the same bar, once as the image and once as its node.
void AddTimeLeft(Node& card, EndGamePanel& result) {
  Node& row = AddPlate(card, "TimeLeft", Centred({16, -112}, {470, 72}));
  result.process = AddBar(row, "Bar", kBarTrack, "ui/panels/bar_teal", Centred({-44, 0}, {270, 32}));
  result.fill = result.process->GetNode();
  AddDecoration(row, "Stopwatch", "ui/hud/stopwatch", Centred({-226, 4}));
  result.finishTimeTxt = AddLabel(row, "Seconds", {}, {.size = 33}, kInk, Centred({160, 0}));
}

}  // namespace

LevelPanel& AddLevelHud(Node& canvas) {
  Node& node = AddBox(canvas, "LevelPanel");
  // Set before the component is added, and nothing here turns it on again.
  node.SetActive(false);
  auto& hud = node.Add<LevelPanel>();
  Node& area = AddHudArea(node);
  hud.backBtn = AddRoundButton(area, "LevelBackButton", "back", At(kTopLeft, {72, -68}));
  AddTask(area, hud);
  AddClock(area, hud);
  return hud;
}

// Fills EndGamePanel with a board that pops in as one piece, holding the rays, the card and the
// ribbon. The home button and the star counter are children of the backdrop instead, so the
// board's animation does not move them.
EndGamePanel& AddResultScreen(Node& canvas) {
  // The middle of what a rectangle ad at the bottom of the screen leaves free.
  constexpr Vec2 kAboveAd(0.5f, 0.72f);

  Image& backdrop = AddBackdrop(canvas, "EndGamePanel", kDim);
  Node& node = backdrop.GetNode();
  node.SetActive(false);
  auto& result = node.Add<EndGamePanel>();
  result.bg = backdrop;

  // The board and the home button share an anchor at 72% of the height and so stay in line on any
  // screen.
  Node& board = AddBox(node, "Board", At(kAboveAd, {0, -48}));
  board.Add<Flourish>(Flourish::PopIn());
  AddRays(board, Centred({0, 20}, Vec2(1300)), Color::Hex(0xFFF4DE, 0.55f));
  Node& card = AddCard(board, "Card", Centred({0, 0}, {660, 392}));
  result.starTf = AddStars(card);
  AddTimeLeft(card, result);
  result.wellDone = AddDecoration(card, "WellDone", "ui/hud/ribbon", At(kTop, {0, -8})).GetNode();
  AddCaption(*result.wellDone, "Caption", "Well done!", 62, kCoralPill.outline, Centred({0, 17}));
  result.rewardTxt = AddText(card, "Reward", {}, 30);
  // The reward line is empty and hidden until there is something to put in it.
  result.rewardTxt->GetNode().SetActive(false);

  result.noThanksBtn = AddRoundButton(node, "NoThanksButton", "home", At(kAboveAd, {480, -60}, Vec2(200)));
  // Being outside the board, the button needs a pop-in of its own.
  result.noThanksBtn->GetNode().Add<Flourish>(Flourish::PopIn());
  result.curStarTxt = AddStarCounter(AddHudArea(node), kTopLeft, {72, -68});
  return result;
}

}  // namespace molarkit::content
