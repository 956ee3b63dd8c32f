/*
 * Prints the report as left-aligned columns with the verdict last, and details indented below
 * their row.
 */
#include "bench/Report.h"

#include <fmt/core.h>

namespace twinpath::bench {
namespace {

void PrintColumns(std::string_view what, std::string_view target, std::string_view measured,
                  std::string_view verdict) {
  // The widths are minimums: a longer text is not cut but pushes the columns after it to the
  // right.
  fmt::print("{:<52}{:<22}{:<22}{}\n", what, target, measured, verdict);
}

}  // namespace

void PrintHeading() { PrintColumns("what", "target", "measured", ""); }

void PrintRow(std::string_view what, std::string_view target, std::string_view measured, bool met) {
  PrintColumns(what, target, measured, met ? "met" : "MISSED");
}

void PrintDetail(std::string_view text) { fmt::print("    {}\n", text); }

}  // namespace twinpath::bench
