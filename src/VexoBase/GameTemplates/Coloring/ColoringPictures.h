#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Graphics/Image.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace VexoBase::Core::GameTemplates::Coloring {

/// The pixels of a sprite's rectangle, straight alpha, top row first.
Engine::Image ReadSprite(const Engine::Sprite& sprite);

/// A sprite showing the whole of `texture`, centred.
std::shared_ptr<Engine::Sprite> WholeSprite(std::shared_ptr<Engine::Texture> texture, float pixelsPerUnit);

/// The picture pixel (row 0 at the bottom) of a world point on a renderer's sprite: k = the picture's width
/// over the renderer's world width, used for both axes, rounded to nearest with halves to even, from the
/// picture's centre at the renderer's object position.
glm::ivec2 WorldToPicture(glm::vec2 world, const Engine::SpriteRenderer& renderer);

/// A picture as colours indexed x + y * width, row 0 at the bottom, and back.
std::vector<glm::u8vec4> BottomUp(const Engine::Image& picture);
Engine::Image TopDown(const std::vector<glm::u8vec4>& pixels, int width, int height);

/// Where coloured pictures are kept: the data folder's "SaveFiles", a folder for each picture, a file for
/// each id. The data folder is the app's (set at start-up), else the default one.
class SaveFiles {
public:
    static void SetDataFolder(std::filesystem::path folder);
    static std::filesystem::path DataFolder();
    /// The file of a picture and id, or nothing (logged) when either name would lead out of its folder.
    static std::optional<std::filesystem::path> PathFor(const std::string& pictureName, const std::string& uniqueId);
};

}  // namespace VexoBase::Core::GameTemplates::Coloring
