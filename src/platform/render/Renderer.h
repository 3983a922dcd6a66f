// Draws the scene tree with SDL2: every top-level canvas in draw order (sortingOrder, then creation: Canvas.h),
// and in it every object active in the hierarchy, the object's own images and texts (in the order they were
// added) before its children, children in child order; canvas groups fade their subtrees and masks clip them.
// Objects outside any canvas are not drawn. The layout pass (LayoutGroup.h) runs before each drawing.
//
// Textures of sprites are made on first use in the attached renderer; a text is rasterised only when what it
// shows changes (its string, font, size or best-fit range, colour, alignment, rich-text and wrap settings,
// outline, or rectangle size), and its texture is kept until then or until its object is freed; a fade of its
// group only changes how the kept picture is blended. A window records every frame but draws and shows it only when
// it differs from the one on screen (or a draw was asked for: the window exposed or resized); a headless run
// draws only when asked (RequestDraw, SavePicture), so long runs are bound by the game's work, not by drawing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/ui/UiColor.h"

struct SDL_Renderer;

namespace zorbalo::platform {

class RgbPicture;
class Text;

class Renderer {
public:
    // Draws into `renderer` from now on (nullptr detaches). The textures made for the previous renderer are
    // freed first, so detach before destroying an SDL renderer.
    static void Attach(SDL_Renderer* renderer);
    static SDL_Renderer* Attached();

    // Draws the scene as it is now and shows it, unless it shows just what the renderer already holds and no
    // draw was asked for.
    static void DrawFrame();
    // How many frames DrawFrame left undrawn because nothing on screen had changed.
    static int64_t FramesLeftUnchanged();
    // Draws the scene as it is now, reads the pixels back and writes them as a PNG (a JPEG for a ".jpg" or
    // ".jpeg" path) through a temporary file renamed over the target. False when nothing is attached or the
    // file cannot be written (logged).
    static bool SavePicture(const std::filesystem::path& path);
    // Draws the scene as it is now, without showing it, and reads the picture's size of it back from the top
    // left corner. False, with `error` saying why, when nothing is attached, the drawing fails or the drawable
    // area is smaller than the picture. Show the drawn frame (ShowDrawnFrame) once the picture is taken, so the
    // screen holds what the renderer thinks it shows.
    static bool ReadFrame(RgbPicture& picture, std::string* error = nullptr);
    static void ShowDrawnFrame();

    // Asks for a frame to be drawn: a headless host draws after the game frame in which a request was made.
    static void RequestDraw();
    // Whether a draw was asked for since the last one; clears the request.
    static bool TakeDrawRequest();

    // The colour of the drawable area outside the canvases' pictures.
    static inline UiColor clearColor{12 / 255.0f, 40 / 255.0f, 24 / 255.0f, 1.0f};

    // How many times a text was rasterised since the start, and how many rasterised texts are kept now.
    static int64_t TextRasterisations();
    static int CachedTextCount();
    // The pixel size a text was last drawn at (its best-fit result), 0 when it has not been drawn.
    static int DrawnFontSize(const Text* text);
};

} // namespace zorbalo::platform
