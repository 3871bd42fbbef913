/*
 * Plays the colouring pages one press at a time, with a strategy for each of three kinds of page,
 * entered in `PlayStrategies` at the end. A call makes at most one tap or drag, and returns false
 * when it pressed nothing. The two free-page strategies find their place through a shared step
 * counter, while colour by number reads its place from the markers still showing. `SpotOn` finds
 * where a part can really be pressed, because the middle of its bounds may belong to something
 * else.
 */
#include "ColouringPlay.h"

#include <map>
#include <optional>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameTemplates/ColorByNumber/ColorByNumberManager.h"
#include "VexoBase/GameTemplates/Coloring/ColoringGameManager.h"
#include "VexoBase/GameTemplates/Coloring/ColoringManager.h"
#include "VexoBase/GameTemplates/Coloring/ColoringMultipleSprites.h"

namespace Driver {
namespace {

using VexoBase::Core::GameTemplates::Coloring::ColoringGameManager;
using VexoBase::Core::GameTemplates::Coloring::ColoringManager;
using VexoBase::Core::GameTemplates::Coloring::ColoringMultipleSprites;
using VexoBase::Core::Scripts::MiniGame;
using VexoBase::GameTemplates::ColorByNumber::ColorByNumberManager;

constexpr int kGrid = 15;           // points a side when looking for a spot that a part takes
constexpr int kMaxFillsAtOnce = 3;  // the single-texture engine refuses more than four
constexpr int kPatternPart = 1;     // the part that gets a pattern rather than a colour

// The rectangle is x, y, width, height, so {100, 40, 60, 20} is tapped at (130, 50). A null object
// or one with no rectangle gives false, which lets callers pass the result of `Child` unchecked.
bool TapObject(Engine::Object* o, const Pointer& pointer) {
    if (!o) return false;
    auto rect = ScreenRect(*o);
    if (!rect) return false;
    pointer.Tap({rect->x + rect->z / 2, rect->y + rect->w / 2});
    return true;
}

// Walks one name per slash: "Tools/Bucket" looks for "Tools" under the root, then "Bucket" under
// that. Inactive children are passed over at each level, and a name that isn't found ends the walk
// with null.
Engine::Object* Child(Engine::Object& root, const std::string& path) {
    Engine::Object* o = &root;
    size_t start = 0;
    while (o && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Engine::Object* next = nullptr;
        // The loop runs on after a match, so of several active children with the same name the
        // last is taken.
        for (auto& c : o->children())
            if (c->name() == name && c->activeSelf()) next = c.get();
        o = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return o;
}

/// Where a strategy has got to in one game; a new game starts again.
struct Progress {
    Engine::Handle<MiniGame> game;
    int step = 0;
};

// One record serves the strategies that count steps, so asking for a different game drops the
// count of the one before. The reference lets the caller advance the count in place.
int& StepOf(MiniGame& game) {
    static Progress progress;
    if (progress.game.get() != &game) progress = {Engine::Handle<MiniGame>(&game), 0};
    return progress.step;
}

/// A free page on the multi-region engine: the bucket, a colour (or a pattern) for each part, a stroke of the
/// brush, undo and redo, then done.
bool PlayFreePage(MiniGame& game, const Pointer& pointer) {
    auto* manager = game.object().GetComponent<ColoringGameManager>();
    ColoringMultipleSprites* engine = manager ? manager->_coloringManger.get() : nullptr;
    if (!engine || !engine->Loaded()) return false;
    int& step = StepOf(game);
    Engine::Object& root = game.object();
    const int parts = engine->regionCount();
    // The count moves on before the tap and whatever its result, so a missing bucket is not tried
    // again.
    if (step == 0) return ++step, TapObject(Child(root, "Tools/Bucket"), pointer);
    // Steps from 1 on go in pairs, a swatch and then its part: steps 1 and 2 give part 0, steps 3
    // and 4 give part 1.
    const int fill = (step - 1) / 2;
    if (fill < parts) {
        if ((step - 1) % 2 == 0) {
            // Swatches are reused in a circle when there are more parts than swatches: with 4
            // colours, part 5 takes swatch 1.
            auto& swatches =
                (fill == kPatternPart ? Child(root, "Tools/Patterns") : Child(root, "Tools/Colours"))->children();
            ++step;
            return TapObject(swatches[std::size_t(fill) % swatches.size()].get(), pointer);
        }
        // Advancing before the search means that a part with no reachable spot is left uncoloured
        // instead of holding up the page.
        ++step;
        Engine::Object* part = Child(engine->object(), "Part_" + std::to_string(fill));
        auto spot = part ? SpotOn(*part) : std::nullopt;
        if (spot) pointer.Tap(*spot);
        return bool(spot);
    }
    // The brush waits until no part is still filling. The step is left as it was, so the next call
    // checks again.
    for (int i = 0; i < parts; ++i)
        if (engine->IsFilling(i)) return false;
    // Counts the steps after the fills: with 3 parts they end at step 6, so step 7 gives 0 (the
    // brush) and step 11 gives 4 (done). Later steps press done again.
    const int after = step - 1 - 2 * parts;
    ++step;
    switch (after) {
        case 0: return TapObject(Child(root, "Tools/Brush"), pointer);
        case 1: {
            Engine::Object* part = Child(engine->object(), "Part_0");
            auto spot = part ? SpotOn(*part) : std::nullopt;
            if (!spot) return false;
            pointer.Drag(*spot, *spot + glm::vec2(12, 8), 6);
            return true;
        }
        case 2: return TapObject(Child(root, "Tools/Undo"), pointer);
        case 3: return TapObject(Child(root, "Tools/Redo"), pointer);
        default: return TapObject(Child(root, "Tools/Done"), pointer);
    }
}

/// Colour by number: for each colour in turn, its button, then each area that still shows its marker.
bool PlayByNumber(MiniGame& game, const Pointer& pointer) {
    auto* manager = game.object().GetComponent<ColorByNumberManager>();
    auto* engine = game.object().GetComponentInChildren<ColoringMultipleSprites>();
    if (!manager || !engine || !engine->Loaded()) return false;
    // Nothing is remembered between calls. If the first marker showing needs another colour, this
    // call presses that colour's button, and a later call finds the same marker with the colour
    // chosen and taps it. A marker that is hidden counts as finished.
    for (std::size_t c = 0; c < manager->_colorData.size(); ++c)
        for (const auto& marker : manager->_colorData[c].ColorAreas) {
            if (!marker || !marker->activeInHierarchy()) continue;
            if (manager->currentColor() != int(c)) return TapObject(manager->buttons()[c].get(), pointer);
            pointer.Tap(ScreenPoint(glm::vec2(marker->transform().position())));
            return true;
        }
    return false;
}

/// A free page on the single-texture engine: the bucket, a colour for each region in turn, then done.
bool PlaySingleTexture(MiniGame& game, const Pointer& pointer) {
    auto* engine = game.object().GetComponentInChildren<ColoringManager>();
    if (!engine || engine->masks().empty()) return false;
    int fills = 0;
    // Children with this name are counted as the fills under way; the count limits new fills and
    // holds back the done button.
    for (auto& c : engine->object().children()) fills += c->name() == "PaintBoard Copy" ? 1 : 0;
    int& step = StepOf(game);
    Engine::Object& root = game.object();
    const int regions = int(engine->masks().size());
    if (step == 0) return ++step, TapObject(Child(root, "Tools/Bucket"), pointer);
    const int fill = (step - 1) / 2;
    if (fill < regions) {
        if ((step - 1) % 2 == 0) {
            auto& swatches = Child(root, "Tools/Colours")->children();
            ++step;
            return TapObject(swatches[std::size_t(fill) % swatches.size()].get(), pointer);
        }
        // Leaves before the step advances, so the same region is tried again once a fill has
        // ended.
        if (fills >= kMaxFillsAtOnce) return false;
        ++step;
        // The region's pixel nearest the middle of its bounds, as a point on screen.
        const auto& mask = engine->masks()[std::size_t(fill)];
        const glm::vec2 middle = glm::vec2(mask.BottomLeft + mask.TopRight) * 0.5f;
        const int width = engine->picture().width(), height = engine->picture().height();
        // The middle of the bounds can lie outside a curved or hollow region, so the nearest of
        // its own pixels is taken. Indices run row by row: in a picture 100 wide, index 250 is
        // column 50, row 2.
        int best = mask.WhitePixelsList.front();
        float bestDistance = 1e30f;
        for (int index : mask.WhitePixelsList) {
            const glm::vec2 p(float(index % width), float(index / width));
            const float d = glm::length(p - middle);
            if (d < bestDistance) best = index, bestDistance = d;
        }
        auto* renderer = engine->object().GetComponent<Engine::SpriteRenderer>();
        const auto [lo, hi] = renderer->bounds();
        // Pixels per world unit, measured on the width and used for both axes: 1000 pixels over 10
        // units give 100.
        const float k = float(width) / (hi.x - lo.x);
        // The pixel's offset from the picture's centre becomes an offset from the object's
        // position, with rows counted upwards. At 100 pixels a unit in a 1000 by 800 picture,
        // pixel (700, 300) lies at (2, -1) from it.
        const glm::vec2 at =
            glm::vec2(engine->object().transform().position()) +
            glm::vec2(float(best % width) - float(width / 2), float(best / width) - float(height / 2)) / k;
        pointer.Tap(ScreenPoint(at));
        return true;
    }
    if (fills > 0) return false;
    ++step;
    return TapObject(Child(root, "Tools/Done"), pointer);
}

}  // namespace

std::optional<glm::vec2> SpotOn(Engine::Object& target) {
    auto* collider = target.GetComponent<Engine::Collider2D>();
    if (!collider) return std::nullopt;
    auto [lo, hi] = collider->bounds();
    std::optional<glm::vec2> best;
    float bestDistance = 0;
    const glm::vec2 middle = (lo + hi) * 0.5f;
    // Starting at 1 leaves out the edges of the bounds, so 14 by 14 points are tried.
    for (int i = 1; i < kGrid; ++i)
        for (int j = 1; j < kGrid; ++j) {
            glm::vec2 world = lo + (hi - lo) * glm::vec2(float(i) / kGrid, float(j) / kGrid);
            glm::vec2 screen = ScreenPoint(world);
            // The bounds are a box and may take in points that the shape leaves free or another
            // object covers; a point counts only if the pick gives the target itself.
            if (Engine::Input::Get().Pick(screen) != &target) continue;
            // Prefer a spot whose neighbours are the part's too: away from its outline.
            const glm::vec2 step = (hi - lo) / float(kGrid);
            bool inside = true;
            for (glm::vec2 d :
                 {glm::vec2(step.x, 0), glm::vec2(-step.x, 0), glm::vec2(0, step.y), glm::vec2(0, -step.y)})
                inside = inside && Engine::Input::Get().Pick(ScreenPoint(world + d * 0.5f)) == &target;
            // The bonus of 1000 puts inner spots first: one 3 units from the middle scores -997
            // and beats an outline spot at the very middle, which scores 0. Among equals in kind
            // the nearer wins. This holds while the bounds are far smaller than 1000 units.
            float distance = glm::length(world - middle) - (inside ? 1000.0f : 0.0f);
            if (!best || distance < bestDistance) best = screen, bestDistance = distance;
        }
    return best;
}

// Each key is the full dotted name of the manager that the function beside it looks for on the
// game.
void RegisterColouringStrategies() {
    PlayStrategies::Register("VexoBase.Core.GameTemplates.Coloring.ColoringGameManager", PlayFreePage);
    PlayStrategies::Register("VexoBase.GameTemplates.ColorByNumber.ColorByNumberManager", PlayByNumber);
    PlayStrategies::Register("VexoBase.Core.GameTemplates.Coloring.ColoringManager", PlaySingleTexture);
}

}  // namespace Driver
