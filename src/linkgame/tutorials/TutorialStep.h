#pragma once

#include <optional>
#include <string>
#include <vector>

namespace twinpath {

/// One step of a tutorial's script. Its `type` says which of the other members it reads.
struct TutorialStep {
  /// A language key, shown that far above the step's target.
  struct Hint {
    std::string text;
    float offy = 0;

    void Describe(auto&& field) {
      field("text", text);
      field("offy", offy);
    }
  };

  /// Where the fingertip is, measured from the step's target; at a rotation of 0 it points up.
  struct Hand {
    float offx = 0;
    float offy = 0;
    float rotation = 0;

    void Describe(auto&& field) {
      field("offx", offx);
      field("offy", offy);
      field("rotation", rotation);
    }
  };

  std::string type;
  /// A node's path from the screen.
  std::string target;
  std::optional<Hint> hint;
  std::optional<Hand> hand;
  std::optional<bool> show, alpha, white;
  float time = 0;
  /// Of a condition or a dialog.
  std::string name;
  bool gray = false;
  bool pause = false;
  /// Cells of the board, by index.
  std::vector<int> slots;
  std::string prop;
  std::string param;

  void Describe(auto&& field) {
    field("type", type);
    field("target", target);
    field("hint", hint);
    field("hand", hand);
    field("show", show);
    field("alpha", alpha);
    field("white", white);
    field("time", time);
    field("name", name);
    field("gray", gray);
    field("pause", pause);
    field("slots", slots);
    field("prop", prop);
    field("param", param);
  }
};

}  // namespace twinpath
