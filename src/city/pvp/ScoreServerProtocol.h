#pragma once
// The one place the score-server protocol is fixed: the scripts, the form
// fields in their order with their sources and caps, the signature of score
// submits, the two reply formats with their parsers, and the own-rank
// lookup. The leaderboard panels and the capture map build their exchanges
// from these operations; the score server (tools/score-server) shares the
// name rule and the signature.
//
// A reply is only read as data once the exchange succeeded (ReplyText): a
// transport error, a non-200 status or a time-out never reaches a parser.
// Rows are checked when copied: a row whose column count is wrong is dropped
// rather than read shifted, and its numbers are clamped to their ranges.
// Main thread only (it reads the live game state).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "city/pvp/CaptureRankData.h"
#include "city/pvp/TopRankData.h"
#include "platform/device/HttpForm.h"
#include "platform/device/HttpRequest.h"

namespace game {

struct ScoreServerProtocol {
  // The four leaderboards (the settings screen's sub view index).
  static constexpr int32_t kCityLevelBoard = 0;
  static constexpr int32_t kPlayerLevelBoard = 1;
  static constexpr int32_t kGamblerBoard = 2;
  static constexpr int32_t kMaxDamageBoard = 3;
  static constexpr int32_t kBoardCount = 4;
  // The capture boards (the capture leaderboard's sub view index).
  static constexpr int32_t kAttackerBoard = 0;
  static constexpr int32_t kDefenderBoard = 1;

  struct BoardScripts {
    std::string_view submit;
    std::string_view list;
    std::string_view myRank;
  };
  static constexpr BoardScripts kBoardScripts[kBoardCount] = {
      {"citylevel_submit.php?", "citylevel_get.php?", "citylevelmyrank_get.php?"},
      {"playerlevel_submit.php?", "playerlevel_get.php?", "playerlevelmyrank_get.php?"},
      {"gambler_submit.php?", "gambler_get.php?", "gamblermyrank_get.php?"},
      {"maxdamage_submit.php?", "maxdamage_get.php?", "maxdamagemyrank_get.php?"},
  };
  static constexpr std::string_view kCaptureSubmit = "capturemaprank_submit.php?";
  static constexpr std::string_view kCaptureAttackerList = "capturemapattacker_get.php?";
  static constexpr std::string_view kCaptureDefenderList = "capturemapdefender_get.php?";
  static constexpr std::string_view kCaptureAttackerMyRank = "capturemapattackermyrank_get.php?";
  static constexpr std::string_view kCaptureDefenderMyRank = "capturemapdefendermyrank_get.php?";
  static constexpr std::string_view kFindEnemy = "capturemapfindenemy_get.php?";
  static constexpr std::string_view kNetworkCheck = "networkcheck_get.php?";

  static constexpr std::string_view kDefaultName = "Player";
  // Longest name, in characters; the row format has no escaping, so ","
  // and ";" and control characters are refused in names.
  static constexpr int32_t kMaxNameLength = 16;
  static constexpr int32_t kCaptureColumns = 20;
  static constexpr int32_t kTopColumns = 5;
  static constexpr int32_t kMaxTeamId = 11;
  // The capture submit is sent from this highest city level on, the login
  // refresh from this tutorial step on.
  static constexpr int64_t kCaptureCityLevel = 36;
  static constexpr int32_t kLoginTutorialIndex = 18;
  static constexpr std::string_view kNoRank = "_";

  // ---- values ---------------------------------------------------------------

  static bool IsValidName(std::string_view name);
  // The display name, or "Player" when it is empty or would break a row.
  static std::string SentName();
  static int64_t PlayerId();
  // -1 in the world view (0), the player's country in any other view.
  static int32_t Scope(int32_t view);
  // The board's score: low 32 bits of the statistic, the gambler sum with
  // 32-bit wrap-around. A board outside 0..3 gives 0.
  static int32_t BoardScore(int32_t board);
  // "myscore" of a capture own-rank request: attack points (0) or the team's
  // defence power (1), uncapped.
  static int32_t CaptureMyScore(int32_t subView);

  // score text + salt + id text, digested.
  static std::string SignatureOf(int32_t score, std::string_view salt, int64_t playerId);
  static std::string Signature(int32_t score, int64_t playerId);

  // ---- forms ------------------------------------------------------------------

  static platform::HttpForm LeaderboardSubmitForm(int32_t board);
  static platform::HttpForm CaptureSubmitForm();
  static platform::HttpForm ListForm(int32_t view);
  static platform::HttpForm LeaderboardMyRankForm(int32_t board, int32_t view);
  static platform::HttpForm CaptureMyRankForm(int32_t subView, int32_t view);
  static platform::HttpForm FindEnemyForm();
  static std::string Url(std::string_view script);
  static std::string_view CaptureListScript(int32_t subView);
  static std::string_view CaptureMyRankScript(int32_t subView);

  // ---- exchanges (each a form POST to the base address + script) -------------

  static std::shared_ptr<platform::HttpRequest> SendLeaderboardSubmit(int32_t board);
  static std::shared_ptr<platform::HttpRequest> SendCaptureSubmit();
  static std::shared_ptr<platform::HttpRequest> SendLeaderboardList(int32_t board, int32_t view);
  static std::shared_ptr<platform::HttpRequest> SendCaptureList(int32_t subView, int32_t view);
  static std::shared_ptr<platform::HttpRequest> SendLeaderboardMyRank(int32_t board, int32_t view);
  static std::shared_ptr<platform::HttpRequest> SendCaptureMyRank(int32_t subView, int32_t view);
  static std::shared_ptr<platform::HttpRequest> SendFindEnemy();
  // The capture submit when the highest city level reached 36; null otherwise.
  static std::shared_ptr<platform::HttpRequest> InitCaptureRank();
  // From tutorial step 18: the four leaderboard submits in board order, then
  // InitCaptureRank. The requests sent (none below step 18).
  static std::vector<std::shared_ptr<platform::HttpRequest>> LoginRefreshRanking();

  // ---- replies ------------------------------------------------------------------

  // The reply text of a finished exchange that succeeded; nullopt (with a
  // warning naming the script) after a transport error, a non-200 status or
  // a time-out, and while it is still running.
  static std::optional<std::string> ReplyText(const platform::HttpRequest& request);
  // Capture rows ("id,name,defence,attack,icon,country,level,4 team ids,
  // 4 team levels,boss level,4 equipment ids", ";" between rows; the last
  // piece is never a row).
  static std::vector<CaptureRankData> InitRankData(std::string_view text);
  // Leaderboard rows ("id,name,score,icon,flag").
  static std::vector<TopRankData> InitTopRankData(std::string_view text);
  // The rank of the first row with the player's id as text, or "_".
  static std::string getPlayerRank(const std::vector<CaptureRankData>& rows, int64_t playerId);
  static std::string getPlayerRank(const std::vector<TopRankData>& rows, int64_t playerId);
  // An own-rank reply as shown: every line feed removed.
  static std::string MyRankText(std::string_view reply);
  // Opponent rows for pairing: the player's own row and repeated ids skipped.
  static std::vector<CaptureRankData> Opponents(std::vector<CaptureRankData> rows, int64_t playerId);
};

}  // namespace game
