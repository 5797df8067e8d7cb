/*
 * Builds the forms for the score server, posts them and turns the replies into rows. Form values
 * are read from GameData and the profile at the moment of sending, and submits add a hash over
 * score, salt and player id. A caller waits for the returned request, takes its text through
 * ReplyText and hands that to the matching parser. Rows end with ";" and columns are split by ",",
 * which is why names holding either sign are not sent. Unreadable rows are dropped but still count
 * when ranks are given.
 */
#include "city/pvp/ScoreServerProtocol.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "city/pvp/Md5Functions.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"

namespace game {

namespace {

// Compares fixed characters, so the locale plays no part and bytes above 0x7F need no cast.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A decimal integer of type T, white space around it allowed.
template <typename T>
std::optional<T> ReadNumber(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // std::from_chars does not accept a leading plus, so it is removed here; the second test keeps
  // "+-5" from being read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  T v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text has to be the number: " 42 " gives 42, while "12a", an empty text and
  // 3000000000 as int32_t give nothing.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// The pieces are views into the text, which has to outlive them. "a,,b" gives three pieces with
// keepEmpty and two without.
std::vector<std::string_view> Split(std::string_view text, char sep, bool keepEmpty) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // The equals sign lets a separator at the very end produce a last empty piece, so "a," has two
  // columns and not one.
  while (start <= text.size()) {
    size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    if (keepEmpty || end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The row pieces of a reply: ";" pieces without the empty ones, the last
// piece dropped (it is never a row).
std::vector<std::string_view> RowPieces(std::string_view text) {
  // "A;;B;x" splits into A, B and x, and x is then dropped. Empty pieces go before rows are
  // counted, so they take up no rank.
  std::vector<std::string_view> pieces = Split(text, ';', false);
  if (!pieces.empty()) pieces.pop_back();
  return pieces;
}

// Keeps the low 32 bits instead of limiting the value: 4294967301 becomes 5.
int32_t Low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Null comes back both when key 0 is absent, which is logged, and when its entry is null, so
// callers test the pointer.
std::shared_ptr<UserPlayerInfo> OwnInfo() {
  auto it = GameData::localPlayerInfoMap->find(0);
  if (it == GameData::localPlayerInfoMap->end()) {
    platform::Log::Error("ScoreServerProtocol: the profile has no own player info");
    return nullptr;
  }
  return it->second;
}
int32_t OwnIcon() {
  auto info = OwnInfo();
  return info ? info->getUserIcon() : 0;
}
int32_t OwnCountry() {
  auto info = OwnInfo();
  return info ? info->getUserCountryIndex() : 0;
}

std::shared_ptr<platform::HttpRequest> Post(std::string_view script, const platform::HttpForm& form) {
  return platform::Http::Post(ScoreServerProtocol::Url(script), form);
}

// The first row with the id decides if it occurs twice, and a player who is not listed gets the
// kNoRank text.
template <typename Row>
std::string RankOf(const std::vector<Row>& rows, int64_t playerId) {
  for (const auto& r : rows)
    if (r.id == playerId) return std::to_string(r.rank);
  return std::string(ScoreServerProtocol::kNoRank);
}

// Writes one line per reply with the number of dropped rows, and nothing when all were readable.
void WarnDropped(const char* what, int32_t dropped) {
  if (dropped > 0) platform::Log::Warningf("ScoreServerProtocol: {} unreadable {} row(s) dropped", dropped, what);
}

}  // namespace

// ---- values -----------------------------------------------------------------

bool ScoreServerProtocol::IsValidName(std::string_view name) {
  // The encoding is checked before the walk below, which decodes character by character.
  if (name.empty() || !platform::Utf8::IsValid(name)) return false;
  int32_t count = 0;
  size_t pos = 0;
  char32_t c = 0;
  while (platform::Utf8::Next(name, pos, c)) {
    // A comma or semicolon would break the row into wrong columns or rows; control characters and
    // the Unicode line and paragraph separators are refused as well.
    if (c == ',' || c == ';' || c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) return false;
    // The limit counts code points, not bytes, so a two-byte letter counts once.
    if (++count > kMaxNameLength) return false;
  }
  return true;
}

std::string ScoreServerProtocol::SentName() {
  auto profile = StaticHelper::GetUserProfile();
  const std::string name = profile ? profile->getUserDisplayName() : std::string();
  // An empty name is replaced silently; only one that is set but cannot be sent is logged.
  if (name.empty()) return std::string(kDefaultName);
  if (!IsValidName(name)) {
    // Older profiles may hold a name the row format cannot carry.
    platform::Log::Warning("ScoreServerProtocol: the display name cannot be sent; sending the default name");
    return std::string(kDefaultName);
  }
  return name;
}

int64_t ScoreServerProtocol::PlayerId() {
  auto profile = StaticHelper::GetUserProfile();
  return profile ? profile->getUserGameID() : 0;
}

// View 0 asks for every country with -1; any other view asks for the player's own country index.
int32_t ScoreServerProtocol::Scope(int32_t view) { return view == 0 ? -1 : OwnCountry(); }

int32_t ScoreServerProtocol::BoardScore(int32_t board) {
  switch (board) {
    case kCityLevelBoard:
      return Low32(GameData::getCountingData(CountingDataType::HighestCityLevel));
    case kPlayerLevelBoard:
      return GameData::level();
    case kGamblerBoard: {
      // The three revenues are added unsigned, so a sum past the int32_t range wraps round and is
      // no undefined signed overflow: 2147483647 + 1 + 0 comes out as -2147483648.
      uint32_t sum = 0;
      for (auto type : {CountingDataType::StockRevenue, CountingDataType::SicBoGameRevenue,
                        CountingDataType::SlotMachineRevenue})
        sum += static_cast<uint32_t>(Low32(GameData::getCountingData(type)));
      return static_cast<int32_t>(sum);
    }
    case kMaxDamageBoard:
      return Low32(GameData::getCountingData(CountingDataType::MaximunDamage));
    default:
      // An unknown board is logged and scores 0; the senders below refuse such a board before any
      // form is built.
      platform::Log::Errorf("ScoreServerProtocol: no leaderboard {}", board);
      return 0;
  }
}

int32_t ScoreServerProtocol::CaptureMyScore(int32_t subView) {
  // Every sub view other than kDefenderBoard counts as the attacker board, as in the two script
  // choices below.
  return subView == kDefenderBoard ? GameData::TotalCaptureTeamDp() : GameData::captureAttackPoint();
}

// The three parts are joined without separators: score 15, salt "ab" and player 7 hash the text
// "15ab7".
std::string ScoreServerProtocol::SignatureOf(int32_t score, std::string_view salt, int64_t playerId) {
  return Md5Functions::ComputeHash(std::to_string(score) + std::string(salt) + std::to_string(playerId));
}

std::string ScoreServerProtocol::Signature(int32_t score, int64_t playerId) {
  return SignatureOf(score, platform::Settings::scoreSigningKey(), playerId);
}

// ---- forms ------------------------------------------------------------------

platform::HttpForm ScoreServerProtocol::LeaderboardSubmitForm(int32_t board) {
  const int64_t id = PlayerId();
  // The score is read once, so the field and the hash carry the same number.
  const int32_t score = BoardScore(board);
  platform::HttpForm form;
  form.AddField("id", id);
  form.AddField("score", score);
  form.AddField("name", SentName());
  form.AddField("ceoid", OwnIcon());
  form.AddField("countryid", OwnCountry());
  form.AddField("value", Signature(score, id));
  return form;
}

platform::HttpForm ScoreServerProtocol::CaptureSubmitForm() {
  const int64_t id = PlayerId();
  // Values are held to the Formula limits before they are sent, and the signature further down is
  // built from this limited defence, not from the raw one.
  const int32_t defence = std::min(GameData::TotalCaptureTeamDp(), Formula::maxCaptureTeamDp);
  const int32_t attack = GameData::captureAttackPoint();
  const int32_t level = std::min(GameData::level(), Formula::maxCharacterLevel);
  // The boss's level has a lower bound too, so a profile with level 0 sends 1.
  const int32_t boss = std::max(std::min(GameData::captureBossLevel(), Formula::maxCaptureBossLevel), 1);
  std::vector<int32_t> teamIds, teamLevels;
  for (const auto& [slot, item] : *GameData::localCaptureDefenderTeamMap) {
    const int32_t assigned = item->getAssignId();
    teamIds.push_back(assigned);
    // An empty slot still adds a level, because the two lists are matched by position and must
    // stay equally long.
    if (assigned < 0) {
      teamLevels.push_back(1);
      continue;
    }
    auto it = GameData::localCaptureDefenderMap->find(assigned);
    // A team id the profile does not hold is logged and sent as it stands, with level 1.
    if (it == GameData::localCaptureDefenderMap->end()) {
      platform::Log::Errorf("ScoreServerProtocol: team defender {} is not in the defender map", assigned);
      teamLevels.push_back(1);
    } else {
      teamLevels.push_back(std::min(it->second->getLevel(), Formula::maxCaptureDefenderLevel));
    }
  }
  // A submit carries four team slots. A team map of any other size is replaced by type 0 at level
  // 1 in the first slot and three empty ones.
  if (teamIds.size() != 4) teamIds = {0, -1, -1, -1};
  if (teamLevels.size() != 4) teamLevels = {1, 1, 1, 1};
  auto profile = StaticHelper::GetUserProfile();
  // The list is read by position: gun, mask, bag, skin. Without a profile the skin is 0.
  const std::vector<int32_t> equipment = {GameData::localCurrentGun()->getIndex(),
                                          GameData::localCurrentMask()->getIndex(),
                                          GameData::localCurrentBag()->getIndex(),
                                          profile ? profile->getUserSkinIndex() : 0};
  // One signature covers both scores through their sum, so defence 300 and attack 50 sign 350. The
  // unsigned addition wraps on overflow, which would be undefined for signed numbers.
  const int32_t signedSum = static_cast<int32_t>(static_cast<uint32_t>(defence) + static_cast<uint32_t>(attack));
  platform::HttpForm form;
  form.AddField("id", id);
  form.AddField("name", SentName());
  form.AddField("defensepower", defence);
  form.AddField("attackscore", attack);
  form.AddField("ceoid", OwnIcon());
  form.AddField("countryid", OwnCountry());
  form.AddField("level", level);
  form.AddField("teamids", Formula::IntListToString(teamIds));
  form.AddField("teamlevels", Formula::IntListToString(teamLevels));
  form.AddField("bosslevel", boss);
  form.AddField("equipmentids", Formula::IntListToString(equipment));
  form.AddField("value", Signature(signedSum, id));
  return form;
}

platform::HttpForm ScoreServerProtocol::ListForm(int32_t view) {
  platform::HttpForm form;
  form.AddField("countryid", Scope(view));
  return form;
}

platform::HttpForm ScoreServerProtocol::LeaderboardMyRankForm(int32_t board, int32_t view) {
  platform::HttpForm form;
  form.AddField("countryid", Scope(view));
  // The form carries the score and the country filter but no player id, so the rank is asked for a
  // score and not for a stored row.
  form.AddField("myscore", BoardScore(board));
  return form;
}

platform::HttpForm ScoreServerProtocol::CaptureMyRankForm(int32_t subView, int32_t view) {
  platform::HttpForm form;
  form.AddField("countryid", Scope(view));
  form.AddField("myscore", CaptureMyScore(subView));
  return form;
}

platform::HttpForm ScoreServerProtocol::FindEnemyForm() {
  platform::HttpForm form;
  // The player's id goes under "playerid" here, while the submit forms call it "id".
  form.AddField("playerid", PlayerId());
  form.AddField("level", GameData::level());
  return form;
}

std::string ScoreServerProtocol::Url(std::string_view script) {
  // Nothing is put between the two parts, so the configured address has to end in whatever must
  // precede the script name.
  return platform::Settings::scoreServerUrl() + std::string(script);
}

// This and CaptureMyRankScript test the sub view in the same way, which keeps the list and the
// player's own rank on the same board.
std::string_view ScoreServerProtocol::CaptureListScript(int32_t subView) {
  return subView == kDefenderBoard ? kCaptureDefenderList : kCaptureAttackerList;
}

std::string_view ScoreServerProtocol::CaptureMyRankScript(int32_t subView) {
  return subView == kDefenderBoard ? kCaptureDefenderMyRank : kCaptureAttackerMyRank;
}

// ---- exchanges --------------------------------------------------------------

std::shared_ptr<platform::HttpRequest> ScoreServerProtocol::SendLeaderboardSubmit(int32_t board) {
  // The number indexes kBoardScripts, so a board outside the table sends nothing and returns null,
  // as in the other two board senders; callers have to test for it.
  if (board < 0 || board >= kBoardCount) return nullptr;
  return Post(kBoardScripts[board].submit, LeaderboardSubmitForm(board));
}

std::shared_ptr<platform::HttpRequest> ScoreServerProtocol::SendCaptureSubmit() {
  return Post(kCaptureSubmit, CaptureSubmitForm());
}

std::shared_ptr<platform::HttpRequest> ScoreServerProtocol::SendLeaderboardList(int32_t board, int32_t view) {
  if (board < 0 || board >= kBoardCount) return nullptr;
  return Post(kBoardScripts[board].list, ListForm(view));
}

std::shared_ptr<platform::HttpRequest> ScoreServerProtocol::SendCaptureList(int32_t subView, int32_t view) {
  return Post(CaptureListScript(subView), ListForm(view));
}

std::shared_ptr<platform::HttpRequest> ScoreServerProtocol::SendLeaderboardMyRank(int32_t board, int32_t view) {
  if (board < 0 || board >= kBoardCount) return nullptr;
  return Post(kBoardScripts[board].myRank, LeaderboardMyRankForm(board, view));
}

std::shared_ptr<platform::HttpRequest> ScoreServerProtocol::SendCaptureMyRank(int32_t subView, int32_t view) {
  return Post(CaptureMyRankScript(subView), CaptureMyRankForm(subView, view));
}

std::shared_ptr<platform::HttpRequest> ScoreServerProtocol::SendFindEnemy() {
  return Post(kFindEnemy, FindEnemyForm());
}

std::shared_ptr<platform::HttpRequest> ScoreServerProtocol::InitCaptureRank() {
  // Below this city level no capture row is submitted, and null tells the caller that nothing was
  // sent.
  if (GameData::getCountingData(CountingDataType::HighestCityLevel) < kCaptureCityLevel) return nullptr;
  return SendCaptureSubmit();
}

std::vector<std::shared_ptr<platform::HttpRequest>> ScoreServerProtocol::LoginRefreshRanking() {
  std::vector<std::shared_ptr<platform::HttpRequest>> sent;
  // Before the tutorial has reached this step the list comes back empty and nothing is posted.
  if (GameData::localTutorialIndex() < kLoginTutorialIndex) return sent;
  // Every number in this loop is a valid board, so no request is refused for its board; the
  // capture submit can be null and is tested before it is added.
  for (int32_t board = 0; board < kBoardCount; ++board) sent.push_back(SendLeaderboardSubmit(board));
  if (auto capture = InitCaptureRank()) sent.push_back(capture);
  return sent;
}

// ---- replies ----------------------------------------------------------------

std::optional<std::string> ScoreServerProtocol::ReplyText(const platform::HttpRequest& request) {
  // A request still running and one that failed both give nothing, and only the failure is logged,
  // so callers wait for the end first. An empty but successful reply is a value.
  if (!request.IsDone()) return std::nullopt;
  if (!request.ok()) {
    platform::Log::Warningf("ScoreServerProtocol: {} failed: {}", request.ScriptName(), request.error());
    return std::nullopt;
  }
  return request.text();
}

std::vector<CaptureRankData> ScoreServerProtocol::InitRankData(std::string_view text) {
  std::vector<CaptureRankData> rows;
  std::vector<std::string_view> pieces = RowPieces(text);
  int32_t dropped = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Empty columns are kept, so a blank field neither shifts the ones after it nor changes the
    // count tested next.
    std::vector<std::string_view> cols = Split(pieces[i], ',', true);
    if (cols.size() != size_t(kCaptureColumns)) {
      ++dropped;
      continue;
    }
    auto id = ReadNumber<int64_t>(cols[0]);
    std::optional<int32_t> numbers[5];
    bool readable = id.has_value();
    // Columns 2 to 6 hold defence, attack, icon, country and level. The assignment stands left of
    // the &&, so each is read even after an earlier one failed; a single unreadable one drops the
    // row.
    for (int c = 0; c < 5; ++c) readable = (numbers[c] = ReadNumber<int32_t>(cols[size_t(2 + c)])) && readable;
    if (!readable) {
      ++dropped;
      continue;
    }
    CaptureRankData r;
    // The rank is the place in the reply, not in the result: if the second of three rows is
    // dropped, the others keep ranks 1 and 3.
    r.rank = int32_t(i) + 1;
    r.id = *id;
    r.name = std::string(cols[1]);
    r.defensepower = *numbers[0];
    r.attackpoint = *numbers[1];
    r.icon = *numbers[2];
    r.countryId = *numbers[3];
    r.level = std::clamp(*numbers[4], 1, Formula::maxCharacterLevel);
    // Each slot keeps its place. Slot 0 always holds a defender (type 0 when
    // its id is negative or unreadable); slots 1 to 3 read such an id as
    // empty (-1). An id past the defender types is read the same way, since
    // the battle looks the type up.
    for (int s = 0; s < 4; ++s) {
      // Ids are in columns 7 to 10 and levels in 11 to 14. From here on an unreadable value gets a
      // default and no longer drops the row.
      auto teamId = ReadNumber<int32_t>(cols[size_t(7 + s)]);
      const bool known = teamId && *teamId >= 0 && *teamId <= kMaxTeamId;
      // The ids "-1,-1,x,0" are stored as 0, -1, -1, 0.
      r.teamIds.push_back(known ? *teamId : s == 0 ? 0 : -1);
      r.teamLevels.push_back(
          std::clamp(ReadNumber<int32_t>(cols[size_t(11 + s)]).value_or(1), 1, Formula::maxCaptureDefenderLevel));
    }
    r.bosslevel = std::clamp(ReadNumber<int32_t>(cols[15]).value_or(1), 1, Formula::maxCaptureBossLevel);
    for (int e = 0; e < 4; ++e) {
      auto v = ReadNumber<int32_t>(cols[size_t(16 + e)]);
      // Unreadable text becomes 1, a number below 1 becomes 0 and anything else stays: "x", "-3"
      // and "4" give 1, 0 and 4.
      r.equipmentIds.push_back(!v ? 1 : *v < 1 ? 0 : *v);
    }
    rows.push_back(std::move(r));
  }
  WarnDropped("capture", dropped);
  return rows;
}

std::vector<TopRankData> ScoreServerProtocol::InitTopRankData(std::string_view text) {
  std::vector<TopRankData> rows;
  std::vector<std::string_view> pieces = RowPieces(text);
  int32_t dropped = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::vector<std::string_view> cols = Split(pieces[i], ',', true);
    if (cols.size() != size_t(kTopColumns)) {
      ++dropped;
      continue;
    }
    auto id = ReadNumber<int64_t>(cols[0]);
    auto score = ReadNumber<int32_t>(cols[2]);
    auto icon = ReadNumber<int32_t>(cols[3]);
    auto flag = ReadNumber<int32_t>(cols[4]);
    // Unlike the capture rows, these have no columns with defaults: one unreadable number drops
    // the row.
    if (!id || !score || !icon || !flag) {
      ++dropped;
      continue;
    }
    // As with capture rows, the rank counts dropped rows too.
    rows.push_back({int32_t(i) + 1, *id, std::string(cols[1]), *score, *icon, *flag});
  }
  WarnDropped("leaderboard", dropped);
  return rows;
}

std::string ScoreServerProtocol::getPlayerRank(const std::vector<CaptureRankData>& rows, int64_t playerId) {
  return RankOf(rows, playerId);
}

std::string ScoreServerProtocol::getPlayerRank(const std::vector<TopRankData>& rows, int64_t playerId) {
  return RankOf(rows, playerId);
}

std::string ScoreServerProtocol::MyRankText(std::string_view reply) {
  std::string out;
  // Takes out line feeds wherever they stand and passes everything else through, so "\n12\n"
  // becomes "12". The text is not checked to be a number.
  for (char c : reply)
    if (c != '\n') out += c;
  return out;
}

std::vector<CaptureRankData> ScoreServerProtocol::Opponents(std::vector<CaptureRankData> rows, int64_t playerId) {
  // insert reports true only for an id not met before, so the first row of each opponent is kept,
  // in reply order and with its rank. For player 9, the ids 4, 9, 4, 7 leave 4 and 7.
  std::set<int64_t> seen;
  std::vector<CaptureRankData> out;
  for (auto& r : rows)
    if (r.id != playerId && seen.insert(r.id).second) out.push_back(std::move(r));
  return out;
}

}  // namespace game
