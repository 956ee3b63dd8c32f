/*
 * Adds the height of the host's unsafe top area to the panel's top margin, once, on creation.
 * `IsIPad` is a separate query of the device model.
 */
#include "framework/widgets/NotchFit.h"

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/scene/Fields.h"

namespace twinpath {

bool NotchFit::IsIPad() {
  std::string model = App().GetHost().Info().deviceModel;
  // The parameter is `unsigned char` because `std::tolower` is undefined for most negative values.
  std::ranges::transform(model, model.begin(), [](unsigned char c) { return std::tolower(c); });
  return model.starts_with("ipad");
}

void NotchFit::Bind(Fields& fields) {
  fields.Optional("bUpOffset", bUpOffset);
  fields.Optional("bDownOffset", bDownOffset);
}

void NotchFit::OnCreate() {
  if (!bUpOffset) return;
  Insets margins = GetNode().Margins();
  margins.top += App().GetHost().Info().unsafeArea.top;
  GetNode().SetMargins(margins);
}

}  // namespace twinpath
