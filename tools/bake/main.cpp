/*
 * Bakes a checkout's assets into a folder in two passes: the planned files first, then the
 * bitmaps, whose plan is made from the first plan and the folder just filled. A std::exception
 * from either pass ends in one line on stderr and a failure code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "bake/BakeError.h"
#include "bake/Bitmaps.h"
#include "bake/Oven.h"
#include "bake/Sources.h"

int main(int argc, char** argv) {
  using namespace twinpath::bake;
  if (argc != 3) {
    fmt::print(stderr, "Usage: twinpath-bake CHECKOUT FOLDER\nBakes CHECKOUT/assets into FOLDER.\n");
    return EXIT_FAILURE;
  }
  try {
    const fs::path checkout = fs::absolute(argv[1]);
    if (!fs::is_directory(checkout / "assets")) throw BakeError(checkout, "it has no assets folder");
    const fs::path folder = fs::absolute(argv[2]);
    const Plan plan = PlanAssets(checkout);
    size_t made = Bake(plan, folder);
    made += Bake(PlanBitmaps(plan, folder), folder / "bitmaps");
    // A run that bakes nothing prints nothing and still succeeds.
    if (made > 0) fmt::print("Files baked: {}.\n", made);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Cannot bake {}.\n", error.what());
    return EXIT_FAILURE;
  }
}
