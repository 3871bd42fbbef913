#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class RectTransform;

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

/// Sizes its rectangle, during the layout pass, to what its layout group or label prefers, on the axes asked.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& self);

    static void Describe(Type<ContentSizeFitter>& type);
};

}  // namespace Engine
