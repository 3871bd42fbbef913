#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Renderer2D.h"

namespace Engine {

/// Draws the scenes through the main camera: every enabled renderer in the shared order, back to front.
class ScenePainter {
public:
    /// The main camera's background, for clearing the target first.
    static glm::vec4 BackgroundColor();
    /// Draws into whatever framebuffer is bound, of `target` pixels, over what is there.
    void Paint(glm::ivec2 target);

    /// The first half of Paint: sorts the renderers and collects their submissions, sending nothing to GL.
    /// Gives whether the frame would look different from the one last collected (the background included).
    bool Prepare(glm::ivec2 target);
    /// The second half: draws what Prepare collected into the bound framebuffer.
    void Submit();
    const RenderStats& stats() const { return renderer_.stats(); }

private:
    Renderer2D renderer_;
    std::vector<Renderer*> order_;
    std::vector<std::pair<SortKey, Renderer*>> keyed_;
    std::uint64_t lastFingerprint_ = 0;
};

}  // namespace Engine
