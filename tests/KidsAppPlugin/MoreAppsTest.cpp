/*
 * Runs the more-apps catalogue against a small HTTP server in the same process, then the screens
 * that offer apps. A test puts files on Host, and Start creates a MoreAppsHandler and runs frames
 * while it checks the version, downloads and fills its cache. The tile lists are built from that
 * result, so a handler is started before them, except where its absence is the point. Results are
 * read from the request counter, the opened links, the log lines and the data folder. Server
 * threads and the test share the served files, guarded by a mutex.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "App/Application.h"
#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIImage.h"
#include "KidsAppPlugin/GrownUpsFixture.h"
#include "KidsAppPlugin/Modules/Misc/TextureScaler.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppTiles.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppsHandler.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppsScrollHandler.h"
#include "KidsAppPlugin/Modules/ParentalGate/ParentalGateHandler.h"
#include "VexoBase/MainApp/Modules/MoreApps/MoreAppsScreenHandler.h"
#include "VexoBase/MainApp/Modules/MoreApps/MoreAppsScrollHandler.h"

namespace {

using KidsAppPlugin::Modules::MoreApps::MoreAppsHandler;
using KidsAppPlugin::Modules::MoreApps::MoreAppTiles;
namespace fs = std::filesystem;

// Returns encoded bytes, not a file, so a test can serve them as they are or cut them short.
std::string Picture(int w, int h, glm::u8vec4 colour) {
    Engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, colour);
    return image.EncodePng();
}

/// The maker's file host on the loopback address: a version text, the catalogue and icons, each replaceable by the
/// test; it counts the requests it has had.
class Host {
public:
    Host() {
        // One handler answers every path from the map. A path that was never put there gives 404,
        // so a fresh host has nothing to offer.
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests;
            if (req.path == "/slow") {
                std::this_thread::sleep_for(std::chrono::milliseconds(slowMilliseconds));
            }
            std::lock_guard lock(mutex_);
            auto it = files_.find(req.path);
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // A kept-alive connection would hold the server's stop for seconds.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port. It must be known before the first Url is built, so binding
        // is separate from listening, which blocks and needs its own thread.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The thread must be joined before the members it uses go away, and destroying a joinable
    // std::thread would end the program.
    ~Host() { Stop(); }
    void Stop() {
        // Makes a second call do nothing: a test may stop the host itself, and the destructor
        // calls Stop again.
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }
    // Replaces what was served at that path, so a case can call Catalogue and then spoil a single
    // file.
    void Put(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(body);
    }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// A catalogue of icons named by `names`, each served, with store links app0, app1...
    void Catalogue(const std::vector<std::string>& names, const std::string& version = "1") {
        std::string json = "{\"moreApps\": [";
        for (std::size_t i = 0; i < names.size(); ++i) {
            // For b.png?v=2 the link keeps the query while the picture is put under /icons/b.png.
            // A name without a question mark is used whole, as find gives npos. Names go into the
            // JSON unescaped, so a quote or a backslash would break it.
            json += (i ? "," : "") + std::string("{\"imageLink\": \"") + Url("/icons/" + names[i]) +
                    "\", \"storeLink\": \"https://www.example.org/app" + std::to_string(i) + "\"}";
            // The server answers by path; a query only names the cache file.
            Put("/icons/" + names[i].substr(0, names[i].find('?')), Picture(300, 200, {242, 89, 75, 255}));
        }
        Put(MoreAppsHandler::kCataloguePath, json + "]}");
        Put(MoreAppsHandler::kVersionPath, version);
    }

    std::atomic<int> requests{0};
    int slowMilliseconds = 0;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
};

// Gives each test its own host and sends the plugin there through the settings; the graphics
// device is shared by the suite.
class MoreApps : public Fixtures::GrownUpsTest {
protected:
    static void SetUpTestSuite() {
        App::RegisterComponents();
        device_ = std::make_unique<Engine::GraphicsDevice>(
            Engine::WindowOptions{.size = {64, 64}, .hidden = true, .vsync = false});
    }
    static void TearDownTestSuite() { device_.reset(); }

    MoreApps() {
        // The host is a member, so its port is known by the time this body runs. A test that wants
        // another address changes the setting before it creates the handler.
        settings.moreAppsHost = host.Url();
        Root();  // the framework log writes while a facade exists
    }

    /// One start of the app: a new catalogue component, run until its check is over.
    MoreAppsHandler* Start() {
        // The old component goes first, so the new one starts from the cache folder and the
        // preferences, as after a restart. Pointers from an earlier Start are dead from here on.
        if (handler) Engine::Object::DestroyImmediate(&handler->object());
        handler = Engine::Object::Create("MoreApps")->AddComponent<MoreAppsHandler>();
        NetworkFrames(20);
        return handler;
    }
    fs::path Cache() const { return files.DataFolder() / "Storage" / "MoreApps"; }
    std::string StoredVersion() const { return preferences->GetString("MoreAppsVersion", "<none>"); }

    static inline std::unique_ptr<Engine::GraphicsDevice> device_;
    Host host;
    MoreAppsHandler* handler = nullptr;
};

TEST_F(MoreApps, DownloadsOnceThenOffersTheCacheOfflineAndFetchesAgainWhenAnIconIsGone) {
    // The repeated a.png must stay two entries with links app0 and app2, though both use one
    // cached file. The query stays part of the second icon's name.
    host.Catalogue({"a.png", "b.png?v=2", "a.png"});
    ASSERT_TRUE(Start()->CanShowMoreApps());
    EXPECT_EQ(StoredVersion(), "1");
    ASSERT_EQ(handler->GetMoreApps().size(), 3u);
    EXPECT_EQ(handler->GetMoreApps()[1].spriteName, "b.png?v=2");
    EXPECT_EQ(handler->GetMoreApps()[2].storeLink, "https://www.example.org/app2");
    Engine::Image icon = Engine::Image::Load((Cache() / "a.png").string());
    // The picture was served at 300 by 200, so a square result shows that it was scaled before it
    // was stored.
    EXPECT_EQ(icon.width(), MoreAppsHandler::Dimension);
    EXPECT_EQ(icon.height(), MoreAppsHandler::Dimension);
    EXPECT_EQ(icon.At(128, 128), glm::u8vec4(242, 89, 75, 255));
    auto sprite = MoreAppsHandler::LoadSprite("a.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, glm::ivec4(0, 0, 256, 256));
    EXPECT_FALSE(MoreAppsHandler::LoadSprite("missing.png"));

    // A further start may ask once, for the version; the catalogue and the icons must come from
    // the cache.
    const int asked = host.requests;
    EXPECT_TRUE(Start()->CanShowMoreApps());
    EXPECT_EQ(host.requests, asked + 1) << "the same version downloads nothing";

    // The version still matches here, so the missing icon alone must bring on the new download.
    fs::remove(Cache() / "a.png");
    EXPECT_TRUE(Start()->CanShowMoreApps());
    EXPECT_TRUE(fs::exists(Cache() / "a.png"));

    host.Stop();
    EXPECT_TRUE(Start()->CanShowMoreApps());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Plugin Manager: Version check failed"), lines.end());
}

TEST_F(MoreApps, NoHostMeansNoRequest) {
    settings.moreAppsHost.clear();
    // The catalogue is served all the same, so that a request would succeed and be counted if one
    // were made.
    host.Catalogue({"a.png"});
    EXPECT_FALSE(Start()->CanShowMoreApps());
    EXPECT_EQ(host.requests, 0);
}

TEST_F(MoreApps, AHostileOrBrokenCatalogueIsAFailedDownloadThatWritesNothingOutside) {
    struct Case {
        const char* what;
        std::function<void(Host&)> serve;
    } cases[] = {
        {"an icon named ..", [](Host& h) { h.Catalogue({".."}); }},
        {"an icon with no name", [](Host& h) { h.Catalogue({""}); }},
        {"an icon named as the catalogue", [](Host& h) { h.Catalogue({"Dorvi-supermarket_Android.json"}); }},
        {"an icon that is no picture",
         [](Host& h) {
             // Starts from a good catalogue and spoils the icon alone, so the icon must be what
             // fails the download. The next two cases do the same.
             h.Catalogue({"a.png"});
             h.Put("/icons/a.png", "<html>not a picture</html>");
         }},
        {"an icon too big",
         [](Host& h) {
             h.Catalogue({"a.png"});
             h.Put("/icons/a.png", std::string(MoreAppsHandler::kMaxIconBytes + 1, 'x'));
         }},
        {"an icon cut off",
         [](Host& h) {
             h.Catalogue({"a.png"});
             // 40 bytes hold the PNG signature (8) and the whole IHDR chunk (25) and break off in
             // the next chunk's head, so the size can be read but no pixels follow.
             h.Put("/icons/a.png", Picture(64, 64, {0, 0, 0, 255}).substr(0, 40));
         }},
        {"an icon link that is not web",
         [](Host& h) {
             h.Put(MoreAppsHandler::kCataloguePath,
                   R"({"moreApps": [{"imageLink": "file:///etc/hostname", "storeLink": "https://x"}]})");
             h.Put(MoreAppsHandler::kVersionPath, "1");
         }},
        {"an empty list",
         [](Host& h) {
             h.Put(MoreAppsHandler::kCataloguePath, R"({"moreApps": []})");
             h.Put(MoreAppsHandler::kVersionPath, "1");
         }},
        {"no JSON",
         [](Host& h) {
             h.Put(MoreAppsHandler::kCataloguePath, "{\"moreApps\": [");
             h.Put(MoreAppsHandler::kVersionPath, "1");
         }},
    };
    // The cases share one host and one data folder. Each puts its own catalogue and version, so an
    // earlier case's list is never served as the current one.
    for (const Case& c : cases) {
        c.serve(host);
        EXPECT_FALSE(Start()->CanShowMoreApps()) << c.what;
        // A version stored after a failed download would make the next start take the catalogue
        // for up to date.
        EXPECT_EQ(StoredVersion(), "<none>") << c.what;
        // An icon named .. would resolve to the Storage folder, one level above the cache, so both
        // that folder and the one above it are checked for strangers.
        for (const std::string& name : Engine::Files::ListFolder(files.DataFolder()))
            EXPECT_TRUE(name == "Storage" || name == "preferences.json") << c.what << ": " << name;
        EXPECT_EQ(Engine::Files::ListFolder(files.DataFolder() / "Storage"), (std::vector<std::string>{"MoreApps"}))
            << c.what;
        EXPECT_TRUE(errors.empty()) << c.what << ": " << (errors.empty() ? "" : errors[0]);
    }
}

TEST_F(MoreApps, ASlowHostStallsNoFrame) {
    host.slowMilliseconds = 1500;
    settings.moreAppsHost = host.Url("/slow");
    handler = Engine::Object::Create("MoreApps")->AddComponent<MoreAppsHandler>();
    for (int i = 0; i < 10; ++i) {
        auto begin = std::chrono::steady_clock::now();
        http.Poll();
        Frames(1);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(200));
    }
    EXPECT_FALSE(handler->CanShowMoreApps());
    Engine::Object::DestroyImmediate(&handler->object());
    handler = nullptr;
}

TEST_F(MoreApps, TilesOpenOnlyWebAndStoreLinksAndGoThroughTheGateWhenAsked) {
    struct Case {
        const char* link;
        bool openable;
    } cases[] = {{"https://www.example.org/a", true},
                 {"http://x.org", true},
                 {"market://details?id=a", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"mailto:a@b", false},
                 {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(MoreAppTiles::IsOpenable(c.link), c.openable) << c.link;
        // Open checks the link by itself, so a caller that skips IsOpenable still can't open a
        // file or script link.
        EXPECT_EQ(MoreAppTiles::Open(c.link), c.openable) << c.link;
    }
    // Drops the links opened by the loop, so that the checks below see those of the tiles alone.
    links.TakeOpened();

    host.Catalogue({"a.png"});
    ASSERT_TRUE(Start()->CanShowMoreApps());
    auto* gate = Root().AddComponent<KidsAppPlugin::Modules::ParentalGate::Scripts::ParentalGateHandler>();
    auto* list = Engine::Object::Create("List")->AddComponent<MoreAppsScrollHandler>();
    list->_moreAppPanel = Engine::Object::Create("Panel", &list->object());
    list->_contentTransform = Engine::Object::Create("Content", list->_moreAppPanel.get());
    list->_moreAppPrefab = std::make_shared<Engine::Template>();
    // The tile is a shape with the picture and the button on its child Icon, so the icon is
    // reached below as child 0 of tile 0.
    list->_moreAppPrefab->data = std::make_shared<Engine::Node>(Engine::ParseJson(
        R"({"name": "Tile", "components": {"Shape": {}}, "children": [{"name": "Icon",
            "components": {"Image": {}, "Button": {}}}]})",
        "tile"));
    Frames(3);
    ASSERT_TRUE(list->_moreAppPanel->activeSelf());
    ASSERT_EQ(list->_contentTransform->children().size(), 1u);
    auto* icon = list->_contentTransform->children()[0]->children()[0].get();
    EXPECT_TRUE(icon->GetComponent<Engine::UIImage>()->sprite);
    icon->GetComponent<Engine::Button>()->onClick();
    EXPECT_TRUE(links.TakeOpened().empty()) << "the gate stands first";
    (void)gate;
    list->_showParentalGate = false;
    // The old tile is destroyed at once, so that child 0 is the one built by the second Start,
    // this time with the gate off.
    Engine::Object::DestroyImmediate(list->_contentTransform->children()[0].get());
    list->Start();
    Frames(2);
    list->_contentTransform->children()[0]->children()[0]->GetComponent<Engine::Button>()->onClick();
    EXPECT_EQ(links.TakeOpened(), std::vector<std::string>{"https://www.example.org/app0"});
}

TEST_F(MoreApps, TheFloatingPanelIsBuiltOnlyWhenTheCatalogueIsReadyAsItStarts) {
    using VexoBase::MainApp::Modules::MoreApps::Scripts::FloatingMoreAppsHandler;
    auto tile = std::make_shared<Engine::Template>();
    tile->data = std::make_shared<Engine::Node>(
        Engine::ParseJson(R"({"name": "Tile", "components": {"Image": {}, "Button": {}}})", "tile"));
    // The fields are filled in before a frame runs, because the panel starts, and makes its
    // choice, in the frames that follow.
    auto floating = [&] {
        auto* panel = Engine::Object::Create("Floating")->AddComponent<FloatingMoreAppsHandler>();
        panel->moreAppPanel = Engine::Object::Create("Panel", &panel->object());
        panel->contentTransform = Engine::Object::Create("Content", panel->moreAppPanel.get());
        panel->moreAppPrefab = tile;
        return panel;
    };

    auto* early = floating();
    Frames(2);
    EXPECT_FALSE(early->moreAppPanel->activeSelf());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Plugin Manager: More apps not ready!"), lines.end());

    host.Catalogue({"a.png", "b.png"});
    ASSERT_TRUE(Start()->CanShowMoreApps());
    EXPECT_FALSE(early->moreAppPanel->activeSelf()) << "it gave up when it started";
    EXPECT_TRUE(early->contentTransform->children().empty());

    // Made after the catalogue is ready, the same kind of panel fills itself with one tile for
    // each icon.
    auto* late = floating();
    Frames(2);
    ASSERT_TRUE(late->moreAppPanel->activeSelf());
    ASSERT_EQ(late->contentTransform->children().size(), 2u);
    Engine::Object* first = late->contentTransform->children()[0].get();
    EXPECT_TRUE(first->GetComponent<Engine::UIImage>()->sprite);
    first->GetComponent<Engine::Button>()->onClick();
    EXPECT_EQ(links.TakeOpened(), std::vector<std::string>{"https://www.example.org/app0"});
}

TEST_F(MoreApps, TheFixedIconsEachOpenTheLinkOfTheirOwnIconAndThePlayButtonPulses) {
    auto* screen = Engine::Object::Create("MoreAppsScene")->AddComponent<MoreAppSceneHandler>();
    std::map<const Engine::Sprite*, std::string> linkOf;
    // Five icons for three buttons, so the screen has to choose. The map from sprite to link lets
    // the test check a button whatever icon it was given.
    for (int i = 0; i < 5; ++i) {
        auto sprite = std::make_shared<Engine::Sprite>();
        screen->moreAppSpriteLinks.push_back({sprite, "https://www.example.org/fixed" + std::to_string(i)});
        linkOf[sprite.get()] = screen->moreAppSpriteLinks.back().link;
    }
    for (int i = 0; i < 3; ++i) {
        Engine::Object* icon = Engine::Object::Create("Icon" + std::to_string(i), &screen->object());
        icon->AddComponent<Engine::UIImage>();
        screen->moreAppButtons.push_back(icon->AddComponent<Engine::Button>());
    }
    screen->playButton = Engine::Object::Create("Play", &screen->object())->AddComponent<Engine::Button>();
    screen->Awake();  // again, with the data in place as the loader gives it

    std::set<std::string> opened;
    for (auto& button : screen->moreAppButtons) {
        const Engine::Sprite* shown = button->object().GetComponent<Engine::UIImage>()->sprite.get();
        ASSERT_TRUE(linkOf.count(shown));
        button->onClick();
        EXPECT_EQ(links.TakeOpened(), std::vector<std::string>{linkOf[shown]});
        opened.insert(linkOf[shown]);
    }
    // Three different links mean that no icon was given to two buttons.
    EXPECT_EQ(opened.size(), 3u);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const float s = screen->playButton->object().transform().localScale().x;
        EXPECT_NEAR(s, 1 + MoreAppSceneHandler::PingPong(runtime.time() * screen->playBtnSpeed, 0.04f), 1e-5f);
        EXPECT_EQ(screen->playButton->object().transform().localScale().y, s);
    }
}

TEST_F(MoreApps, TheTextureScalerRedrawsATextureAtTheAskedSizeWithItsColours) {
    Engine::Image picture(300, 200);
    // The colour edge at x 150 of 300 lands on 128 of 256. The samples at 40 and 215 keep well
    // away from it, since filtering mixes the colours there; the 3 allowed below covers rounding.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            picture.Set(x, y, x < 150 ? glm::u8vec4{242, 89, 75, 255} : glm::u8vec4{0, 0, 255, 255});
    auto texture = Engine::Texture::Create(picture, {});
    KidsAppPlugin::Modules::Misc::TextureScaler::scale(texture, 256, 256, Engine::TextureFilter::Trilinear);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), glm::ivec2(256, 256));
    Engine::Image back = texture->Read();
    // Left half red, right half blue, as in the original.
    for (auto [x, colour] : {std::pair{40, glm::ivec4{242, 89, 75, 255}}, std::pair{215, glm::ivec4{0, 0, 255, 255}}})
        for (int y : {20, 128, 235}) {
            glm::ivec4 got(back.At(x, y));
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], colour[c], 3) << x << "," << y;
        }
}

TEST(MoreAppsScreen, PlacesThePlayButtonInTheRoomBesideThePanel) {
    Engine::Log::SetEcho(false);
    Engine::Runtime runtime;
    auto* canvas = Engine::Object::Create("Canvas")->AddComponent<Engine::RectTransform>();
    canvas->sizeDelta = {1920, 1080};
    auto* panel = Engine::Object::Create("Panel", &canvas->object())->AddComponent<Engine::RectTransform>();
    panel->anchorMin = panel->anchorMax = {0, 0.5f};
    panel->anchoredPosition = {100, 0};
    panel->sizeDelta = {800, 800};
    auto* play = Engine::Object::Create("Play", &canvas->object())->AddComponent<Engine::RectTransform>();
    auto* screen =
        canvas->object().AddComponent<VexoBase::MainApp::Modules::MoreApps::Scripts::MoreAppsScreenHandler>();
    screen->canvas = canvas;
    screen->moreAppsPanel = panel;
    screen->playButton = play;
    // The panel takes up 100 + 800 = 900 of the canvas's 1920, which leaves 1020. The width 680 is
    // two thirds of that, and 450 is the middle of the room, 1410, measured from the canvas centre
    // at 960.
    runtime.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(play->sizeDelta.x, 680);
    EXPECT_FLOAT_EQ(play->anchoredPosition.x, 450);

    // PingPong rises to the length and falls back, with a period of twice the length: 0.06 gives
    // 0.08 - 0.06 = 0.02, and 0.1 is 0.02 into the second round.
    struct Case {
        float t, scale;
    } cases[] = {{0, 0}, {0.02f, 0.02f}, {0.04f, 0.04f}, {0.06f, 0.02f}, {0.08f, 0}, {0.1f, 0.02f}};
    for (const Case& c : cases) EXPECT_NEAR(MoreAppSceneHandler::PingPong(c.t, 0.04f), c.scale, 1e-5) << c.t;
}

}  // namespace
