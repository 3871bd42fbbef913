#pragma once

#include <memory>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Type.h"
#include "Engine/Scene/Value.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

/// A scrolling list of the maker's other apps, from the cached catalogue: hidden until the catalogue is ready (it
/// waits as long as that takes), then one tile each, whose border takes `_iconBorder`. A tap plays the click and
/// opens the app's link; with `_showParentalGate` it goes through the parental gate first.
class MoreAppsScrollHandler : public QRV::GameUtils::SingletonBehaviour<MoreAppsScrollHandler> {
public:
    Engine::Handle<Engine::Object> _moreAppPanel;
    std::shared_ptr<Engine::Template> _moreAppPrefab;  // a border shape with the icon and button on its first child
    Engine::Handle<Engine::Object> _contentTransform;
    Engine::Color _iconBorder{1, 1, 1, 1};
    bool _showParentalGate = true;

    void Start() override;

    static void Describe(Engine::Type<MoreAppsScrollHandler>& type);

private:
    Engine::Routine BuildWhenReady();
};
