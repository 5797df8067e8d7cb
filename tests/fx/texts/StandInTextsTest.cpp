/*
 * Compares the text files in the content folder with what the generator writes, then checks that
 * the ids held in the game tables and used by the lookup rules have a text. The id walk fills the
 * tables once, then for three language settings writes the fixture's setting row, reloads the
 * static catalogue with InitText and queries it. That order matters, because the catalogue keeps
 * the previous language until it is loaded again. Table ids are looked up in the map directly,
 * while GameText lookups count as good when they do not throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StandInTexts.h"
#include "TextTestSupport.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "data/UserSetting.h"
#include "profile/UserShop.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameText.h"

using game::GameDatabase;
using game::GameLanguageManager;
using game::GameText;
using game::VelkDatabase;

namespace {

// The empty subclass gives these tests their own suite name, which the fixture also puts into the
// name of the data folder.
class StandInTexts : public texts_test::TextTest {};

// The shipped files are what the generator writes; rerun it after a change.
TEST_F(StandInTexts, FilesMatchTheGenerator) {
  for (const auto& tag : tools::StandInLanguages()) {
    // The path has no extension; the file on disk ends in .txt, as the message below shows.
    auto asset = platform::Assets::Load<platform::TextAsset>("TextAsset/" + tools::StandInFileName(tag));
    ASSERT_TRUE(asset) << tag;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole files; only the
    // message appears.
    EXPECT_TRUE(asset->text == tools::StandInFile(tag))
        << "content/resources/TextAsset/" << tools::StandInFileName(tag)
        << ".txt is out of step: run MakeTextStandIns";
  }
}

// Walks the tables and the lookup rules on their own, without the generator's id list.
TEST_F(StandInTexts, EveryIdTheGameReachesHasATextInEachLanguage) {
  // The loops below run over these static maps. An empty map would check nothing, so the tables
  // have to be filled first.
  GameDatabase::Init();
  VelkDatabase::Init();
  for (double language : {0.0, 1.0, 2.0}) {
    setting_->setDoubleValue(language);
    ASSERT_TRUE(GameLanguageManager::InitText());
    // The text for an id carries the language prefix and the id, such as EN_1013, so a catalogue
    // left over from another language is noticed.
    const std::string tag = language == 0 ? "EN_" : language == 1 ? "HK_" : "CN_";
    int checked = 0;
    // Uses find instead of GetText, which throws on a missing id. The return leaves only the
    // lambda, so one run reports every missing id it meets and not just the first.
    auto expect = [&](int32_t id, const char* what) {
      ++checked;
      auto it = GameLanguageManager::languageMap.find(id);
      if (it == GameLanguageManager::languageMap.end()) {
        ADD_FAILURE() << what << " text " << id << " is missing (" << tag << ")";
        return;
      }
      EXPECT_NE(it->second.find(tag + std::to_string(id)), std::string::npos) << id;
    };
    for (auto& [k, r] : GameDatabase::buddyMap) expect(r->getName(), "buddy");
    for (auto& [k, r] : GameDatabase::carMap) expect(r->getName(), "car");
    for (auto& [k, r] : GameDatabase::talentMap) {
      expect(r->getName(), "talent");
      expect(r->getDescription(), "talent description");
    }
    for (auto& [k, r] : GameDatabase::undergroundBuildingMap) {
      expect(r->getName(), "underground room");
      expect(r->getDescription(), "underground room description");
    }
    for (auto& [k, r] : GameDatabase::towerBuildingMap) {
      expect(r->getName(), "tower room");
      expect(r->getDescription(), "tower room description");
    }
    for (auto& [k, r] : GameDatabase::equirpmentSpecialEffectMap) expect(r->getName(), "special effect");
    for (auto& [k, r] : GameDatabase::itemDatabase) expect(r->getName(), "item");
    for (auto& [k, r] : GameDatabase::captureDefenderMap) expect(r->getName(), "capture defender");
    for (auto& [k, r] : GameDatabase::cityMap) {
      expect(r->getCityName(), "city");
      expect(r->getBossName(), "floor boss");
    }
    for (auto& [k, r] : VelkDatabase::WeaponInformationMap) {
      // The ids are worked out inside GameText from three columns of the row, so the test watches
      // for an exception and does not compare the text. These lookups do not add to the checked
      // count.
      EXPECT_NO_THROW(GameText::GetEquipName(r->getType(), r->getGunType(), r->getIndex())) << "weapon " << k;
      EXPECT_NO_THROW(GameText::GetEquipDes(r->getType(), r->getGunType(), r->getIndex())) << "weapon " << k;
      // Rows of type 5 also go through the car skill text, keyed by the gun type.
      if (r->getType() == 5) {
        EXPECT_NO_THROW(GameText::getCarSkillDes(r->getGunType())) << "car " << k;
      }
    }
    // Rule lookups over the numbers the game passes.
    for (int32_t n = 1; n <= 54; ++n) {
      EXPECT_NO_THROW(GameText::GetStageName(n)) << n;
      EXPECT_NO_THROW(GameText::GetWinCondition(n)) << n;
    }
    for (int32_t t = 0; t <= 13; ++t) {
      EXPECT_NO_THROW(GameText::GetWinCondition_Repeat(t)) << t;
      EXPECT_NO_THROW(GameText::GetChallengeTarget(t)) << t;
      EXPECT_NO_THROW(GameText::GetCityMissionName(t)) << t;
    }
    // This mission number lies far outside the range 0 to 13 above, so it gets a call of its own.
    EXPECT_NO_THROW(GameText::GetCityMissionName(10031));
    for (int32_t c = 1; c <= 3; ++c) EXPECT_NO_THROW(GameText::GetChallengeName(c)) << c;
    for (int32_t s = 0; s <= 6; ++s) EXPECT_NO_THROW(GameText::GetShopName(s)) << s;
    for (int32_t town = 1; town <= 10; ++town) {
      EXPECT_NO_THROW(GameText::GetCityName(town)) << town;
      for (int32_t rank = 1; rank <= 3; ++rank) {
        // The boss id joins town and rank: town 3 with rank 2 gives 32, and the loops run from 11
        // to 103.
        EXPECT_NO_THROW(GameText::GetBossName(town * 10 + rank));
        EXPECT_NO_THROW(GameText::GetBossJob(town * 10 + rank));
        EXPECT_NO_THROW(GameText::GetBossDes(town * 10 + rank));
      }
      for (int32_t kind = 0; kind <= 4; ++kind) {
        // The shop lookups read town and kind from the object, so a new shop carries each pair.
        auto shop = std::make_shared<game::UserShop>();
        shop->setPurchased(town);
        shop->setBuildStatus(kind);
        EXPECT_NO_THROW(GameText::GetBuildingName(*shop));
        EXPECT_NO_THROW(GameText::GetCityOwnerName(*shop));
        EXPECT_NO_THROW(GameText::GetCityBuildTypeName(kind));
      }
    }
    auto skill = std::make_shared<game::UserSetting>();
    for (int32_t base : {800, 900, 1000, 1100, 1200}) {
      // Four bases cover eight ids, such as 800 to 807; base 1200 covers thirteen, up to 1212.
      for (int32_t id = base; id <= base + (base == 1200 ? 12 : 7); ++id) {
        skill->setIntValue(id);
        EXPECT_NO_THROW(GameText::GetSkillName(*skill)) << id;
        EXPECT_NO_THROW(GameText::GetSkillDes(*skill)) << id;
        EXPECT_NO_THROW(GameText::GetGunTypeNameBySkillId(*skill)) << id;
      }
    }
    for (int32_t n = 1; n <= 54; ++n) EXPECT_NE(GameText::GetStorySpeech(n), "") << n;
    // A few fixed ids the screens name.
    for (int32_t id : {1013, 1042, 4010, 5041, 8221, 51010, 80000, 800210, 10000064, 11210000, 12000024,
                       13000007, 14000012, 15000049})
      expect(id, "fixed");
    // Guards against empty tables: the fixed list alone gives 14 checks, so passing needs well
    // over a hundred from the rows. The count starts again for each language.
    EXPECT_GT(checked, 150);
  }
}

}  // namespace
