#pragma once

#include <string>

namespace twinpath {

enum class HttpOutcome {
  Finished,  ///< A whole reply arrived, whatever its status.
  Error,  ///< An unsafe address, no connection, a bad certificate, a cut or oversized reply, a failed write.
  Aborted,
  ConnectionTimedOut,
  TimedOut,
};

/// How a request ended.
struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::Error;
  int status = 0;
  /// The words after the status code, such as "Not Found".
  std::string statusMessage;
  /// Empty unless the outcome is `Finished`, and when the reply went to a file.
  std::string body;
  /// What went wrong, for the log, when the outcome is `Error`.
  std::string error;

  bool HasSuccessStatus() const { return status >= 200 && status < 300; }
  bool Succeeded() const { return outcome == HttpOutcome::Finished && HasSuccessStatus(); }
};

}  // namespace twinpath
