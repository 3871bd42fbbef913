/*
 * Hands the loader its default labels when the component starts.
 */
#include "KidsAppPlugin/AssetAddressInitHandler.h"

#include "QRV/AssetAddressHelper/AssetAddressHelper.h"

void AssetAddressInitHandler::Start() {
    using QRV::AssetAddressHelper::AssetAddressHelper;
    AssetAddressHelper::Init(AssetAddressHelper::DefaultLabels());
}
