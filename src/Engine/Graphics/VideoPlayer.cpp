/*
 * Plays a video on the runtime's clock and shows it through a SpriteRenderer or as a quad fitted
 * to the camera's view. Update advances time_ and asks the decoder for that moment; when the
 * picture has changed, ShowFrame uploads it to texture_, which sprite_ or Draw then shows. Pause
 * and Stop leave the decoder and texture in place, so Play can reuse them.
 */
#include "Engine/Graphics/VideoPlayer.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/VideoDecoder.h"
#include "Engine/Scene/Object.h"

namespace Engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

bool VideoPlayer::Open() {
    // The same url keeps its decoder, and with it the position reached, so resuming after a pause
    // needs no reopening.
    if (decoder_ && decoder_->path() == url) return true;
    decoder_.reset();
    try {
        decoder_ = std::make_unique<VideoDecoder>(url);
        return true;
    } catch (const std::exception& e) {
        Log::Error("the video of {} cannot play: {}", object().Path(), e.what());
        return false;
    }
}

void VideoPlayer::Play() {
    if (playing_) return;
    playing_ = true;
    failed_ = !Open();
    if (failed_) return;
    // After a natural end time_ lies past the last frame, so playing again starts over; after
    // Pause it goes on from where it was.
    if (decoder_->Finished()) time_ = 0;
    if (decoder_->DecodeFrameAt(time_)) ShowFrame();
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    failed_ = false;
    time_ = 0;
}

// Disabling rewinds to 0 rather than pausing.
void VideoPlayer::OnDisable() {
    Renderer::OnDisable();
    Stop();
}

void VideoPlayer::ReachEnd() {
    if (isLooping && !failed_) {
        time_ = 0;
        if (decoder_->DecodeFrameAt(0)) ShowFrame();
    } else {
        playing_ = false;
    }
    // Raised on each loop as well as at the final end. playing_ is settled by then, so a handler
    // may call Play to start again.
    loopPointReached(this);
}

void VideoPlayer::Update() {
    if (!playing_) return;
    if (failed_) {
        failed_ = false;
        ReachEnd();
        return;
    }
    // A slow frame skips pictures: at 25 a second, going from 1.0 s to 1.1 s moves from frame 25
    // to 27 and uploads only the latter.
    time_ += Runtime::Current().deltaTime();
    if (decoder_->DecodeFrameAt(time_)) ShowFrame();
    if (decoder_->Finished()) ReachEnd();
}

void VideoPlayer::ShowFrame() {
    // Without a device nothing is uploaded, yet time and the end of the video still advance in
    // Update.
    if (!GraphicsDevice::Current()) return;
    const Image& frame = decoder_->frame();
    if (!texture_ || texture_->size() != glm::ivec2(frame.width(), frame.height())) {
        // Drawn at about its own size and replaced many times a second: no mip chain to rebuild for each frame,
        // and the upload buffer is kept from one frame to the next.
        texture_ = Texture::Create(frame, {.filter = TextureFilter::Linear});
        // The sprite holds the old texture and size, so it is made anew below.
        sprite_.reset();
    } else {
        // Update expects premultiplied colour; decoded frames are opaque, so they already qualify.
        texture_->Update({0, 0, frame.width(), frame.height()}, frame);
    }
    if (renderMode != VideoRenderMode::SpriteRenderer) return;
    SpriteRenderer* target =
        targetSpriteRenderer ? targetSpriteRenderer.get() : object().GetComponent<SpriteRenderer>();
    if (!target) return;
    if (!sprite_) {
        sprite_ = std::make_shared<Sprite>();
        sprite_->texture = texture_;
        sprite_->rect = {0, 0, frame.width(), frame.height()};
    }
    // Assigned for each new picture, so a sprite set on the target meanwhile is replaced.
    target->sprite = sprite_;
}

namespace {
// The largest rectangle of the frame's shape that fits the view, centred on the camera.
std::pair<glm::vec2, glm::vec2> FitView(glm::ivec2 frame) {
    Camera* camera = Camera::main();
    // The low corner above the high one marks an empty box, which Draw tests for.
    if (!camera || frame.x <= 0 || frame.y <= 0) return {glm::vec2(1), glm::vec2(-1)};
    glm::vec2 half = camera->VisibleHalfExtent(Screen::size());
    float aspect = float(frame.x) / float(frame.y);
    // A view of half extent (8, 4.5) is wider than a 640 x 480 frame (1.78 against 1.33), so the
    // height is filled and the result is (6, 4.5).
    glm::vec2 fit = half.x / half.y > aspect ? glm::vec2(half.y * aspect, half.y) : glm::vec2(half.x, half.x / aspect);
    glm::vec2 centre(camera->transform().position());
    return {centre - fit, centre + fit};
}
}  // namespace

std::pair<glm::vec2, glm::vec2> VideoPlayer::bounds() const {
    if (renderMode != VideoRenderMode::CameraFarPlane || !texture_) return {glm::vec2(1), glm::vec2(-1)};
    return FitView(texture_->size());
}

void VideoPlayer::Draw(Renderer2D& out) {
    if (renderMode != VideoRenderMode::CameraFarPlane || !texture_) return;
    auto [lo, hi] = FitView(texture_->size());
    if (lo.x > hi.x) return;
    DrawState state;
    state.texture = texture_.get();
    // Corners run counter-clockwise from the bottom left, matching texture coordinates that start
    // there.
    out.DrawQuad({lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}, {0, 0, 1, 1}, glm::vec4(1), state);
}

// Lists settings, the event and the controls; running state such as time_ and playing_ is left
// out.
void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Base<Renderer>()
        .Field("url", &VideoPlayer::url)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("renderMode", &VideoPlayer::renderMode)
        .Field("targetSpriteRenderer", &VideoPlayer::targetSpriteRenderer)
        .Event("loopPointReached", &VideoPlayer::loopPointReached)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
}

}  // namespace Engine
