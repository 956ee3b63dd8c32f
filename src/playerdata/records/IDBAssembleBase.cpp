/*
 * Gathers reported fields into one pending document and hands it to `DBMgr`, at once or after a
 * short delay. The mirror is written at the moment of the report, so it does not wait for the
 * batch. Edits saved by the pool take the same path through the callbacks set up here.
 */
#include "playerdata/records/IDBAssembleBase.h"

#include "framework/tweens/TweenMgr.h"
#include "playerdata/cloud/DBMgr.h"

namespace twinpath {
namespace {

constexpr float kBatchSeconds = 0.5f;

}  // namespace

IDBAssembleBase::IDBAssembleBase(std::string_view name) : sDBName(name), pool_(name, *this) {
  pool_.callback_add = {
      this, [this](std::string_view path, const Json& value, std::string_view alias, const Json& mirrored) {
        // The mirror takes the edit's own value and the cloud the whole field, so the two are
        // written separately; `Add` leaves the mirror alone.
        Mirror::Write(alias, mirrored);
        Add(path, value);
      }};
  pool_.callback_send = {this, [this] { Send(); }};
}

void IDBAssembleBase::Send(bool b_immediately) {
  // The scheduled send takes along whatever is added before it runs: reports at 0 and 0.4 seconds
  // leave together at 0.5.
  if (bSending) return;
  if (b_immediately) return Send_();
  bSending = true;
  TweenMgr::DelayCall(kBatchSeconds, {this, &IDBAssembleBase::Send_});
}

IDBAssembleBase& IDBAssembleBase::Report(std::string_view key, const Json& value, std::string_view alias) {
  Mirror::Write(alias, value);
  pending_.Set(key, value);
  return *this;
}

void IDBAssembleBase::Send_() {
  // Cleared first, so that a change reported from here on can schedule a new send.
  bSending = false;
  Flush();
}

void IDBAssembleBase::Flush() {
  // A scheduled send that runs after a `Flush` finds the document empty and sends nothing.
  if (pending_ != Json::Object()) DBMgr::I().UpdateDoc(sDBName, std::exchange(pending_, Json::Object()));
}

}  // namespace twinpath
