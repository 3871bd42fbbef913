#include "KidsAppPlugin/Modules/ParentalGate/ParentalGateHandler.h"

#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/Log.h"
#include "KidsAppPlugin/PluginManager.h"

namespace KidsAppPlugin::Modules::ParentalGate::Scripts {

void ParentalGateHandler::Start() {
    if (auto* facade = PluginManager::Instance()) facade->BindHandlers();
    if (parentalGate)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->InitPanel(*parentalGate);
}

void ParentalGateHandler::ShowParentalGate(std::function<void()> onAccessGranted) {
    _onAccessGranted = std::move(onAccessGranted);
    ::Log::Print("Parental gate asked for");
    if (parentalGate)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *parentalGate);
}

void ParentalGateHandler::HideParentalGate() {
    if (auto* facade = PluginManager::Instance()) facade->PlaySound(Modules::AudioHandler::CommonSound::ButtonClick);
    if (parentalGate)
        if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *parentalGate);
}

}  // namespace KidsAppPlugin::Modules::ParentalGate::Scripts
