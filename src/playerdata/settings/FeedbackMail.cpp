/*
 * Builds the subject and body of a feedback mail from localised texts and the host's details, and
 * passes the draft on as a mailto link.
 */
#include "playerdata/settings/FeedbackMail.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/net/Url.h"
#include "framework/localisation/LanguageExtend.h"

namespace twinpath::FeedbackMail {

using LanguageExtend::Localise;

std::string Subject() {
  const HostInfo& info = App().GetHost().Info();
  return Localise("{0}({1})的反馈", info.productName, info.version);
}

std::string Form(int emptyLines, std::string_view platformLabel) {
  const HostInfo& info = App().GetHost().Info();
  // The join below adds a break of its own, so 4 `emptyLines` leave exactly four blank lines under
  // the prompt. The number must not be negative.
  const std::string lines[] = {
      Localise("我的建议、反馈是") + std::string(emptyLines, '\n'),
      Localise("请不要删除下面的信息"),
      "=========",
      Localise("游戏名字：") + info.productName,
      Localise("游戏版本：") + info.version,
      Localise("设备型号：") + info.deviceModel,
      Localise(platformLabel) + "Android",
      Localise("操作系统：") + info.operatingSystem,
      "=========",
      Localise("请不要删除上面的信息"),
  };
  return fmt::to_string(fmt::join(lines, "\n"));
}

void Compose(std::string_view to, std::string_view subject, std::string_view body) {
  // Subject and body are encoded because a raw "&" or line break in them would break up the link.
  App().GetHost().OpenUrl(fmt::format("mailto:{0}?subject={1}&body={2}", PercentEncode(to, "@"),
                                      PercentEncode(subject), PercentEncode(body)));
}

}  // namespace twinpath::FeedbackMail
