// A full-screen background under many sprites, drawn by the engine, by one raw GL call and by SDL_Renderer.
// The three take turns frame by frame and medians are compared, so other load on the machine hits all alike.

#include "FrameTimes.h"
#include "engine/app/Director.h"
#include "engine/images/Image.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace engine;

namespace {

constexpr PixelSize Screen{1334, 750};
// Side of the disc in the sheet and of each sprite on the screen, so sprites are drawn at their
// own size, without scaling.
constexpr int SpriteSide = 32;
// Only printed beside the measured ratio; a higher ratio does not fail the run.
constexpr double AllowedRatio = 1.25;

/// A rectangle of the sheet and the place of its lower left corner on the screen.
struct Piece {
    Rect source;
    Vec2 place;
};

/// The background, and below it a disc with a soft edge.
Image makeSheet()
{
    // The sheet is 782 rows high: rows 0 to 749 hold the background, and rows 750 to 781 hold the
    // disc in their first 32 columns.
    Image sheet(Screen.width, Screen.height + SpriteSide);
    for (int y = 0; y < sheet.getHeight(); ++y) {
        for (int x = 0; x < sheet.getWidth(); ++x) {
            // Distance to the rim of the disc, positive inside it. Alpha is a quarter of this: 14
            // pixels from the centre it is (16 - 14) / 4 = 0.5, and from 12 pixels inwards it is 1
            // or more, which gives the soft edge.
            const float inside =
                SpriteSide / 2.F - Vec2(x, y - Screen.height).dist(Vec2(1, 1) * (SpriteSide / 2.F));
            const Rgba color = toRgba({x / 1334.F, y / 800.F, 0.5F, y < Screen.height ? 1 : inside / 4});
            std::copy_n(std::array{color.r, color.g, color.b, color.a}.begin(), 4, sheet.pixel(x, y).begin());
        }
    }
    return sheet;
}

std::vector<Piece> scatter(int sprites)
{
    // The fixed seed puts the sprites in the same places on each run, so results can be compared.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> across(0, Screen.width - SpriteSide);
    std::uniform_real_distribution<float> up(0, Screen.height - SpriteSide);
    // The background goes first because pieces are drawn in list order and would otherwise be
    // covered by it. For 900 sprites the list holds 901 pieces.
    std::vector<Piece> pieces{{Rect(0, 0, Screen.width, Screen.height), {}}};
    for (int index = 0; index < sprites; ++index)
        pieces.push_back({Rect(0, Screen.height, SpriteSide, SpriteSide), {across(random), up(random)}});
    return pieces;
}

Scene* makeScene(Texture& sheet, const std::vector<Piece>& pieces)
{
    Scene* scene = Scene::create();
    for (const Piece& piece : pieces) {
        Sprite* sprite = scene->addChild(Sprite::create(&sheet, piece.source));
        // Piece::place is a lower left corner, so the anchor has to be that corner too, or the
        // engine's picture would be shifted against the other two.
        sprite->setAnchor(anchor::BottomLeft);
        sprite->setPosition(piece.place);
    }
    return scene;
}

/// The least that GL can be asked to do: finished vertices wait in a buffer, and one call draws them.
class RawCall {
public:
    // Each piece gives four vertices and six indices, two triangles that share a diagonal. The
    // second piece starts at vertex 4 and gets 4, 5, 6, 4, 6, 7. Indices have 16 bits, which is
    // enough for 16,384 pieces; the largest run here needs 40,004 vertices.
    RawCall(Texture& texture, const std::vector<Piece>& pieces) : sheet(texture)
    {
        // Positions are converted to device coordinates once, here, so draw() has no transform to
        // pass on. The Director must exist already and its context must be current.
        const Transform toDevice = Director::instance().getScreen().toDevice();
        std::vector<Vertex> vertices;
        for (const auto& [source, place] : pieces) {
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<GLushort>(vertices.size() + corner));
            for (const Vertex& corner :
                 makeQuad({place.x, place.y, source.width, source.height}, sheet.toUv(source)))
                vertices.push_back({toDevice.apply(corner.position), corner.uv});
        }
        glBindBuffer(GL_ARRAY_BUFFER, buffer.getName());
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    }

    // Must run in the engine's context. The blend function is not chosen here, so the one already
    // in force in that context applies.
    void draw() const
    {
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        shader.use();
        sheet.bind();
        glBindBuffer(GL_ARRAY_BUFFER, buffer.getName());
        // With no index buffer bound, GL takes the last argument of glDrawElements as an address
        // in memory. If one were still bound, the same pointer would be read as an offset into it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        describe(Shader::Position, 2, GL_FLOAT, offsetof(Vertex, position));
        describe(Shader::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
        describe(Shader::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
    }

private:
    static void describe(GLuint attribute, GLint count, GLenum type, std::size_t offset)
    {
        // GL_TRUE maps the colour bytes 0 to 255 onto 0 to 1 and does nothing to floats. As a
        // vertex buffer is bound, the pointer is read as a byte offset into it.
        glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }

    Texture& sheet;
    Shader shader{"gl_FragColor = texture2D(picture, uv) * color;"};
    GlObject buffer{GlObject::Kind::Buffer};
    // GL reads these from memory during each draw, so they stay here after the vertices have gone
    // to the buffer.
    std::vector<GLushort> indices;
};

/// SDL's own GLES 2 renderer, which has a window and a context to itself.
class SdlScene {
public:
    SdlScene(const Image& image, const std::vector<Piece>& scenePieces) : pieces(scenePieces)
    {
        // The hints come before the calls that read them. Naming a driver turns SDL's batching off
        // by default, so the next hint asks for it explicitly.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window.reset(SDL_CreateWindow("", 0, 0, Screen.width, Screen.height, SDL_WINDOW_OPENGL));
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
        // Catches a failed window as well, since SDL_CreateRenderer returns null for a null
        // window.
        if (!renderer)
            throw std::runtime_error(SDL_GetError());
        sheet = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  image.getWidth(), image.getHeight());
        SDL_UpdateTexture(sheet, nullptr, image.data(), image.getWidth() * Image::BytesPerPixel);
        SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    }

    void draw() const
    {
        SDL_RenderClear(renderer.get());
        for (const auto& [source, place] : pieces) {
            const SDL_Rect from{int(source.x), int(source.y), int(source.width), int(source.height)};
            // SDL counts y downwards from the top edge, while places count upwards from the
            // bottom. A sprite at y = 100 lands at 750 - 100 - 32 = 618.
            const SDL_FRect to{place.x, Screen.height - place.y - source.height, source.width, source.height};
            SDL_RenderCopyF(renderer.get(), sheet, &from, &to);
        }
        // Batched copies are only queued until now; without the flush, the measured time would
        // miss their GL calls.
        SDL_RenderFlush(renderer.get());
    }

private:
    // Not a copy: the caller's list must outlive this object.
    const std::vector<Piece>& pieces;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    // Declared after the window so that it is destroyed before it.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    SDL_Texture* sheet = nullptr; ///< Goes with the renderer.
};

void drawSprites(benchmark::State& state)
{
    Director director({.size = Screen, .offscreen = true});
    // Remembers the engine's window and context while they are still current; SdlScene makes its
    // own current.
    const auto returnToEngine = [window = SDL_GL_GetCurrentWindow(), context = SDL_GL_GetCurrentContext()] {
        SDL_GL_MakeCurrent(window, context);
    };
    const Image image = makeSheet();
    const std::vector<Piece> pieces = scatter(static_cast<int>(state.range(0)));
    const Ref<Texture> sheet = Texture::create(image);
    director.runScene(makeScene(*sheet, pieces));
    // Built before SdlScene, so that its shader and buffer are created in the engine's context.
    const RawCall raw(*sheet, pieces);
    auto sdl = std::make_unique<SdlScene>(image, pieces);

    FrameTimes engineTimes;
    FrameTimes rawTimes;
    FrameTimes sdlTimes;
    for ([[maybe_unused]] const auto round : state) {
        // The SDL frame of the previous round left another context current. Switching back happens
        // outside measure(), so the engine is not charged for it.
        returnToEngine();
        // Only the engine's time becomes the benchmark's result; the other two appear in the
        // label.
        state.SetIterationTime(engineTimes.measure([&] {
            director.step();
            director.draw();
        }));
        rawTimes.measure([&] { raw.draw(); });
        sdlTimes.measure([&] { sdl->draw(); });
    }
    // The engine's context must be current again before the locals above are destroyed, because
    // their GL objects belong to it.
    sdl.reset();
    returnToEngine();

    const double engineMs = engineTimes.medianMilliseconds();
    const double rawMs = rawTimes.medianMilliseconds();
    std::array<char, 160> label{};
    std::snprintf(
        label.data(), label.size(),
        "engine %.2f ms in %d call | raw GL %.2f ms | ratio %.2f (at most %.2f) | SDL_Renderer %.2f ms",
        engineMs, director.getDrawStats().drawCalls, rawMs, engineMs / rawMs, AllowedRatio,
        sdlTimes.medianMilliseconds());
    state.SetLabel(label.data());
}

// Manual time makes the benchmark use SetIterationTime(); otherwise it would count all three
// drawings. Each median comes from 100 frames.
BENCHMARK(drawSprites)
    ->Arg(900)
    ->Arg(10'000)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
