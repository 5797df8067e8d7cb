#pragma once
// The score server's scripts in the order the ScoreRequest target's first
// byte picks them (fuzz_seeds writes its seeds by the same table).
#include <string>
#include <string_view>
#include <vector>

#include "ScoreServer.h"
#include "city/pvp/ScoreServerProtocol.h"

namespace fuzz {

struct ScoreScript {
  std::string path;       // as the server sees it, e.g. "/pelmo/gambler_get.php"
  int board = -1;         // a leaderboard submit: its board
  bool capture = false;   // the capture submit
};

inline std::string ScorePath(std::string_view script) {
  if (script.ends_with('?')) script.remove_suffix(1);
  return std::string(scoreserver::ScoreServer::kPrefix) + std::string(script);
}

inline std::vector<ScoreScript> ScoreScripts() {
  using P = game::ScoreServerProtocol;
  std::vector<ScoreScript> out;
  for (int b = 0; b < P::kBoardCount; ++b) {
    out.push_back({ScorePath(P::kBoardScripts[b].submit), b});
    out.push_back({ScorePath(P::kBoardScripts[b].list)});
    out.push_back({ScorePath(P::kBoardScripts[b].myRank)});
  }
  out.push_back({ScorePath(P::kCaptureSubmit), -1, true});
  for (auto s : {P::kCaptureAttackerList, P::kCaptureDefenderList, P::kCaptureAttackerMyRank,
                 P::kCaptureDefenderMyRank, P::kFindEnemy, P::kNetworkCheck})
    out.push_back({ScorePath(s)});
  out.push_back({ScorePath("android/version.txt")});
  out.push_back({ScorePath("no_such_script.php")});
  return out;
}

// The first byte of an input for script `index`, sent as a GET or a POST.
inline char ScoreSelector(size_t index, bool get) { return static_cast<char>(index | (get ? 0x80 : 0)); }

}  // namespace fuzz
