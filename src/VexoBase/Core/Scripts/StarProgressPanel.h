#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::Scripts {

/// A row of progress stars: pairs of an empty and a filled star named "Star 1", "Star 2"... under `starsParent`,
/// one of each pair shown. Reaching `TargetStars` raises `onTargetReached`, again on every later increase.
class StarProgressPanel : public Engine::Component {
public:
    int TargetStars = 0;
    Engine::Event<> onTargetReached;
    std::shared_ptr<Engine::Template> initialStarPrefab, completedStarPrefab;
    Engine::Handle<Engine::Object> starsParent;

    /// The creation step: builds the row with no progress.
    void Awake() override;

    void IncreaseProgress();
    void DecreaseProgress();
    /// Rebuilds the row for `TargetStars` with no progress.
    void ResetProgress();
    int CurrentProgress() const { return _currentProgress; }
    /// Does not refresh the view.
    void SetCurrentProgress(int value) { _currentProgress = value; }

    static void Describe(Engine::Type<StarProgressPanel>& type);

private:
    void Rebuild();
    void Refresh();

    std::vector<Engine::Handle<Engine::Object>> _initialStars, _completedStars;
    bool _built = false;
    int _currentProgress = 0;
};

}  // namespace VexoBase::Core::Scripts
