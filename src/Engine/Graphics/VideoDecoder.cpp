/*
 * Reads an Ogg file in chunks, picks out its first Theora stream and turns the frame due at a
 * given time into RGBA. Data goes from the file through Stream's sync buffer into pages, from
 * pages into packets, and from packets into libtheora; ConvertFrame then writes frame_. Open must
 * have succeeded before anything else is used, since size(), frameRate() and decoding all read
 * stream_. Decoding only moves forward: an earlier time goes through Open again, which starts a
 * fresh Stream.
 */
#include "Engine/Graphics/VideoDecoder.h"

#include <fmt/format.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Engine/Graphics/GraphicsError.h"

namespace Engine {
namespace {

constexpr long kReadChunk = 64 * 1024;
// Theora's identification, comment and setup headers, which come before any frame data.
constexpr int kHeaderPackets = 3;
constexpr std::uint8_t kOpaque = 255;

// BT.601 studio range to full-range RGB, in 16.16 fixed point.
constexpr int kFixedOne = 1 << 16;
constexpr int kLumaScale = 76309;  // 1.164
constexpr int kCrToRed = 104597;   // 1.596
constexpr int kCrToGreen = 53279;  // 0.813
constexpr int kCbToGreen = 25675;  // 0.391
constexpr int kCbToBlue = 132201;  // 2.018
constexpr int kLumaOffset = 16;
constexpr int kChromaOffset = 128;

// Takes a 16.16 value back to a byte. With neutral chroma, luma 126 gives (126 - 16) * 76309 =
// 8393990, and dividing by 65536 yields 128. The + 0 promotes kOpaque to int, so that std::clamp
// sees a single type.
std::uint8_t Clamp(int fixed) { return static_cast<std::uint8_t>(std::clamp(fixed / kFixedOne, 0, kOpaque + 0)); }

}  // namespace

// Owns the file and all Ogg and Theora state, so that dropping it releases everything, also when
// Open throws halfway.
struct VideoDecoder::Stream {
    std::FILE* file = nullptr;
    ogg_sync_state sync{};
    ogg_stream_state video{};
    bool hasVideo = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool endOfFile = false;

    Stream() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Stream() {
        if (decoder) {
            th_decode_free(decoder);
        }
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        // Open itself clears a stream it rejects, so `video` needs clearing here only when
        // hasVideo is set.
        if (hasVideo) {
            ogg_stream_clear(&video);
        }
        ogg_sync_clear(&sync);
        if (file) {
            std::fclose(file);
        }
    }

    // Appends up to 64 KiB to the sync buffer. A short read still counts as data; only a read of 0
    // bytes sets endOfFile, after which the file is not read again.
    bool ReadMore() {
        if (endOfFile) {
            return false;
        }
        char* buffer = ogg_sync_buffer(&sync, kReadChunk);
        const std::size_t read = std::fread(buffer, 1, kReadChunk, file);
        ogg_sync_wrote(&sync, static_cast<long>(read));
        endOfFile = read == 0;
        return !endOfFile;
    }

    // The next page of the file, or false at its end.
    bool NextPage(ogg_page& page) {
        while (ogg_sync_pageout(&sync, &page) != 1) {
            if (!ReadMore()) {
                return false;
            }
        }
        return true;
    }

    // The next packet of the video stream, or false at the file's end.
    bool NextPacket(ogg_packet& packet) {
        // A packet can span several pages, so pages are fed in until one is complete.
        while (ogg_stream_packetout(&video, &packet) != 1) {
            ogg_page page;
            if (!NextPage(page)) {
                return false;
            }
            ogg_stream_pagein(&video, &page);  // pages of other streams are refused
        }
        return true;
    }
};

// Open comes first because size() reads the parsed headers. The loop sets only the alpha bytes, at
// 3, 7, 11 and so on.
VideoDecoder::VideoDecoder(std::string path) : path_(std::move(path)) {
    Open();
    frame_ = Image(size().x, size().y);
    for (std::size_t i = 3; i < frame_.pixels().size(); i += 4) {
        frame_.pixels()[i] = kOpaque;
    }
}

// Defaulted here, where Stream is a complete type that unique_ptr can delete.
VideoDecoder::~VideoDecoder() = default;

// Builds the new Stream in a local and moves it into stream_ only at the end, so a throw leaves
// the previous stream and frameIndex_ as they were.
void VideoDecoder::Open() {
    auto stream = std::make_unique<Stream>();
    stream->file = std::fopen(path_.c_str(), "rb");
    if (!stream->file) {
        throw GraphicsError(fmt::format("cannot open video {}: {}", path_, std::strerror(errno)));
    }
    // The beginning-of-stream pages come first; the Theora one carries the first header.
    int headers = 0;
    ogg_page page;
    bool morePages = false;
    while ((morePages = stream->NextPage(page)) && ogg_page_bos(&page)) {
        // Further beginning pages are still read and dropped, so that the loop stops at the first
        // ordinary page.
        if (stream->hasVideo) {
            continue;
        }
        ogg_stream_init(&stream->video, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream->video, &page);
        ogg_packet packet;
        if (ogg_stream_packetout(&stream->video, &packet) == 1 &&
            th_decode_headerin(&stream->info, &stream->comment, &stream->setup, &packet) > 0) {
            stream->hasVideo = true;
            headers = 1;
        } else {
            // Not Theora: its state is released so that the next candidate can initialise `video`
            // afresh.
            ogg_stream_clear(&stream->video);
        }
    }
    if (!stream->hasVideo) {
        throw GraphicsError(fmt::format("video {} has no Theora stream", path_));
    }
    // `page` is the first page after the beginning ones; it may hold the remaining headers.
    if (morePages) {
        ogg_stream_pagein(&stream->video, &page);
    }
    while (headers < kHeaderPackets) {
        ogg_packet packet;
        // Peeked first and taken off only once accepted. Stopping after the third header leaves
        // the first frame packet queued for DecodeFrameAt.
        const int got = ogg_stream_packetpeek(&stream->video, &packet);
        if (got != 1) {
            if (!stream->NextPage(page)) {
                throw GraphicsError(fmt::format("video {} ends inside its headers", path_));
            }
            ogg_stream_pagein(&stream->video, &page);
            continue;
        }
        if (th_decode_headerin(&stream->info, &stream->comment, &stream->setup, &packet) <= 0) {
            throw GraphicsError(fmt::format("video {} has broken Theora headers", path_));
        }
        ogg_stream_packetout(&stream->video, nullptr);
        ++headers;
    }
    stream->decoder = th_decode_alloc(&stream->info, stream->setup);
    if (!stream->decoder || stream->info.pic_width == 0 || stream->info.pic_height == 0) {
        throw GraphicsError(fmt::format("video {} cannot be decoded", path_));
    }
    stream_ = std::move(stream);
    frameIndex_ = -1;
    finished_ = false;
}

double VideoDecoder::frameRate() const {
    const th_info& info = stream_->info;
    constexpr double kUnknownRate = 25.0;
    return info.fps_denominator == 0 || info.fps_numerator == 0
               ? kUnknownRate
               : static_cast<double>(info.fps_numerator) / info.fps_denominator;
}

glm::ivec2 VideoDecoder::size() const {
    return {static_cast<int>(stream_->info.pic_width), static_cast<int>(stream_->info.pic_height)};
}

// Frames count from 0: at 25 frames a second, 1.1 s gives floor(27.5) = 27, and negative times
// count as 0. When the target equals frameIndex_, nothing is decoded and the answer is false.
// Packets on the way are decoded too, because Theora frames build on earlier ones, so a long jump
// takes longer.
bool VideoDecoder::DecodeFrameAt(double seconds) {
    const long long target = static_cast<long long>(std::floor(std::max(seconds, 0.0) * frameRate()));
    if (target < frameIndex_) {
        Open();
    }
    bool decoded = false;
    while (frameIndex_ < target) {
        ogg_packet packet;
        if (!stream_->NextPacket(packet)) {
            // Set only when a frame past the last is asked for: with frames 0 to 49 at 25 a
            // second, from 2.0 s on.
            finished_ = true;
            break;
        }
        ogg_int64_t granule = 0;
        const int result = th_decode_packetin(stream_->decoder, &packet, &granule);
        // A duplicate advances the index but leaves the picture alone; a packet with any other
        // result is passed over.
        if (result == 0 || result == TH_DUPFRAME) {
            frameIndex_ = th_granule_frame(stream_->decoder, granule);
            decoded = decoded || result == 0;
        }
    }
    // Converted once, after the loop: going from frame 10 to 13 decodes three frames but converts
    // only the last.
    if (decoded) {
        ConvertFrame();
    }
    return decoded;
}

void VideoDecoder::ConvertFrame() {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream_->decoder, planes);
    const th_info& info = stream_->info;
    // Chroma may be stored at half size in either direction. With 4:2:0 both shifts are 1, so luma
    // column 5 uses chroma column 2; with 4:4:4 both are 0.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    const int width = frame_.width();
    for (int y = 0; y < frame_.height(); ++y) {
        // The planes hold the whole coded frame; the shown picture starts at (pic_x, pic_y) inside
        // it.
        const int lumaY = static_cast<int>(info.pic_y) + y;
        const std::uint8_t* luma = planes[0].data + lumaY * planes[0].stride;
        const std::uint8_t* cb = planes[1].data + (lumaY >> shiftY) * planes[1].stride;
        const std::uint8_t* cr = planes[2].data + (lumaY >> shiftY) * planes[2].stride;
        std::uint8_t* out = frame_.data() + y * frame_.stride();
        for (int x = 0; x < width; ++x) {
            const int lumaX = static_cast<int>(info.pic_x) + x;
            // The sums below stay within about 35 million either way, so int does not overflow
            // before Clamp.
            const int yy = (luma[lumaX] - kLumaOffset) * kLumaScale;
            const int u = cb[lumaX >> shiftX] - kChromaOffset;
            const int v = cr[lumaX >> shiftX] - kChromaOffset;
            out[0] = Clamp(yy + kCrToRed * v);
            out[1] = Clamp(yy - kCrToGreen * v - kCbToGreen * u);
            out[2] = Clamp(yy + kCbToBlue * u);
            out[3] = kOpaque;
            out += 4;
        }
    }
}

}  // namespace Engine
