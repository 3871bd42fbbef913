/*
 * Picks random pictures for a matching board, loads them by address and puts them on the boxes
 * with a pair id. InitializeColumnContents leads: it awaits the LoadImages of the concrete type,
 * reads the results through Left and Right, and sets the flag the board's fade-in waits for. One
 * concrete type feeds both columns from a single list, the other reads two lists at the same
 * index. The board's box lists and pair count must be filled before this routine runs.
 */
#include "VexoBase/GameTemplates/Matching/MatchingGameTypeLoader.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "VexoBase/GameTemplates/Matching/MatchingMiniGame.h"

namespace VexoBase::GameTemplates::Matching::Scripts {

void MatchingGameTypeLoader::Start() {
    auto* board = object().GetComponent<MatchingMiniGame>();
    if (!board) return;
    // Rows are counted by the left column, and the size check covers a shorter right one.
    for (std::size_t i = 0; i < board->LeftColumnBoxes.size(); ++i)
        for (auto* column : {&board->LeftColumnBoxes, &board->RightColumnBoxes})
            if (i < column->size() && (*column)[i] && (*column)[i]->boxSpriteRenderer)
                (*column)[i]->boxSpriteRenderer->sprite = _boxBGSprite;
}

// Draws until enough different indices are found, dropping repeats: for a count of 3, draws of 4,
// 1, 4, 0 give 4, 1, 0. `count` must not exceed `size`, or the loop would never end.
std::vector<int> MatchingGameTypeLoader::DistinctPicks(int count, int size) {
    std::vector<int> picks;
    while (int(picks.size()) < count) {
        const int k = Engine::Random::Shared().Range(0, size);
        if (std::find(picks.begin(), picks.end(), k) == picks.end()) picks.push_back(k);
    }
    return picks;
}

// `into` and `failed` are references used after a suspension, so the caller must keep both alive
// until the routine ends; the callers here await it directly.
Engine::Routine MatchingGameTypeLoader::LoadSprite(const std::string& address, std::shared_ptr<Engine::Sprite>& into,
                                                   bool& failed) {
    into = nullptr;
    // Failure is assumed from the start, so the early return for an unknown address needs no
    // handling of its own.
    failed = true;
    Engine::Catalogue* catalogue = Engine::Catalogue::Current();
    const Engine::Location* location = catalogue ? catalogue->Find("Sprite", address) : nullptr;
    if (!location) co_return;
    // The callback shares ownership of the answer and the flag, so both remain valid even if this
    // routine is gone when the load finishes.
    auto answer = std::make_shared<std::shared_ptr<Engine::Asset>>();
    auto done = std::make_shared<bool>(false);
    catalogue->LoadAsync(*location, [answer, done](std::shared_ptr<Engine::Asset> asset) {
        *answer = std::move(asset);
        *done = true;
    });
    Engine::Until loaded([done] { return *done; });
    co_await loaded;
    // An asset of another type casts to null and counts as a failure, just like a null answer.
    into = std::dynamic_pointer_cast<Engine::Sprite>(*answer);
    failed = !into;
}

Engine::Routine MatchingGameTypeLoader::InitializeColumnContents() {
    auto* board = object().GetComponent<MatchingMiniGame>();
    if (!board) co_return;
    co_await LoadImages(board->TotalNumberOfPairs);
    const auto& left = Left();
    const auto& right = Right();
    // Returning here leaves AllDataLoaded false, so the board never fades in.
    if (int(left.size()) < board->TotalNumberOfPairs) co_return;  // the loading stopped
    for (std::size_t i = 0; i < left.size(); ++i) {
        for (auto [column, pictures] :
             {std::pair{&board->LeftColumnBoxes, &left}, std::pair{&board->RightColumnBoxes, &right}}) {
            if (i >= column->size() || !(*column)[i]) continue;
            MatchingGameBox& box = *(*column)[i];
            if (box.spriteRenderer && i < pictures->size()) box.spriteRenderer->sprite = (*pictures)[i];
            // The id is the row number and is the same in both columns: the boxes of row 2 both
            // get "2", which MatchingGameBox compares on release.
            box.id = std::to_string(i);
        }
    }
    // This comes last because the board may start to show itself as soon as the flag is set.
    board->AllDataLoaded = true;
}

void MatchingGameTypeLoader::Describe(Engine::Type<MatchingGameTypeLoader>& type) {
    type.Field("_boxBGSprite", &MatchingGameTypeLoader::_boxBGSprite);
}

Engine::Routine MatchingGameTypeSame::LoadImages(int count) {
    if (int(spritePaths.size()) < count) {
        Engine::Log::Error("Count is greater than the number of sprites");
        co_return;
    }
    // The list gets its full size up front, since LoadSprite holds a reference to one element
    // while suspended and growing the vector could invalidate it.
    _randomImagesForSame.assign(std::size_t(count), nullptr);
    std::size_t i = 0;
    for (int k : DistinctPicks(count, int(spritePaths.size()))) {
        bool failed = false;
        co_await LoadSprite(spritePaths[std::size_t(k)], _randomImagesForSame[i++], failed);
        if (failed) {
            Engine::Log::Error("Failed to load sprite");
            _randomImagesForSame.clear();  // the boxes stay empty and the board hidden
            co_return;
        }
    }
}

void MatchingGameTypeSame::Describe(Engine::Type<MatchingGameTypeSame>& type) {
    type.Base<MatchingGameTypeLoader>().Field("spritePaths", &MatchingGameTypeSame::spritePaths);
}

Engine::Routine MatchingGameType1To1::LoadImages(int count) {
    if (int(spritePaths1.size()) < count || int(spritePaths2.size()) < count) {
        Engine::Log::Error("Count is greater than the number of sprites");
        co_return;
    }
    // Both lists are filled at the same slot from the same pick, which keeps the two pictures of a
    // pair in one row.
    _randomImagesForDifferent1.assign(std::size_t(count), nullptr);
    _randomImagesForDifferent2.assign(std::size_t(count), nullptr);
    int i = 0;
    for (int k : DistinctPicks(count, int(spritePaths1.size()))) {
        Engine::Log::Info("{} {}", spritePaths1[std::size_t(k)], spritePaths2[std::size_t(k)]);
        bool failed1 = false, failed2 = false;
        co_await LoadSprite(spritePaths1[std::size_t(k)], _randomImagesForDifferent1[std::size_t(i)], failed1);
        co_await LoadSprite(spritePaths2[std::size_t(k)], _randomImagesForDifferent2[std::size_t(i)], failed2);
        // A failure is logged and loading goes on. The slot stays null but the list keeps its
        // length, so the board is still marked loaded.
        if (failed1) Engine::Log::Error("Failed to load sprite 1");
        if (failed2) Engine::Log::Error("Failed to load sprite 2");
        ++i;
    }
}

void MatchingGameType1To1::Describe(Engine::Type<MatchingGameType1To1>& type) {
    type.Base<MatchingGameTypeLoader>()
        .Field("spritePaths1", &MatchingGameType1To1::spritePaths1)
        .Field("spritePaths2", &MatchingGameType1To1::spritePaths2);
}

}  // namespace VexoBase::GameTemplates::Matching::Scripts
