#include "minigames/zuma/CfgData.h"

#include "engine/Application.h"
#include "engine/core/Format.h"
#include "engine/data/Serial.h"
#include "engine/resources/Resources.h"

namespace twinpath::GameZuma {

CfgData CfgData::Load(int table) {
  // Nothing checks these tables, so a downloaded one does not replace them.
  const auto text = App().GetResources().FindText(Format("Json/Path/Path{0}", table));
  if (!text) throw DataError("A track of the ball chain is missing.");
  return FromJson<CfgData>(Json::Parse(*text));
}

Track CfgData::ToTrack() const {
  Track track;
  for (const Point& point : poss) track.emplace_back(point.x, point.y);
  return track;
}

}  // namespace twinpath::GameZuma
