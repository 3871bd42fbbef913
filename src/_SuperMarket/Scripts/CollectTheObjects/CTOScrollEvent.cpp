/*
 * The click handler writes a fixed log line and leaves itemTapped unchanged.
 */
#include "_SuperMarket/Scripts/CollectTheObjects/CTOScrollEvent.h"

#include "Engine/Core/Log.h"

namespace SuperMarket::CollectTheObjects {

void ItemTapScript::OnPointerClick(Engine::PointerEventData&) { Engine::Log::Info("mouse click"); }

}  // namespace SuperMarket::CollectTheObjects
