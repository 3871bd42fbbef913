/*
 * Fills the five static sprite pools of the store with one theme, a pool at a time. OnGameSelect
 * resets the store and starts LoadStep at index 0; each answer from the catalogue stores its pool
 * and calls LoadStep again with the next index. Loads share two values in the store: a generation
 * number that tells the newest load from older ones, and a loading flag that others wait on.
 */
#include "_SuperMarket/Scripts/SpriteDataHandler.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>

#include "Engine/Core/Log.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {
namespace {

/// Text order that ignores case first, as readers expect; equal names keep their atlas order.
bool NameBefore(const std::shared_ptr<Engine::Sprite>& a, const std::shared_ptr<Engine::Sprite>& b) {
    std::string x = a->name(), y = b->name();
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    // The raw text only breaks ties: "Apple" and "apple" are equal in lower case, so the
    // comparison falls to 'A' (65) before 'a' (97) and "Apple" comes first.
    std::string lx = lower(x), ly = lower(y);
    return lx != ly ? lx < ly : x < y;
}

void SortByName(SpriteList& list) { std::stable_sort(list.begin(), list.end(), NameBefore); }

// One request to the catalogue: the four flags go to GetItemsSpriteList in this order, and the
// answer lands in the pool that `into` points to. All flags false asks for the main pictures.
struct Step {
    bool shadow, inner, outer, down;
    SpriteList* into;
};

// Indexes 0 to 4 each request one pool; index 5 finds no step left and finishes the load.
void LoadStep(const std::string& theme, int generation, size_t index) {
    // The table is static, so the callback can still index it after this call has returned.
    static const Step steps[] = {{false, false, false, false, &GameDataManager::allItemSprites},
                                 {true, false, false, false, &GameDataManager::shadowAllItemSprites},
                                 {false, false, true, false, &GameDataManager::allOuterItemSprites},
                                 {false, false, false, true, &GameDataManager::allDownItemSprites},
                                 {false, true, false, false, &GameDataManager::allInnerItemSprites}};
    if (generation != GameDataManager::loadGeneration) return;
    if (index == std::size(steps)) {
        SortByName(GameDataManager::allItemSprites);
        SortByName(GameDataManager::shadowAllItemSprites);
        SortByName(GameDataManager::allInnerItemSprites);
        SortByName(GameDataManager::allOuterItemSprites);
        Engine::Log::Info("inner {} outer {} down {} main {}", GameDataManager::allInnerItemSprites.size(),
                          GameDataManager::allOuterItemSprites.size(), GameDataManager::allDownItemSprites.size(),
                          GameDataManager::allItemSprites.size());
        // The flag drops after the sorts, so whoever waits on it finds the pools in their final
        // order.
        GameDataManager::loading = false;
        return;
    }
    CTODataStorage* storage = CTODataStorage::Instance();
    // Without a catalogue the flag must still drop, or SpriteSetter::SequenceMayStart would hold
    // its sequence back for good.
    if (!storage) {
        Engine::Log::Error("No theme catalogue is loaded; the theme {} stays empty", theme);
        GameDataManager::loading = false;
        return;
    }
    const Step& step = steps[index];
    storage->GetItemsSpriteList(theme, step.shadow, step.inner, step.outer, step.down,
                                [theme, generation, index](std::optional<SpriteList> sprites) {
                                    // An outdated answer leaves the flag alone too, since it now
                                    // belongs to the newer load.
                                    if (generation != GameDataManager::loadGeneration) return;
                                    // A failed step ends the chain; pools stored by earlier steps
                                    // stay in place.
                                    if (!sprites) {
                                        Engine::Log::Error("The load of the theme {} stopped", theme);
                                        GameDataManager::loading = false;
                                        return;
                                    }
                                    *steps[index].into = std::move(*sprites);
                                    LoadStep(theme, generation, index + 1);
                                });
}

}  // namespace

void SpriteDataHandler::OnGameSelect() {
    Engine::Log::Info("{}", gameName);
    Engine::Log::Info("str = {}", gameName);
    GameDataManager::Clear();
    Engine::Log::Info("Theme load");
    Engine::Log::Info("str{}", gameName);
    GameDataManager::theme = gameName;
    // Raised before the first step, which compares against it. If load 4 is waiting when load 5
    // starts, the answer to 4 finds 5 here and returns.
    int generation = ++GameDataManager::loadGeneration;
    GameDataManager::loading = true;
    LoadStep(gameName, generation, 0);
}

}  // namespace SuperMarket
