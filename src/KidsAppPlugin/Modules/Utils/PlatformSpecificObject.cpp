/*
 * Switches its object on or off by one flag of the component.
 */
#include "KidsAppPlugin/Modules/Utils/PlatformSpecificObject.h"

#include "Engine/Scene/Object.h"

namespace KidsAppPlugin::Modules::Utils {

void PlatformSpecificObject::UpdateState() { object().SetActive(showOnAndroid); }

}  // namespace KidsAppPlugin::Modules::Utils
