#include "App/Application.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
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
}

}  // namespace App
