/*
 * Builds the dialogs that ask for a rating and the two panels with legal text, and hands their
 * nodes to the managers that show them. The rating dialogs share a speech card with the tooth, and
 * the legal panels share a layout with a ribbon and a close button. In both cases the helper works
 * on the card, while what gets registered is the card's parent, the node of the whole dialog.
 */
#include "content/ui/screens.h"
#include "game/ui/dialog_manager.h"
#include "game/ui/panel_manager.h"

namespace molarkit::content {

using namespace ui;

namespace {

// Neighbouring literals join into one string, so each line needs its own trailing space, and a
// blank line is written as "\n\n". The text has to fit the 900 by 440 box that AddLegalPanel gives
// it.
constexpr const char* kPolicy =
    "Molarkit asks for no name, address, picture or place.\n\n"
    "Your stars, themes and settings, the year of birth picked at the start and a record of how the game is played "
    "are kept in the game's folder on this device. Nothing is sent anywhere.\n\n"
    "The ads are made by the game itself and follow nobody. Delete the folder, and all of it is gone.";

// Goes into the same box as the policy, with the same limit on its length.
constexpr const char* kTerms =
    "Molarkit is free to play. Stars are earned by playing: they cannot be bought, and are worth nothing outside "
    "the game.\n\n"
    "It is make-believe, not medical advice. Real teeth belong with a real dentist!\n\n"
    "The game comes as it is, without any warranty. Young children should play with a grown-up nearby.";

/// A dialog in which the tooth, in one of its moods, says one line.
Node& AddSpeech(Node& parent, std::string name, const std::string& mood, std::string line, float height) {
  // AddDialog returns the card and not the dialog. Callers reach the dialog through
  // `card.Parent()`, and must put components there, so that switching the dialog off takes more
  // than the card with it.
  Node& card = AddDialog(parent, std::move(name), {700, height});
  card.Require<RectTransform>().SetAnchoredPosition({0, -30});
  AddDecoration(card, "Tooth", "ui/mascot/" + mood, At(kTop, {0, -10}));
  AddText(card, "Line", std::move(line), 46, At(kTop, {0, -172}, {620, 70}));
  return card;
}

// Draws five stars on the button, the first `stars` of them filled. The integer division makes the
// third star the middle one: with a pitch of 74 the stars stand at -148, -74, 0, 74 and 148, and
// for `stars` = 4 only the one at 148 is empty.
Button& AddStarsButton(Node& card, std::string name, const PillColor& color, int stars, float y) {
  constexpr int kMostStars = 5;
  constexpr float kPitch = 74;
  Button& button = AddPillButton(card, std::move(name), color, At(kBottom, {0, y}, {480, 130}));
  for (int i = 0; i < kMostStars; ++i) {
    const Placement place = Centred({kPitch * static_cast<float>(i - kMostStars / 2), 2}, Vec2(72));
    AddDecoration(*button.face, "Star", i < stars ? "ui/hud/big_star" : "ui/hud/no_star", place);
  }
  return button;
}

// `x` counts from the middle of the card's bottom edge, so a pair of answers takes opposite values
// and a lone one takes 0.
Button& AddAnswer(Node& card, std::string name, std::string_view symbol, float x) {
  return AddRoundButton(card, std::move(name), symbol, At(kBottom, {x, 126}, Vec2(160)));
}

// The component sits on the dialog's node, so the node returned is the card's parent. This
// function only fills in the buttons; what they do is up to RateDialog.
Node& AddRateDialog(Node& parent) {
  Node& card = AddSpeech(parent, "RateDialog", "happy", "Do you like Molarkit?", 540);
  auto& dialog = card.Parent()->Add<RateDialog>();
  dialog.fiveBtn = AddStarsButton(card, "FiveStarsButton", kGreenPill, 5, 250);
  dialog.fourBtn = AddStarsButton(card, "FourStarsButton", kSkyPill, 4, 120);
  return dialog.GetNode();
}

// Wired like the rating dialog: FeedbackDialog gets its two buttons and decides what they do.
Node& AddFeedbackDialog(Node& parent) {
  Node& card = AddSpeech(parent, "FeedbackDialog", "wondering", "Could we do better?", 430);
  auto& dialog = card.Parent()->Add<FeedbackDialog>();
  dialog.laterBtn = AddAnswer(card, "LaterButton", "later", -110);
  dialog.submitBtn = AddAnswer(card, "SubmitButton", "send", 110);
  return dialog.GetNode();
}

// Has no component of its own, so the button's handler closes it directly. The handler captures
// the node that `dialog` refers to, which remains valid after this function returns.
Node& AddThanksDialog(Node& parent) {
  Node& card = AddSpeech(parent, "ThanksDialog", "grateful", "Thank you!", 430);
  Node& dialog = *card.Parent();
  AddAnswer(card, "ThanksButton", "confirm", 0).onClick.Connect(dialog, [&dialog] { dialog.SetActive(false); });
  return dialog;
}

// `name` is a prefix that keeps node names apart: "Policy" gives "PolicyPanel" and
// "PolicyCloseButton". `close` runs on a click and goes through the panel manager, so the panel
// does not switch itself off.
Node& AddLegalPanel(Node& canvas, const std::string& name, std::string title, std::string text, Action close) {
  Node& card = AddDialog(canvas, name + "Panel", {1060, 600});
  Node& ribbon = AddDecoration(card, "Ribbon", "ui/hud/ribbon", At(kTop, {0, -8})).GetNode();
  AddCaption(ribbon, "Title", std::move(title), 54, kCoralPill.outline, Centred({0, 17}));
  AddText(card, "Text", std::move(text), 32, Centred({0, -14}, {900, 440})).style.align = TextAlign::Left;
  AddRoundButton(card, name + "CloseButton", "close", At(kTopRight, {-36, -36}))
      .onClick.Connect(card, std::move(close));
  return *card.Parent();
}

}  // namespace

void AddRatingDialogs(Node& canvas) {
  Node& node = AddBox(canvas, "Dialogs");
  auto& dialogs = node.Add<DialogManager>();
  dialogs.rateDialog = AddRateDialog(node);
  dialogs.feedBackDialog = AddFeedbackDialog(node);
  dialogs.feedOkDialog = AddThanksDialog(node);
}

// The handlers run long after this returns. They capture the manager itself through the reference
// parameter, so it has to live as long as the buttons.
void AddLegalPanels(Node& canvas, PanelManager& panels) {
  panels.panelPolicy = AddLegalPanel(canvas, "Policy", "Privacy policy", kPolicy, [&] { panels.ShowPolicy(false); });
  panels.panelTermOfUse = AddLegalPanel(canvas, "Terms", "Terms of use", kTerms, [&] { panels.ShowTermOfUse(false); });
}

}  // namespace molarkit::content
