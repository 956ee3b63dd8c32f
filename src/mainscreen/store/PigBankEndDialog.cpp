/*
 * Adds one step of gold to the pig bank and plays it as two counters, the gain falling to zero
 * while the content rises. `Show` changes the bank before the dialog opens, so the animation only
 * illustrates a deposit already made.
 */
#include "mainscreen/store/PigBankEndDialog.h"

#include "framework/audio/AudioMgr.h"
#include "framework/tweens/TweenMgr.h"
#include "mainscreen/store/PigBankData.h"

namespace twinpath {
namespace {

constexpr float kCountSeconds = 1.5f;
// Counted from the same moment as the counters, which leaves 0.7 seconds to read the final
// numbers.
constexpr float kStaySeconds = 2.2f;

}  // namespace

void PigBankEndDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("pAni", pAni);
  fields.Required("textui", textui);
  fields.Required("textgold", textgold);
}

void PigBankEndDialog::Show(Callback<> callback) {
  // Must be read before the deposit. With 2350 in the bank and a step of 100, the gain counts from
  // 100 to 0, but the content only from 2350 to 2400.
  const int before = PigBankData::I().nowGold();
  const int step = PigBankData::I().AddPigBankGold();
  ShowGain(step);
  ShowContent(before);
  const auto count = [=, this] {
    TweenMgr::NumberTo(kCountSeconds, step, 0, {this, &PigBankEndDialog::ShowGain});
    TweenMgr::NumberTo(kCountSeconds, before, PigBankData::I().nowGold(),
                       {this, &PigBankEndDialog::ShowContent});
    TweenMgr::DelayCall(kStaySeconds, {this, [this, callback] { Close(callback); }});
  };
  Open({this, count});
  AudioMgr::I().PlaySound("coin");
  pAni->Play("xiaozhu_win", {this, [this](auto) { pAni->PlayLoop("xiaozhu_idle"); }});
}

}  // namespace twinpath
