#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Renderer.h"

namespace Engine {

class VideoDecoder;
class SpriteRenderer;
class Sprite;
class Texture;

/// Where the frames go: over the whole view behind its sorting order, into a sprite renderer, or only into
/// `texture()` for others to show.
enum class VideoRenderMode { CameraFarPlane = 0, SpriteRenderer = 1, APIOnly = 2 };

/// Plays an Ogg Theora file by path on the game clock. At the end of the file it raises `loopPointReached`
/// once and then starts again when `isLooping`, else stops on its last frame. A file that cannot be opened is
/// logged as an error and reported as ended on the next frame, so that whatever waits for the end goes on.
class VideoPlayer : public Renderer {
public:
    std::string url;  // the file's path
    bool playOnAwake = true;
    bool isLooping = false;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    Handle<SpriteRenderer> targetSpriteRenderer;  // the one on its own object when empty
    Event<VideoPlayer*> loopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Starts from the beginning, or goes on after Pause.
    void Play();
    void Pause();
    /// Stops and goes back to the beginning.
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Seconds into the file.
    double time() const { return time_; }
    /// The current frame once one is decoded and a graphics device exists; else null.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    std::pair<glm::vec2, glm::vec2> bounds() const override;
    void Draw(Renderer2D& out) override;

    static void Describe(Type<VideoPlayer>& type);

private:
    bool Open();
    void ShowFrame();
    void ReachEnd();

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Sprite> sprite_;
    double time_ = 0;
    bool playing_ = false;
    bool failed_ = false;  // the file could not be opened: the end is due
};

}  // namespace Engine
