#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include "Engine/Graphics/Image.h"

namespace Engine {

/// Plays the video stream of an Ogg Theora file frame by frame on the CPU; other streams are skipped.
/// Asking for an earlier time than the last one reopens the file.
class VideoDecoder {
public:
    /// Reads the headers; throws GraphicsError naming the file when it has no Theora stream.
    explicit VideoDecoder(std::string path);
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    const std::string& path() const { return path_; }
    double frameRate() const;  // frames a second
    glm::ivec2 size() const;   // pixels of the shown picture

    /// Decodes up to the frame shown at `seconds` from the start; answers whether frame() changed.
    bool DecodeFrameAt(double seconds);
    /// The last decoded frame, opaque RGBA, top row first; black before the first.
    const Image& frame() const { return frame_; }
    /// The stream has ended and the last frame's time is over.
    bool Finished() const { return finished_; }
    /// Index of the frame in frame(), -1 before the first.
    long long frameIndex() const { return frameIndex_; }

private:
    struct Stream;
    void Open();
    void ConvertFrame();

    std::string path_;
    std::unique_ptr<Stream> stream_;
    Image frame_;
    long long frameIndex_ = -1;
    bool finished_ = false;
};

}  // namespace Engine
