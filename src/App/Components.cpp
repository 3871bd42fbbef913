#include "App/Application.h"
#include "Ductra/Geometry.h"
#include "Ductra/GeometryContainer.h"
#include "Ductra/TraceBrushMover.h"
#include "Ductra/TraceCanvasScaler.h"
#include "Ductra/TraceFiller.h"
#include "Ductra/TraceInput.h"
#include "Ductra/TracePainter.h"
#include "Ductra/TracingGameManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/VideoPlayer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"

namespace App {

void RegisterComponents() {
    using namespace Engine;
    RegisterEnum<SpriteDrawMode>({{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}});
    RegisterEnum<SpriteMaskInteraction>({{"None", 0}, {"VisibleInsideMask", 1}, {"VisibleOutsideMask", 2}});
    RegisterEnum<CurveInterpolation>({{"Linear", 0}, {"Constant", 1}, {"Smooth", 2}});
    RegisterEnum<ParticleShape>({{"Circle", 0}, {"Cone", 1}, {"Box", 2}});
    RegisterEnum<ParticleSpace>({{"Local", 0}, {"World", 1}});
    RegisterEnum<VideoRenderMode>({{"CameraFarPlane", 0}, {"SpriteRenderer", 1}, {"APIOnly", 2}});
    RegisterType<Camera>("Camera");
    RegisterType<SpriteRenderer>("SpriteRenderer");
    RegisterType<SpriteMask>("SpriteMask");
    RegisterType<SortingGroup>("SortingGroup");
    RegisterType<BoxCollider2D>("BoxCollider2D");
    RegisterType<CircleCollider2D>("CircleCollider2D");
    RegisterType<Button>("Button");
    RegisterType<Animator>("Animator");
    RegisterType<ParticleSystem>("ParticleSystem");
    RegisterType<LineRenderer>("LineRenderer");
    RegisterType<VideoPlayer>("VideoPlayer");
    RegisterEnum<Ductra::TraceInput::Move>({{"Forward", 0}, {"Backward", 1}});
    RegisterEnum<Ductra::TracePainter::Quality>({{"High", 1}, {"Medium", 2}, {"Low", 4}});
    RegisterType<Ductra::Geometry>("Ductra.Geometry");
    RegisterType<Ductra::Line>("Ductra.Line");
    RegisterType<Ductra::Curve>("Ductra.Curve");
    RegisterType<Ductra::Dot>("Ductra.Dot");
    RegisterType<Ductra::GeometryContainer>("Ductra.GeometryContainer");
    RegisterType<Ductra::TraceInput>("Ductra.TraceInput");
    RegisterType<Ductra::TracePainter>("Ductra.TracePainter");
    RegisterType<Ductra::TraceBrushMover>("Ductra.TraceBrushMover");
    RegisterType<Ductra::TraceFiller>("Ductra.TraceFiller");
    RegisterType<Ductra::TraceCanvasScaler>("Ductra.TraceCanvasScaler");
    RegisterType<VexoBase::Core::GameTemplates::Tracing::TracingGameManager>(
        "VexoBase.Core.GameTemplates.Tracing.TracingGameManager");
}

}  // namespace App
