/*
 * Checks when a sprite's page, the picture file it is cut from, is read: on first use, or ahead of
 * it through ReadPagesAhead. SetUp writes a catalogue that names the page but leaves the file out,
 * and each test writes a good or a broken file at the moment that shows when the reading happens.
 * Asking `texture.ready()` reads nothing, while testing or dereferencing the texture does. Error
 * messages are collected through a log listener, so that tests can count them.
 */
#include "Engine/Graphics/Sprite.h"

#include <fstream>
#include <string>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/GraphicsFixture.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Platform/TempFolder.h"
#include "Engine/Scene/Object.h"

namespace Engine::Testing {
namespace {

// Each sprite takes a 4 x 4 quarter of the page: a.png the top-left, b.png the bottom-right.
constexpr int kPageSide = 8;

// A catalogue of two sprites on one page, which is not yet written.
class SpriteAssetTest : public GraphicsTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "pages");
        // The stream is a temporary, so the file is complete and closed before Open reads it.
        std::ofstream(folder_ / "catalogue.json")
            << R"({"locations": [)"
            << R"({"address": "Assets/art/a.png", "type": "Sprite", "file": "pages/p.png", "rect": [0, 0, 4, 4]},)"
            << R"({"address": "Assets/art/b.png", "type": "Sprite", "file": "pages/p.png", "rect": [4, 4, 4, 4]}]})";
        catalogue_.Open(folder_.Path().string());
        RegisterGraphicsLoaders(catalogue_);
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors_.emplace_back(text);
        });
    }
    // The listener holds `this`, so it must be gone before the fixture is.
    void TearDown() override { Log::RemoveListener(listener_); }

    std::shared_ptr<Sprite> Load(const std::string& name) { return catalogue_.LoadNow<Sprite>(name); }

    // An object drawing `sprite`, made active or not.
    Object* Drawing(const std::shared_ptr<Sprite>& sprite, bool active) {
        Object* o = Object::Create("Drawing");
        o->AddComponent<SpriteRenderer>()->sprite = sprite;
        o->SetActive(active);
        return o;
    }

    Runtime runtime_;  // pages read ahead wait on its frames
    TempFolder folder_;
    Catalogue catalogue_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

TEST_F(SpriteAssetTest, APageIsReadWhenASpriteOnItIsFirstUsedAndServesEverySpriteOnIt) {
    auto a = Load("a.png"), b = Load("b.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->rect, glm::ivec4(4, 4, 4, 4));
    EXPECT_FALSE(a->texture.ready());

    // Written only now: the sprites were made without reading it.
    Image page(kPageSide, kPageSide);
    page.Set(5, 6, {255, 0, 0, 255});
    page.Save((folder_ / "pages/p.png").string());
    // Testing the texture is its first use, and this reads the page.
    ASSERT_TRUE(a->texture);
    EXPECT_EQ(a->texture->size(), glm::ivec2(kPageSide));
    EXPECT_EQ(a->texture.get(), b->texture.get());
    EXPECT_EQ(a->texture->Read().At(5, 6), glm::u8vec4(255, 0, 0, 255));
    // Its own rectangle alone reads back.
    Image own = b->Read();
    EXPECT_EQ(own.width(), 4);
    // Page pixel (5, 6) less the sprite's corner (4, 4) is (1, 2).
    EXPECT_EQ(own.At(1, 2), glm::u8vec4(255, 0, 0, 255));
    // Least u and v, then greatest. The rectangle counts rows from the top and v runs up, so rows
    // 0..4 of 8 become v 0.5..1.
    EXPECT_EQ(a->uvRect(), glm::vec4(0, 0.5f, 0.5f, 1));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SpriteAssetTest, APageThatCannotBeReadIsLoggedOnceAndLeavesTheSpriteWithoutATexture) {
    std::ofstream(folder_ / "pages/p.png") << "not a picture";
    auto a = Load("a.png");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->texture);
    // A second use after the failure gives null again and, as the count below shows, logs nothing
    // more.
    EXPECT_EQ(a->texture.get(), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Assets/art/a.png"), std::string::npos);
}

TEST_F(SpriteAssetTest, APageReadAheadIsTheSamePictureAsOneReadOnFirstUse) {
    Image page(kPageSide, kPageSide);
    page.Set(5, 6, {200, 100, 50, 128});  // half covered: stored premultiplied either way
    page.Save((folder_ / "pages/p.png").string());
    auto a = Load("a.png"), b = Load("b.png");
    ASSERT_TRUE(a && b);
    Image expected = page;
    // Textures hold premultiplied colour, so at alpha 128 the red of 200 becomes about 100 on both
    // paths.
    expected.Premultiply();

    ReadPagesAhead({Drawing(a, true)});
    // Reading ahead prepares the page, but the texture is not ready until it is used.
    EXPECT_FALSE(a->texture.ready());
    ASSERT_TRUE(a->texture);
    EXPECT_EQ(a->texture->Read(), expected);
    EXPECT_EQ(a->texture.get(), b->texture.get());

    // Let go after two frames unused, the page is read on first use as before.
    Catalogue other;
    // A second catalogue is needed, because the first has already made its texture from this page.
    other.Open(folder_.Path().string());
    RegisterGraphicsLoaders(other);
    auto c = other.LoadNow<Sprite>("a.png");
    ReadPagesAhead({Drawing(c, true)});
    // Three frames go past the two for which an unused page is kept.
    for (int frame = 0; frame < 3; ++frame) runtime_.Frame(1.0f / 60);
    ASSERT_TRUE(c->texture);
    EXPECT_EQ(c->texture->Read(), expected);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SpriteAssetTest, LayingOutAndHandingATextureToAMaterialReadNoPageUntilItIsDrawn) {
    // A blank page is enough, but the file must exist for its header to give the size.
    Image(kPageSide, kPageSide).Save((folder_ / "pages/p.png").string());
    auto a = Load("a.png");
    ASSERT_TRUE(a);
    // The page's size comes from its file's header.
    EXPECT_EQ(a->uvRect(), glm::vec4(0, 0.5f, 0.5f, 1));
    EXPECT_EQ(a->texture.size(), glm::ivec2(kPageSide));
    Material material(nullptr);
    material.SetTexture("_MainTex", a->texture);
    // Called for its effect alone: asking for the revision must not read the page either.
    material.revision();
    EXPECT_FALSE(a->texture.ready());
    // Taken through the material, the texture is the sprite's too.
    ASSERT_TRUE(material.GetTexture("_MainTex"));
    EXPECT_TRUE(a->texture.ready());
    EXPECT_EQ(material.GetTexture("_MainTex").get(), a->texture.get());
}

TEST_F(SpriteAssetTest, APageThatFailsWhenReadAheadIsLoggedOnceForTheSpriteAndWhatSharesItsTexture) {
    std::ofstream(folder_ / "pages/p.png") << "not a picture";
    auto a = Load("a.png");
    ASSERT_TRUE(a);
    Material material(nullptr);
    material.SetTexture("_MainTex", a->texture);
    ReadPagesAhead({Drawing(a, true)});
    // The material uses the page first and the sprite after it; both get nothing, and the failure
    // is logged once.
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
    EXPECT_FALSE(a->texture);
    // With no page there is no size to divide by, so the whole texture's rectangle is given.
    EXPECT_EQ(a->uvRect(), glm::vec4(0, 0, 1, 1));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Assets/art/a.png"), std::string::npos);
}

TEST_F(SpriteAssetTest, ThePagesOfHiddenPicturesAreNotReadAhead) {
    auto a = Load("a.png");
    ASSERT_TRUE(a);
    // The object is inactive, so its page is passed over.
    ReadPagesAhead({Drawing(a, false)});
    // Written only now: a page read ahead would most likely have found no file.
    Image page(kPageSide, kPageSide);
    page.Set(1, 1, {0, 255, 0, 255});
    page.Save((folder_ / "pages/p.png").string());
    // The file has appeared in the meantime, so this first use succeeds and no earlier failure
    // stands in its way.
    ASSERT_TRUE(a->texture);
    EXPECT_EQ(a->texture->Read().At(1, 1), glm::u8vec4(0, 255, 0, 255));
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace Engine::Testing
