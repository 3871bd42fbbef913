#include "Engine/Painting/PaintLayer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

constexpr float kDabSpacing = 0.2f;  // of the radius: close enough that the dabs merge into a line
constexpr float kMinSpacing = 0.5f;  // pixels
constexpr float kCurveStep = 0.5f;   // pixels of path between samples of a curve
constexpr int kMouseFinger = 0;      // the finger the controller's strokes are drawn with
constexpr glm::vec4 kWhole{0, 0, 1, 1};

std::vector<PaintLayer*>& Layers() {
    static std::vector<PaintLayer*> layers;
    return layers;
}

std::uint64_t& StateSequence() {
    static std::uint64_t sequence = 0;
    return sequence;
}

std::size_t& TotalHistoryBytes() {
    static std::size_t bytes = 0;
    return bytes;
}

constexpr int kDabEdge = 1;  // pixels around a dab's square that its edge may still touch

std::size_t BytesOf(const std::shared_ptr<RenderTarget>& pixels) {
    return pixels ? std::size_t(pixels->width()) * std::size_t(pixels->height()) * 4 : 0;
}

std::size_t BytesOf(const std::vector<std::uint32_t>& packed) { return packed.size() * sizeof(std::uint32_t); }

// Packed pixels are a list of runs, each a word that counts its pixels and what it counts: with kRepeated set,
// one pixel that repeats, else that many pixels as they are. What is painted or left alone lies in long runs of
// one colour; soft edges and patterns cost a word more than their pixels. Pixels are packed and unpacked some
// rows at a time, so that neither holds much more of a rectangle at once than those rows.
constexpr std::uint32_t kRepeated = 1u << 31;
constexpr std::size_t kShortestRepeat = 3;  // pixels: a shorter run costs no more as it is
constexpr int kBandRows = 64;
// Pixels of recorded states read back and packed a frame, for all layers together, in one read: under a software
// GL a read waits for the drawing, whatever its size.
constexpr std::size_t kPackedPerFrame = 1u << 18;

void PackOnto(std::vector<std::uint32_t>& packed, const Image& band) {
    const std::size_t count = std::size_t(band.width()) * std::size_t(band.height());
    auto pixel = [from = band.data()](std::size_t i) {
        std::uint32_t p;
        std::memcpy(&p, from + i * sizeof p, sizeof p);
        return p;
    };
    std::size_t plain = 0;  // where the pixels waiting to go as they are begin
    auto flush = [&](std::size_t end) {
        if (end == plain) return;
        packed.push_back(std::uint32_t(end - plain));
        for (std::size_t i = plain; i < end; ++i) packed.push_back(pixel(i));
    };
    for (std::size_t i = 0; i < count;) {
        const std::uint32_t first = pixel(i);
        std::size_t run = 1;
        while (i + run < count && pixel(i + run) == first) ++run;
        if (run >= kShortestRepeat) {
            flush(i);
            packed.push_back(kRepeated | std::uint32_t(run));
            packed.push_back(first);
            plain = i + run;
        }
        i += run;
    }
    flush(count);
}

// A rectangle of a target (top-left corner given), packed.
std::vector<std::uint32_t> Pack(RenderTarget& target, const PixelRect& rect) {
    std::vector<std::uint32_t> packed;
    for (int row = 0; row < rect.height; row += kBandRows) {
        const int rows = std::min(kBandRows, rect.height - row);
        PackOnto(packed, target.ReadPixels({rect.x, rect.y + row, rect.width, rows}));
    }
    packed.shrink_to_fit();
    return packed;
}

// Reads packed pixels in order, as many as asked at a time.
class Unpacker {
public:
    explicit Unpacker(const std::vector<std::uint32_t>& packed) : packed_(packed) {}
    void Fill(std::uint8_t* to, std::size_t count) {
        while (count > 0 && (left_ > 0 || at_ < packed_.size())) {
            if (left_ == 0) {
                const std::uint32_t word = packed_[at_++];
                left_ = word & ~kRepeated;
                repeated_ = (word & kRepeated) != 0;
            }
            const std::size_t n = std::min(left_, count);
            if (repeated_) {
                const std::uint32_t pixel = packed_[at_];
                for (std::size_t k = 0; k < n; ++k) std::memcpy(to + k * sizeof pixel, &pixel, sizeof pixel);
                if (n == left_) ++at_;
            } else {
                std::memcpy(to, packed_.data() + at_, n * sizeof(std::uint32_t));
                at_ += n;
            }
            left_ -= n;
            count -= n;
            to += n * sizeof(std::uint32_t);
        }
    }

private:
    const std::vector<std::uint32_t>& packed_;
    std::size_t at_ = 0;    // the next word
    std::size_t left_ = 0;  // pixels left of the run begun
    bool repeated_ = false;
};

// Copies packed pixels into a rectangle of a target (top-left corner given), a band at a time through a texture
// of the band's size: a texture that is sent part of itself keeps a buffer of that size.
void Unpack(const std::vector<std::uint32_t>& packed, RenderTarget& target, const PixelRect& rect) {
    Unpacker unpacker(packed);
    for (int row = 0; row < rect.height; row += kBandRows) {
        const int rows = std::min(kBandRows, rect.height - row);
        Image band(rect.width, rows);
        unpacker.Fill(band.data(), std::size_t(rect.width) * std::size_t(rows));
        const auto texture = Texture::Create(std::move(band), {.filter = TextureFilter::Nearest, .premultiply = false});
        target.CopyFrom(*texture, {0, 0, rect.width, rows}, {rect.x, rect.y + row});
    }
}

glm::mat4 PixelProjection(glm::ivec2 size) { return glm::ortho(0.0f, float(size.x), 0.0f, float(size.y), -1.0f, 1.0f); }

std::array<glm::vec2, 4> QuadOf(glm::vec2 low, glm::vec2 high) {
    return {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)};
}

// Copies a texture rectangle over the whole of `target`.
void CopyInto(RenderTarget& target, const Texture& source, const glm::vec4& uvRect) {
    Renderer2D& r = PaintController::Get().renderer();
    target.Bind();
    r.Begin(PixelProjection(target.size()), target.size());
    DrawState state;
    state.texture = &source;
    state.blend = BlendMode::Copy;
    r.DrawQuad(QuadOf({0, 0}, glm::vec2(target.size())), uvRect, glm::vec4(1), state);
    r.End();
    target.Unbind();
}

}  // namespace

PaintLayer::PaintLayer() { Layers().push_back(this); }

PaintLayer::~PaintLayer() {
    for (State& s : states_) DropState(s);
    TotalHistoryBytes() -= BytesOf(unrecorded_);
    std::erase(Layers(), this);
}

std::size_t PaintLayer::HistoryBytes() { return TotalHistoryBytes(); }

SpriteRenderer* PaintLayer::PaintedRenderer() const {
    Object* target = objectForPainting ? objectForPainting.get() : &object();
    return target->GetComponent<SpriteRenderer>();
}

void PaintLayer::Start() {
    if (!initialized_) Init();
}

void PaintLayer::Init() {
    SpriteRenderer* renderer = PaintedRenderer();
    if (!renderer || !renderer->sprite || !renderer->sprite->texture) {
        Log::Warning("{}: a paint layer needs a sprite to paint on", object().Path());
        return;
    }
    std::shared_ptr<Sprite> source = renderer->sprite;
    const bool alreadyShown = canvas_ && source == canvasSprite_;
    if (!alreadyShown) {
        const glm::ivec2 size(source->rect.z, source->rect.w);
        // The canvas is kept when it has the picture's size, and not copied again when it still holds exactly
        // that picture: a layer initialised at every press costs nothing while nothing changes.
        const bool holdsIt = canvas_ && canvas_->size() == size && !paintedSinceCopy_ && copied_.Is(*source);
        if (!holdsIt) {
            if (!canvas_ || canvas_->size() != size) canvas_ = std::make_shared<RenderTarget>(size.x, size.y);
            if (source->texture->format() == PixelFormat::RGBA8) {
                canvas_->CopyFrom(*source->texture, {source->rect.x, source->rect.y, source->rect.z, source->rect.w});
            } else {
                CopyInto(*canvas_, *source->texture, source->uvRect());
            }
            copied_ = {source->texture.shared(), source->texture->revision(), source->rect};
            paintedSinceCopy_ = false;
        }
        canvasSprite_ = std::make_shared<Sprite>();
        canvasSprite_->address = source->address;
        canvasSprite_->texture = canvas_->texture();
        canvasSprite_->rect = {0, 0, source->rect.z, source->rect.w};
        canvasSprite_->pivot = source->pivot;
        canvasSprite_->pixelsPerUnit = source->pixelsPerUnit;
        renderer->sprite = canvasSprite_;
    }
    pixelsPerUnit_ = canvasSprite_->pixelsPerUnit;
    if (material) {
        renderer->material = material;
        if (shaderTextureName != "_MainTex") material->SetTexture(shaderTextureName, canvas_->texture());
    }
    for (State& s : states_) DropState(s);
    states_.clear();
    current_ = -1;
    TotalHistoryBytes() -= BytesOf(unrecorded_);
    unrecorded_.reset();
    unrecordedRect_ = {};
    strokes_.clear();
    dabs_.clear();
    lastDrawn_ = {};
    dirty_ = false;
    initialized_ = true;
}

bool PaintLayer::Copied::Is(const Sprite& sprite) const {
    return texture.lock() == sprite.texture.shared() && revision == sprite.texture->revision() && rect == sprite.rect;
}

glm::ivec2 PaintLayer::size() const { return canvas_ ? canvas_->size() : glm::ivec2(0); }

glm::vec2 PaintLayer::ScreenToPicture(glm::vec2 screen) const {
    const Camera* camera = Camera::main();
    if (!camera || !canvasSprite_) return screen;
    const Object* target = objectForPainting ? objectForPainting.get() : &object();
    glm::vec3 world = camera->ScreenToWorldPoint(screen, Screen::size());
    glm::vec3 local = target->transform().InverseTransformPoint(world);
    return glm::vec2(local) * pixelsPerUnit_ + canvasSprite_->pivot * glm::vec2(size());
}

float PaintLayer::RadiusPixels(float pressure) const {
    const PaintBrush& b = useSharedSettings ? PaintController::Get().brush : brush;
    const Object* target = objectForPainting ? objectForPainting.get() : &object();
    float scale = std::abs(target->transform().lossyScale().x);
    if (scale <= 0) scale = 1;
    return std::max(b.size * pressure / scale * pixelsPerUnit_, 0.5f);
}

void PaintLayer::QueueDab(glm::vec2 centre, float pressure) {
    PaintController& controller = PaintController::Get();
    const PaintBrush& b = useSharedSettings ? controller.brush : brush;
    Dab dab;
    dab.centre = centre;
    dab.radius = RadiusPixels(pressure);
    glm::vec4 color = b.color;
    if (paintMode == PaintMode::Default) color.a = 1;
    dab.color = {glm::vec3(color) * color.a, color.a};
    dab.shape = b.texture ? b.texture : controller.roundBrush();
    dab.usePattern = pattern.usePattern && pattern.pattern && pattern.pattern->texture;
    dabs_.push_back(std::move(dab));
}

void PaintLayer::DabsAlong(Stroke& stroke, glm::vec2 from, glm::vec2 control, glm::vec2 to) {
    const float spacing = std::max(RadiusPixels(stroke.pressure) * kDabSpacing, kMinSpacing);
    const float length = glm::distance(from, control) + glm::distance(control, to);
    const int samples = std::max(1, int(std::ceil(length / kCurveStep)));
    glm::vec2 previous = from;
    for (int i = 1; i <= samples; ++i) {
        float t = float(i) / float(samples);
        glm::vec2 point = (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
        stroke.carry += glm::distance(previous, point);
        previous = point;
        if (stroke.carry >= spacing) {
            stroke.carry = 0;
            QueueDab(point, stroke.pressure);
        }
    }
}

void PaintLayer::BeginStroke(int finger, glm::vec2 picture, float pressure) {
    if (!initialized_) return;
    Stroke stroke;
    stroke.last = stroke.lastMid = picture;
    stroke.pressure = pressure;
    strokes_[finger] = stroke;
    QueueDab(picture, pressure);
}

void PaintLayer::ContinueStroke(int finger, glm::vec2 picture, float pressure) {
    auto found = strokes_.find(finger);
    if (found == strokes_.end()) {
        BeginStroke(finger, picture, pressure);
        return;
    }
    Stroke& stroke = found->second;
    stroke.pressure = pressure;
    if (picture == stroke.last) return;
    // A quadratic curve through the middles of the points, bent by each point: no corners, no gaps.
    glm::vec2 mid = (stroke.last + picture) * 0.5f;
    DabsAlong(stroke, stroke.lastMid, stroke.last, mid);
    stroke.lastMid = mid;
    stroke.last = picture;
}

void PaintLayer::EndStroke(int finger) {
    auto found = strokes_.find(finger);
    if (found == strokes_.end()) {
        // What was painted while recording was off is committed all the same.
        Render();
        if (recording_) Record();
        return;
    }
    Stroke& stroke = found->second;
    if (stroke.lastMid != stroke.last) {
        DabsAlong(stroke, stroke.lastMid, (stroke.lastMid + stroke.last) * 0.5f, stroke.last);
        QueueDab(stroke.last, stroke.pressure);
    }
    strokes_.erase(found);
    Render();
    if (recording_) Record();
}

void PaintLayer::DoPress(int finger, glm::vec2 screen, float pressure) {
    BeginStroke(finger, ScreenToPicture(screen), pressure);
}

void PaintLayer::DoHold(int finger, glm::vec2 screen, float pressure) {
    ContinueStroke(finger, ScreenToPicture(screen), pressure);
}

void PaintLayer::DoRelease(int finger, glm::vec2 screen, float pressure) {
    ContinueStroke(finger, ScreenToPicture(screen), pressure);
    EndStroke(finger);
}

void PaintLayer::DrawPoint(glm::vec2 picture, float pressure, int finger) { ContinueStroke(finger, picture, pressure); }

void PaintLayer::FinishPainting(int finger) { EndStroke(finger); }

void PaintLayer::Render() {
    if (dabs_.empty() || !canvas_) {
        dabs_.clear();
        return;
    }
    PaintController& controller = PaintController::Get();
    if (current_ < 0 && maxRecordedStates > 0) {
        // The picture before the first paint, so that the first stroke can be undone.
        states_.push_back({{}, {}, nullptr, 0, ++StateSequence()});
        current_ = 0;
    }
    if (current_ >= 0) KeepUnpainted(DabBounds());
    if (pattern.usePattern && pattern.pattern && pattern.pattern->texture) {
        if (!patternMaterial_) patternMaterial_ = std::make_shared<Material>(controller.patternShader());
        const Sprite& p = *pattern.pattern;
        glm::vec2 scale = glm::max(glm::abs(pattern.scale), glm::vec2(1e-3f));
        glm::vec2 tile = glm::vec2(p.rect.z, p.rect.w) / scale;
        patternMaterial_->SetTexture("_PatternTex", p.texture);
        patternMaterial_->SetVector("u_patternRect", p.uvRect());
        patternMaterial_->SetVector("u_patternTile", {tile, 0, 0});
    }
    Renderer2D& r = controller.renderer();
    canvas_->Bind();
    r.Begin(PixelProjection(canvas_->size()), canvas_->size());
    for (const Dab& dab : dabs_) {
        DrawState state;
        state.texture = dab.shape.get();
        state.material = dab.usePattern ? patternMaterial_.get() : nullptr;
        DrawDab(r, dab, state);
    }
    r.End();
    canvas_->Unbind();
    dabs_.clear();
    dirty_ = true;
    paintedSinceCopy_ = true;
}

float PaintLayer::HoleOf(const Dab& dab) const {
    if (!lastDrawn_.valid) return 0;
    const Dab& last = lastDrawn_.dab;
    // Opaque paint of one colour replaces what is under it, so painting it again where it already lies
    // changes nothing: a bucket's growing dab need only draw its rim.
    const bool solid = dab.color.a >= 1 && !dab.usePattern && !last.usePattern &&
                       dab.shape == PaintController::Get().roundBrush() && last.shape == dab.shape;
    if (!solid || last.color != dab.color || last.centre != dab.centre) return 0;
    return last.radius * PaintController::RoundBrushSolidTo();
}

void PaintLayer::DrawDab(Renderer2D& r, const Dab& dab, const DrawState& state) {
    const float hole = HoleOf(dab);
    // What is solid afterwards: the larger of the two dabs' cores when they lie one over the other.
    const float solidRadius = hole > 0 ? std::max(lastDrawn_.dab.radius, dab.radius) : dab.radius;
    lastDrawn_ = {true, dab};
    lastDrawn_.dab.radius = solidRadius;
    if (hole <= 0) {
        r.DrawQuad(QuadOf(dab.centre - dab.radius, dab.centre + dab.radius), kWhole, dab.color, state);
        return;
    }
    if (hole >= dab.radius) return;  // wholly inside what is already there
    // A ring between a polygon inside the hole and one around all that the dab leaves, cut to the dab's
    // square and mapped onto the brush as its quad is.
    constexpr int kSides = 64;
    const float outer = dab.radius * PaintController::RoundBrushClearFrom() / std::cos(glm::pi<float>() / kSides);
    ring_.clear();
    ringIndices_.clear();
    for (int k = 0; k < kSides; ++k) {
        const float angle = 2 * glm::pi<float>() * float(k) / kSides;
        const glm::vec2 direction(std::cos(angle), std::sin(angle));
        for (float radius : {outer, hole}) {
            const glm::vec2 offset = glm::clamp(direction * radius, -dab.radius, dab.radius);
            ring_.push_back({dab.centre + offset, offset / (2 * dab.radius) + 0.5f, dab.color});
        }
        const std::uint32_t o = std::uint32_t(2 * k), i = o + 1;
        const std::uint32_t nextO = std::uint32_t(2 * ((k + 1) % kSides)), nextI = nextO + 1;
        for (std::uint32_t index : {o, nextO, nextI, o, nextI, i}) ringIndices_.push_back(index);
    }
    r.DrawMesh(ring_, ringIndices_, state);
}

void PaintLayer::Update() {
    // Before this frame's painting, so that reading back does not wait for it.
    PackSome();
    if (!initialized_ || !inputEnabled || !PaintController::Get().enabled) {
        return;
    }
    Input& input = Input::Get();
    if (input.GetMouseButton(0)) {
        glm::vec2 bottomUp = input.mousePosition();
        glm::vec2 screen(bottomUp.x, float(Screen::size().y) - bottomUp.y);
        ContinueStroke(kMouseFinger, ScreenToPicture(screen), 1);
    } else if (strokes_.contains(kMouseFinger)) {
        EndStroke(kMouseFinger);
    }
}

void PaintLayer::LateUpdate() { Render(); }

Image PaintLayer::GetResultTexture() const {
    if (!canvas_) return {};
    return GetResultTexture({0, 0, canvas_->width(), canvas_->height()});
}

Image PaintLayer::GetResultTexture(const PixelRect& region) const {
    if (!canvas_) return {};
    Image pixels = canvas_->ReadPixels(region);
    pixels.Unpremultiply();
    return pixels;
}

PixelRect PaintLayer::DabBounds() const {
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Dab& dab : dabs_) {
        low = glm::min(low, dab.centre - dab.radius);
        high = glm::max(high, dab.centre + dab.radius);
    }
    // Picture pixels, row 0 at the bottom; clamped before they become whole numbers.
    const glm::vec2 size(canvas_->size());
    const glm::ivec2 from(glm::floor(glm::clamp(low - float(kDabEdge), glm::vec2(0), size)));
    const glm::ivec2 to(glm::ceil(glm::clamp(high + float(kDabEdge), glm::vec2(0), size)));
    if (to.x <= from.x || to.y <= from.y) return {};
    return {from.x, canvas_->height() - to.y, to.x - from.x, to.y - from.y};
}

void PaintLayer::KeepUnpainted(const PixelRect& touched) {
    if (touched.width <= 0 || touched.height <= 0) return;
    if (!unrecorded_) {
        // The whole picture, in one copy as the step begins: under a software GL a copy costs about the same
        // whatever its size, and what the step paints is known only at its end.
        unrecorded_ = std::make_shared<RenderTarget>(canvas_->width(), canvas_->height());
        unrecorded_->CopyFrom(*canvas_);
        TotalHistoryBytes() += BytesOf(unrecorded_);
    }
    unrecordedRect_ = Union(unrecordedRect_, touched);
}

void PaintLayer::DropUnrecorded() {
    if (unrecorded_) canvas_->CopyFrom(*unrecorded_, unrecordedRect_, {unrecordedRect_.x, unrecordedRect_.y});
    TotalHistoryBytes() -= BytesOf(unrecorded_);
    unrecorded_.reset();
    unrecordedRect_ = {};
}

void PaintLayer::Exchange(State& state) {
    if (state.rect.width <= 0 || state.rect.height <= 0) return;
    PackRows(state, std::numeric_limits<std::size_t>::max());
    std::vector<std::uint32_t> other = Pack(*canvas_, state.rect);
    Unpack(state.pixels, *canvas_, state.rect);
    TotalHistoryBytes() += BytesOf(other);
    TotalHistoryBytes() -= BytesOf(state.pixels);
    state.pixels = std::move(other);
}

void PaintLayer::Restored() {
    paintedSinceCopy_ = true;
    lastDrawn_ = {};
    dabs_.clear();
    strokes_.clear();
    dirty_ = false;
}

void PaintLayer::Record() {
    if (!dirty_ || !canvas_ || maxRecordedStates <= 0) return;
    while (int(states_.size()) > current_ + 1) {
        DropState(states_.back());
        states_.pop_back();
    }
    if (states_.empty()) {
        // Painted before there was a history: what the canvas shows now is where it starts.
        TotalHistoryBytes() -= BytesOf(unrecorded_);
        states_.push_back({{}, {}, nullptr, 0, ++StateSequence()});
    } else if (!unrecorded_) {
        states_.push_back({{}, {}, nullptr, 0, ++StateSequence()});
    } else {
        // Reading the pixels back waits for the drawing: they are packed over the next frames.
        states_.push_back({unrecordedRect_, {}, std::move(unrecorded_), 0, ++StateSequence()});
    }
    unrecorded_.reset();
    unrecordedRect_ = {};
    current_ = int(states_.size()) - 1;
    dirty_ = false;
    // The state the canvas shows counts as one; undo steps are the ones before it.
    while (int(states_.size()) > maxRecordedStates + 1) DropOldestState();
    TrimHistory();
}

void PaintLayer::DropState(State& state) {
    TotalHistoryBytes() -= BytesOf(state.pixels);
    TotalHistoryBytes() -= BytesOf(state.unpacked);
    state.pixels = {};
    state.unpacked.reset();
}

void PaintLayer::PackRows(State& state, std::size_t pixels) {
    if (!state.unpacked) return;
    const std::size_t most = std::max<std::size_t>(1, pixels / std::size_t(state.rect.width));
    const int rows = int(std::min<std::size_t>(most, std::size_t(state.rect.height - state.packedRows)));
    TotalHistoryBytes() -= BytesOf(state.pixels);
    PackOnto(state.pixels,
             state.unpacked->ReadPixels({state.rect.x, state.rect.y + state.packedRows, state.rect.width, rows}));
    TotalHistoryBytes() += BytesOf(state.pixels);
    state.packedRows += rows;
    if (state.packedRows == state.rect.height) {
        TotalHistoryBytes() -= BytesOf(state.unpacked);
        state.unpacked.reset();
        state.pixels.shrink_to_fit();
    }
}

void PaintLayer::PackSome() {
    static std::uint64_t lastRead = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t frame = Runtime::Current().frameCount();
    if (frame == lastRead) return;
    for (State& state : states_) {
        if (!state.unpacked) continue;
        PackRows(state, kPackedPerFrame);
        lastRead = frame;
        return;
    }
}

void PaintLayer::DropOldestState() {
    // The second state becomes the first: the picture before any step that is left, which keeps nothing.
    states_.pop_front();
    DropState(states_.front());
    states_.front().rect = {};
    --current_;
}

void PaintLayer::TrimHistory() {
    // Packing what waits for it comes before losing steps.
    if (TotalHistoryBytes() > historyBudgetBytes)
        for (PaintLayer* layer : Layers())
            for (State& state : layer->states_) PackRows(state, std::numeric_limits<std::size_t>::max());
    while (TotalHistoryBytes() > historyBudgetBytes) {
        // The oldest of the states that can go: the first of a layer that has undo steps, or the last of one
        // that has redo steps. The state a canvas shows stays.
        PaintLayer* oldest = nullptr;
        bool redo = false;
        std::uint64_t sequence = std::numeric_limits<std::uint64_t>::max();
        for (PaintLayer* layer : Layers()) {
            if (layer->current_ >= 1 && layer->states_.front().sequence < sequence) {
                sequence = layer->states_.front().sequence;
                oldest = layer;
                redo = false;
            }
            if (layer->current_ >= 0 && layer->current_ + 1 < int(layer->states_.size()) &&
                layer->states_.back().sequence < sequence) {
                sequence = layer->states_.back().sequence;
                oldest = layer;
                redo = true;
            }
        }
        if (!oldest) return;
        if (redo) {
            oldest->DropState(oldest->states_.back());
            oldest->states_.pop_back();
        } else {
            oldest->DropOldestState();
        }
    }
}

bool PaintLayer::CanUndo() const { return current_ > 0; }
bool PaintLayer::CanRedo() const { return current_ >= 0 && current_ + 1 < int(states_.size()); }

void PaintLayer::Undo() {
    if (!CanUndo()) return;
    DropUnrecorded();
    Exchange(states_[std::size_t(current_)]);
    --current_;
    Restored();
}

void PaintLayer::Redo() {
    if (!CanRedo()) return;
    DropUnrecorded();
    ++current_;
    Exchange(states_[std::size_t(current_)]);
    Restored();
}

void PaintLayer::Describe(Type<PaintLayer>& type) {
    type.Field("objectForPainting", &PaintLayer::objectForPainting)
        .Field("shaderTextureName", &PaintLayer::shaderTextureName)
        .Field("inputEnabled", &PaintLayer::inputEnabled)
        .Field("useSharedSettings", &PaintLayer::useSharedSettings)
        .Field("paintMode", &PaintLayer::paintMode)
        .Field("maxRecordedStates", &PaintLayer::maxRecordedStates);
}

}  // namespace Engine
