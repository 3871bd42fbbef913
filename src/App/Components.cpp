#include "App/Application.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/VideoPlayer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/WheelJoint2D.h"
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
    RegisterType<PolygonCollider2D>("PolygonCollider2D");
    RegisterEnum<RigidbodyType2D>({{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
    RegisterType<Rigidbody2D>("Rigidbody2D");
    RegisterType<WheelJoint2D>("WheelJoint2D");
    RegisterType<AudioSource>("AudioSource");
    RegisterType<Button>("Button");
    RegisterType<Animator>("Animator");
    RegisterType<ParticleSystem>("ParticleSystem");
    RegisterType<LineRenderer>("LineRenderer");
    RegisterType<VideoPlayer>("VideoPlayer");
}

}  // namespace App
