#include "App/Application.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Shape.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/SoftShadow.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UIImage.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace App {

void RegisterComponents() {
    using namespace Engine;
    RegisterEnum<SpriteDrawMode>({{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}});
    RegisterEnum<SpriteMaskInteraction>({{"None", 0}, {"VisibleInsideMask", 1}, {"VisibleOutsideMask", 2}});
    RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    RegisterEnum<ScaleMode>({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    RegisterEnum<ImageType>({{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
    RegisterEnum<FillMethod>({{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
    RegisterEnum<TextAnchor>({{"UpperLeft", 0},
                              {"UpperCenter", 1},
                              {"UpperRight", 2},
                              {"MiddleLeft", 3},
                              {"MiddleCenter", 4},
                              {"MiddleRight", 5},
                              {"LowerLeft", 6},
                              {"LowerCenter", 7},
                              {"LowerRight", 8}});
    RegisterEnum<SliderDirection>({{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    RegisterEnum<MovementType>({{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    RegisterEnum<GridAxis>({{"Horizontal", 0}, {"Vertical", 1}});
    RegisterEnum<GridConstraint>({{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    RegisterEnum<FitMode>({{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    RegisterType<Camera>("Camera");
    RegisterType<SpriteRenderer>("SpriteRenderer");
    RegisterType<SpriteMask>("SpriteMask");
    RegisterType<SortingGroup>("SortingGroup");
    RegisterType<BoxCollider2D>("BoxCollider2D");
    RegisterType<CircleCollider2D>("CircleCollider2D");
    RegisterType<Button>("Button");
    RegisterType<Canvas>("Canvas");
    RegisterType<CanvasScaler>("CanvasScaler");
    RegisterType<RectTransform>("RectTransform");
    RegisterType<UIImage>("Image");
    RegisterType<Shape>("Shape");
    RegisterType<Text>("Text");
    RegisterType<SoftShadow>("SoftShadow");
    RegisterType<SafeArea>("SafeArea");
    RegisterType<EventSystem>("EventSystem");
    RegisterType<Toggle>("Toggle");
    RegisterType<ToggleGroup>("ToggleGroup");
    RegisterType<Slider>("Slider");
    RegisterType<ScrollRect>("ScrollRect");
    RegisterType<EventTrigger>("EventTrigger");
    RegisterType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterType<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterType<GridLayoutGroup>("GridLayoutGroup");
    RegisterType<ContentSizeFitter>("ContentSizeFitter");
    RegisterType<LayoutElement>("LayoutElement");
}

}  // namespace App
