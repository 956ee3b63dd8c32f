/*
 * Edits a line of text held as decoded characters, with the caret as an index into them. Typing,
 * pasting, deleting and SetText all go through Replace, which ends any composition, refreshes the
 * view by way of Show and then reports a change. Show brings the label, placeholder, caret and
 * sideways slide in line with the state, so whatever changes the text, composition, caret index or
 * focus has to lead there.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/host/Display.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"

namespace twinpath {
namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

std::string InputField::Value() const { return EncodeUtf8(value_); }

void InputField::SetText(std::string_view text) { Replace(0, value_.size(), text); }

void InputField::Focus() {
  // Comes before Show, which asks IsFocused whether the caret is to be seen.
  App().GetInput().SetFocus(this);
  App().GetHost().Service<Display>().SetTextInput(GetNode().WorldRect());
  Show();
}

bool InputField::IsFocused() const { return App().GetInput().Focus() == this; }

void InputField::Bind(Fields& fields) {
  fields.Required("label", label_);
  fields.Required("caret", caret_);
  fields.Optional("placeholder", placeholder_);
  fields.Optional("characterLimit", characterLimit_);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  const Node& label = label_->GetNode();
  const float x = label.ToLocal(event.position).x - label.GetRect().min.x;
  // Starts at the end and steps left while the tap lies before the middle of the character to the
  // caret's left. With character edges at 0, 10 and 20, a tap at 12 is before 15 but not before 5,
  // so the caret stops at 1.
  caretIndex_ = value_.size();
  while (caretIndex_ > 0 && x < (WidthUpTo(caretIndex_ - 1) + WidthUpTo(caretIndex_)) / 2) --caretIndex_;
  Focus();
}

void InputField::OnText(std::string_view text) { Replace(caretIndex_, caretIndex_, text); }

void InputField::OnComposition(std::string_view text) {
  composition_ = text;
  Show();
}

void InputField::OnKey(Key key) {
  if (!composition_.empty()) return;  // the keys belong to the input method
  // Both stop at the ends of the text, so Backspace at the start and Delete at the end replace an
  // empty range and report nothing.
  const size_t before = caretIndex_ - (caretIndex_ > 0);
  const size_t after = std::min(caretIndex_ + 1, value_.size());
  switch (key) {
    case Key::Backspace: return Replace(before, caretIndex_, "");
    case Key::Delete: return Replace(caretIndex_, after, "");
    case Key::Paste: return OnText(App().GetHost().Clipboard());
    case Key::Enter: return App().GetInput().SetFocus(nullptr);
    case Key::Left: caretIndex_ = before; break;
    case Key::Right: caretIndex_ = after; break;
    case Key::Home: caretIndex_ = 0; break;
    case Key::End: caretIndex_ = value_.size(); break;
  }
  Show();
}

void InputField::OnFocusLost() {
  App().GetHost().Service<Display>().SetTextInput(std::nullopt);
  // An unfinished composition is dropped and does not become part of the reported value.
  OnComposition("");
  onEndEdit(Value());
}

void InputField::OnUpdate(float seconds) {
  sinceEdit_ += seconds;
  caret_->SetActive(IsFocused() && std::fmod(sinceEdit_, kBlinkSeconds) < kBlinkSeconds / 2);
  // Asks for a frame when the caret next switches: 0.7 seconds after an edit that is 0.3 away.
  if (IsFocused()) App().WakeWithin(kBlinkSeconds / 2 - std::fmod(sinceEdit_, kBlinkSeconds / 2));
}

void InputField::OnDisable() {
  if (IsFocused()) App().GetInput().SetFocus(nullptr);
}

void InputField::Replace(size_t from, size_t to, std::string_view text) {
  std::u32string added = DecodeUtf8(text);
  std::erase_if(added, IsControl);
  const size_t kept = value_.size() - (to - from);
  // The subtraction is unsigned and relies on `kept` being within the limit, which holds while
  // every edit comes through here under the same limit.
  added.resize(std::min(added.size(), std::max(characterLimit_, 0) - kept));

  // Compared before the swap, so that putting in the same text moves the caret but raises no
  // signal.
  const bool changes = value_.compare(from, to - from, added) != 0;
  value_.replace(from, to - from, added);
  caretIndex_ = from + added.size();
  OnComposition("");
  if (changes) onValueChanged(Value());
}

float InputField::WidthUpTo(size_t index) const {
  return label_->WidthOf(EncodeUtf8(value_.substr(0, index)));
}

void InputField::Show() {
  const std::string beforeCaret = EncodeUtf8(value_.substr(0, caretIndex_)) + composition_;
  label_->SetRichText(false);
  label_->SetText(beforeCaret + EncodeUtf8(value_.substr(caretIndex_)));
  // Goes by the label and not by `value_`, so that the first composed letter already hides the
  // placeholder.
  if (placeholder_) placeholder_->SetActive(label_->Value().empty());

  Node& label = label_->GetNode();
  const float room = std::max(label.Size().x, 0.f);
  const float caretX = IsFocused() ? label_->WidthOf(beforeCaret) : 0;
  const float overhang = std::max(label_->WidthOf(label_->Value()) - room, 0.f);
  // Moves the text no further than the caret needs. With room for 100 and text 250 wide, a caret
  // at 250 takes the slide from 0 to 150, and one then moved to 120 brings it to 120. Without
  // focus `caretX` is 0, which returns the text to its start.
  const float slide = std::clamp(std::min(slide_, overhang), caretX - room, caretX);
  label.SetAnchoredPosition(label.AnchoredPosition() - Vec2(slide - slide_, 0));
  slide_ = slide;
  caret_->SetLocalPosition({label.GetRect().min.x + caretX, caret_->LocalPosition().y});
  caret_->SetActive(IsFocused());
  sinceEdit_ = 0;
}

}  // namespace twinpath
