// Sprite chooser and switcher: size-following and size-keeping changes,
// range errors and the sprite loop.
#include <memory>

#include "FxFixture.h"
#include "fx/SpriteChooser.h"
#include "fx/SpriteSwitcher.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace game {
namespace {

using platform::Image;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::UiRect;

// Each call makes a new object, so the tests compare sprites by pointer and two sprites of equal
// size would still differ.
std::shared_ptr<platform::Sprite> Sprite(const char* name, float w, float h) {
  auto s = std::make_shared<platform::Sprite>();
  s->name = name;
  s->size = {w, h};
  return s;
}

class Sprites : public testing::FxTest {
 protected:
  // The rect is sized and the image given its sprite before the chooser is added; the first test
  // relies on casheSize_2D already holding that 300.
  SpriteChooser& OnImage() {
    SceneObject& o = SceneObject::Create("Icon");
    o.Add<UiRect>().SetSize({300, 60});
    o.Add<Image>().SetSprite(a);
    auto& c = o.Add<SpriteChooser>();
    // Replaces the five empty slots a new chooser has, so 0 and 1 are the valid ids and 2 is the
    // first one out of range.
    c.item = {a, b};
    return c;
  }
  SpriteChooser& OnRenderer() {
    SceneObject& o = SceneObject::Create("Board");
    o.transform().SetLocalScale({2, 2, 5});
    o.Add<SpriteRenderer>().SetSprite(a);
    auto& c = o.Add<SpriteChooser>();
    c.item = {a, b};
    return c;
  }
  std::shared_ptr<platform::Sprite> a = Sprite("A", 100, 50), b = Sprite("B", 200, 50), c = Sprite("C", 10, 10);
};

// The rect is scaled by new over old pixel size on each axis: 300 * 200 / 100 = 600 wide, 60 * 50
// / 50 = 60 high.
TEST_F(Sprites, ImageSizeFollowsTheSpritesPixelSize) {
  SpriteChooser& chooser = OnImage();
  UiRect& rect = *chooser.object().Get<UiRect>();
  EXPECT_FLOAT_EQ(chooser.casheSize_2D.x, 300.0f);
  chooser.ChangeSpriteWithSize_2D(1);
  EXPECT_FLOAT_EQ(rect.size().x, 600.0f);
  EXPECT_FLOAT_EQ(rect.size().y, 60.0f);
  chooser.ChangeSpriteWithSize_2D(1);  // the sprite already shown: unchanged
  EXPECT_FLOAT_EQ(rect.size().x, 600.0f);
  chooser.ChangeSpriteWithSize_2D(0);
  EXPECT_FLOAT_EQ(rect.size().x, 300.0f);
  chooser.ChangeSpriteWithSize_2D(2);
  EXPECT_TRUE(platform::Log::Contains("No This Image"));
  EXPECT_EQ(chooser.object().Get<Image>()->sprite(), a);
}

// The scale changes inversely to the pixel size: x becomes 2 * 100 / 200 = 1 and y stays 2 * 50 /
// 50 = 2. Depth is not kept, as z goes from 5 to 1.
TEST_F(Sprites, RendererKeepsItsShownSize) {
  SpriteChooser& chooser = OnRenderer();
  EXPECT_FLOAT_EQ(chooser.casheSize_3D.z, 5.0f);
  chooser.ChangeSpriteWithSize_3D(1);
  platform::Vec3 s = chooser.transform().localScale();
  EXPECT_FLOAT_EQ(s.x, 1.0f);
  EXPECT_FLOAT_EQ(s.y, 2.0f);
  EXPECT_FLOAT_EQ(s.z, 1.0f);
  EXPECT_EQ(chooser.GetSpriteRenderer()->sprite(), b);
}

TEST_F(Sprites, OutOfRangeIdLogsAndChangesNothing) {
  EXPECT_EQ(SceneObject::Create("Fresh").Add<SpriteChooser>().getLength(), 5);  // five empty slots
  SpriteChooser& chooser = OnImage();
  // Slots 2 to 4 are null but count towards the length, so 5 is the first id refused.
  chooser.item.resize(5);
  EXPECT_EQ(chooser.GetSprite(5), nullptr);
  EXPECT_EQ(chooser.GetSprite(-1), nullptr);
  chooser.ChangeSprite(5);
  EXPECT_TRUE(platform::Log::Contains("The ID is not available! Item length = 5 ,you are calling : 5"));
  EXPECT_TRUE(platform::Log::Contains("Icon"));
  EXPECT_EQ(chooser.object().Get<Image>()->sprite(), a);
  chooser.ChangeSprite(1);
  EXPECT_EQ(chooser.object().Get<Image>()->sprite(), b);
}

// The ID field only decides whether the change is allowed; the sprite shown is the argument, which
// need not be in item.
TEST_F(Sprites, ChangeBySpriteHonoursTheIdFieldAndSetsNativeSize) {
  SpriteChooser& chooser = OnImage();
  chooser.ID = 2;  // past the two sprites
  chooser.ChangeSprite(c);
  EXPECT_EQ(chooser.object().Get<Image>()->sprite(), a);
  chooser.ID = 1;
  chooser.ChangeSprite(c);
  EXPECT_EQ(chooser.object().Get<Image>()->sprite(), c);
  // The width is c's own 10 pixels, not the old 300 scaled by a ratio.
  EXPECT_FLOAT_EQ(chooser.object().Get<UiRect>()->size().x, 10.0f);
}

TEST_F(Sprites, LoopShowsOneSpriteEveryPeriodAndRestartsWithoutShowing) {
  SpriteChooser& chooser = OnImage();
  chooser.item = {a, b, c};
  Image& image = *chooser.object().Get<Image>();
  // Cleared so that the first showing of a can be told from the sprite set up by OnImage.
  image.SetSprite(nullptr);
  chooser.LoopSprite(0.5f);
  Frames(29);
  EXPECT_EQ(image.sprite(), nullptr);
  Frames(1);
  EXPECT_EQ(image.sprite(), a);
  Frames(30);
  EXPECT_EQ(image.sprite(), b);
  // Half a period in. Without the restart c would appear after 15 more frames; with it, after 30.
  // The position in the list survives, so c still follows b.
  Frames(15);
  chooser.LoopSprite(0.5f);  // restarts the timing from now
  Frames(29);
  EXPECT_EQ(image.sprite(), b);
  Frames(1);
  EXPECT_EQ(image.sprite(), c);
  // After the last sprite the loop wraps to the first.
  Frames(30);
  EXPECT_EQ(image.sprite(), a);
  chooser.CancelLoop();
  Frames(60);
  EXPECT_EQ(image.sprite(), a);
}

// Closing disables the image but keeps its sprite, while cleaning drops the sprite and leaves the
// image enabled.
TEST_F(Sprites, SwitcherShowsAgainAfterClosing) {
  SceneObject& o = SceneObject::Create("Weapon");
  o.Add<UiRect>().SetSize({300, 60});
  Image& image = o.Add<Image>();
  image.SetSprite(a);
  auto& switcher = o.Add<SpriteSwitcher>();
  switcher.CloseSprite();
  EXPECT_FALSE(image.enabled());
  EXPECT_EQ(image.sprite(), a);
  switcher.ChangeSprite(b);
  EXPECT_TRUE(image.enabled());
  EXPECT_EQ(image.sprite(), b);
  switcher.ChangeSpriteWithSize(a);  // from 200 to 100 pixels wide
  // 300 * 100 / 200 = 150, which also shows that the plain ChangeSprite before it left the rect at
  // 300.
  EXPECT_FLOAT_EQ(o.Get<UiRect>()->size().x, 150.0f);
  switcher.CleanSprite();
  EXPECT_EQ(image.sprite(), nullptr);
  EXPECT_TRUE(image.enabled());
}

}  // namespace
}  // namespace game
