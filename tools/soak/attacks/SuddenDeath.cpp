#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "soak/Attacks.h"
#include "soak/Auditor.h"
#include "soak/DriveProcess.h"
#include "soak/Monkey.h"

namespace twinpath::soak {
namespace {

constexpr int kInputsPerLife = 150;
/// The process is given this many commands more than it has answered, so that the kill finds it at work.
constexpr int kCommandsAhead = 40;

/// A stretch of play, and every state that the save goes through in it.
struct Rehearsal {
  std::vector<std::string> commands;
  std::vector<Save> saves;
  /// For each command, the index of the save that it starts from.
  std::vector<int> startsFrom;
};

/// A run repeats exactly, so the real process will go through the same states.
Rehearsal Rehearse(Round& round, const Save& start, int seed) {
  Rehearsal rehearsal{.saves = {start}};
  Session session(round);
  session.options.seed = seed;
  Driver& game = session.Launch(start);
  Auditor auditor(game, round);
  auditor.onChange = [&](const Save& save) { rehearsal.saves.push_back(save); };

  Monkey monkey(game, round);
  monkey.mayRestart = false;
  monkey.onCommand = [&](const std::string& command) {
    rehearsal.commands.push_back(command);
    rehearsal.startsFrom.push_back(std::ssize(rehearsal.saves) - 1);
  };
  monkey.GoHome();
  monkey.Play(kInputsPerLife);
  return rehearsal;
}

/// A command that is about to change the save, or else the first.
int ChooseMoment(const Rehearsal& rehearsal, Dice& dice) {
  std::vector<int> moments{0};
  for (int i = 1; i + 1 < std::ssize(rehearsal.commands); ++i) {
    if (rehearsal.startsFrom[i + 1] != rehearsal.startsFrom[i]) moments.push_back(i);
  }
  return dice.OneOf(moments);
}

/// Gives the number of commands that the process had answered when it died.
int PlayUntilKilled(DriveProcess& process, const std::vector<std::string>& commands, int moment, Dice& dice) {
  int sent = 0, answered = 0;
  const auto readAnswer = [&] {
    const std::optional<std::string> line = process.ReadLine();
    if (line && line->starts_with("{\"ok\"")) ++answered;
    return line.has_value();
  };
  do {
    while (sent < std::min<int>(answered + kCommandsAhead, std::ssize(commands)))
      process.Send(commands[sent++]);
  } while (answered < moment && readAnswer());

  std::this_thread::sleep_for(
      std::chrono::microseconds(dice.Between(0, dice.OneOf<int>({300, 3000, 30'000}))));
  process.Kill();
  while (readAnswer()) continue;
  const int status = process.Finish();
  Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the process had ended by itself");
  return answered;
}

std::string ChangedKeys(const Save& one, const Save& other) {
  Save changed;
  std::ranges::set_symmetric_difference(one, other, std::inserter(changed, changed.end()));
  std::string keys;
  for (const auto& [key, value] : changed) keys += key + " ";
  return keys;
}

}  // namespace

void SuddenDeath(Round& round) {
  const TempFolder folder;
  Save save = SaveAtAnyStage(round.dice);
  WriteSave(folder.Path(), save);

  for (int life = 0; life < round.size; ++life) {
    const int seed = round.dice.Between(1, 1'000'000);
    const Rehearsal rehearsal = Rehearse(round, save, seed);
    DriveProcess process(folder.Path(), seed);
    const int answered =
        PlayUntilKilled(process, rehearsal.commands, ChooseMoment(rehearsal, round.dice), round.dice);
    round.Count("kills", "all");

    // A copy is read, so that the next life meets the files as the kill has left them.
    const TempFolder copy;
    std::filesystem::copy(folder.Path(), copy.Path());
    save = ReadSave(copy.Path());
    const auto saveAt = [&](int command) {
      return command < std::ssize(rehearsal.commands)
                 ? rehearsal.saves.begin() + rehearsal.startsFrom[command]
                 : rehearsal.saves.end() - 1;
    };
    const auto first = saveAt(answered), last = saveAt(answered + 1);
    Require(std::find(first, last + 1, save) != last + 1,
            "killed after {} commands, the game left a save that no frame of the next one has; changed: {}",
            answered, ChangedKeys(*first, save));
    if (first != last) round.Count("kills", "in a command that saves");
  }

  Session afterwards(round);
  Monkey(afterwards.Launch(save), round).GoHome();
}

}  // namespace twinpath::soak
