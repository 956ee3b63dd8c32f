/*
 * Passes document reads and writes on to the host's `Cloud` service and turns its read results
 * into the status texts that callers compare. The one thing it keeps itself is the init flag,
 * which lives in run-scoped state.
 */
#include "playerdata/cloud/SdkFirebaseDB.h"

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Cloud.h"
#include "engine/host/Host.h"

namespace twinpath::SdkFirebaseDB {
namespace {

struct State {
  bool bInitSign = false;
};

Cloud& Database() { return App().GetHost().Service<Cloud>(); }

// A result that is neither `Found` nor `NoDocument` becomes "fail", so a caller can tell an
// account without a document from one that could not be read.
const char* StatusOf(Cloud::ReadResult result) {
  if (result == Cloud::ReadResult::Found) return kFound;
  return result == Cloud::ReadResult::NoDocument ? kNoDocument : kFailed;
}

}  // namespace

void Init() { RunScoped<State>().bInitSign = true; }
bool bInitSign() { return RunScoped<State>().bInitSign; }

void UpdateDoc(std::string_view tableName, std::string_view uid, const Json& dict, Callback<bool> callback) {
  Database().Update(tableName, uid, dict, std::move(callback));
}

void WriteDoc(std::string_view tableName, std::string_view uid, std::string_view jsonStr,
              Callback<bool> callback) {
  Database().Write(tableName, uid, jsonStr, std::move(callback));
}

void ReadDoc(std::string_view tableName, std::string_view uid,
             Callback<const std::string&, const std::string&> jsonStrCall) {
  Database().Read(tableName, uid,
                  {WholeRun(), [jsonStrCall](Cloud::ReadResult result, const std::string& text) {
                     jsonStrCall(text, StatusOf(result));
                   }});
}

}  // namespace twinpath::SdkFirebaseDB
