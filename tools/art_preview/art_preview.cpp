// Renders the ArtLibrary's sprites into contact sheets to look at, and times the drawing.
//
//   art_preview OUT.png [PREFIX...] [--cell W H] [--cols N] [--bg felt|checker|dark] [--native] [--under
//   NAME] art_preview --time [--each] art_preview --scene OUT.png   (a mock play screen at 720 x 1280)
//
// Every sprite whose name starts with one of the prefixes (all of them without a prefix) is drawn,
// scaled down to fit its cell unless --native, and labelled with its name. Nine-sliced sprites are
// also shown stretched to twice their width. --time draws every card face again and every sprite once and
// reports the times (--each: one line per sprite). --under draws each sprite over another one (an overlay
// over a card face, say).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/pixmap.h"
#include "engine/render/vector_canvas.h"
#include "engine/text/text_layout.h"
#include "foundation/art/art_library.h"

using engine::Color;
using engine::Pixmap;
using engine::Rgba8;

namespace {

using Clock = std::chrono::steady_clock;

// The floating-point duration keeps fractions of a millisecond, which single sprites need.
double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Box-filtered scale of a premultiplied image by k <= 1 (nearest sampling above 1).
Pixmap Scaled(const Pixmap& src, float k) {
    // At least one pixel each way, so a very thin sprite does not vanish when scaled down.
    const int w = std::max(1, static_cast<int>(std::lround(src.width() * k)));
    const int h = std::max(1, static_cast<int>(std::lround(src.height() * k)));
    Pixmap out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Output pixel x covers the source columns x0 up to but not including x1: at k = 0.5,
            // x = 3 averages columns 6 and 7. Above 1 the range would be empty, so x1 is raised to
            // x0 + 1 and one pixel is taken.
            const int x0 = static_cast<int>(x / k), x1 = std::max(x0 + 1, static_cast<int>((x + 1) / k));
            const int y0 = static_cast<int>(y / k), y1 = std::max(y0 + 1, static_cast<int>((y + 1) / k));
            // The channels can be averaged separately because colours are premultiplied: a
            // transparent pixel adds nothing to the colour sums, so edges do not pick up a stray
            // tint.
            unsigned r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int sy = y0; sy < std::min(y1, src.height()); ++sy)
                for (int sx = x0; sx < std::min(x1, src.width()); ++sx) {
                    const Rgba8 p = src.at(sx, sy);
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    a += p.a;
                    ++n;
                }
            // Only the pixels really read are counted, so a box cut off at the right or bottom
            // edge is not darkened. The test also avoids dividing by zero when a box holds no
            // source pixel.
            if (n)
                out.at(x, y) = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                static_cast<std::uint8_t>(b / n), static_cast<std::uint8_t>(a / n)};
        }
    return out;
}

// A nine-sliced sprite drawn at a new size, as the UI would.
Pixmap Sliced(const engine::Sprite& s, int w, int h) {
    const Pixmap& src = s.texture->pixels();
    const int l = static_cast<int>(s.borderL), r = static_cast<int>(s.borderR);
    const int t = static_cast<int>(s.borderT), b = static_cast<int>(s.borderB);
    Pixmap out(w, h);
    // Maps a target coordinate to a source one along one axis: the borders are copied unscaled and
    // the middle is stretched. With size 200, borders of 20 and a source of 100, 10 stays 10, 190
    // becomes 90 and 100 becomes 20 + 80 * 60 / 160 = 50.
    auto map = [](int d, int size, int lo, int hi, int srcSize) {
        if (d < lo) return d;
        if (d >= size - hi) return srcSize - (size - d);
        // Both middles are kept at 1 or more, so borders that use up the whole size cannot lead to
        // a division by zero.
        const int mid = std::max(1, size - lo - hi), srcMid = std::max(1, srcSize - lo - hi);
        return lo + (d - lo) * srcMid / mid;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.at(x, y) = src.at(std::clamp(map(x, w, l, r, src.width()), 0, src.width() - 1),
                                  std::clamp(map(y, h, t, b, src.height()), 0, src.height() - 1));
    return out;
}

// Overwrites every pixel with an opaque colour, so it has to run before anything is drawn on the
// sheet. A kind that is neither "checker" nor "dark" gives the green felt.
void Background(Pixmap& sheet, const std::string& kind) {
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            Rgba8 c;
            // Squares of 12 pixels: (12, 0) falls on a darker one, (12, 12) on a lighter one
            // again.
            if (kind == "checker")
                c = ((x / 12 + y / 12) % 2) ? Rgba8{200, 200, 200, 255} : Rgba8{235, 235, 235, 255};
            else if (kind == "dark")
                c = {40, 42, 48, 255};
            else
                c = {34, 110, 62, 255};
            sheet.at(x, y) = c;
        }
}

void Label(Pixmap& sheet, const std::string& text, int x, int y, int w) {
    engine::TextRequest req;
    req.text = text;
    req.size = 13;
    // Markup is off, so a sprite name is shown exactly as it is spelled.
    req.richText = false;
    req.wrap = false;
    const auto& image = engine::TextLayout::Render(req);
    if (!image.texture) return;
    const Pixmap& glyphs = image.texture->pixels();
    // Centred in the width w: 100 pixels of text in a cell of 180 start at x + 40. Text wider than
    // the cell starts at x and runs on to the right.
    const int gx = x + std::max(0, (w - glyphs.width()) / 2);
    engine::VectorCanvas(sheet).Draw(glyphs, gx, y, Color::White());
}

int TimeFaces(bool each) {
    const char* suits[] = {"spades", "hearts", "diamonds", "clubs"};
    // Warm the fonts first: the first text request opens the font files.
    ArtLibrary::Draw("card/face/spades/1");
    auto t0 = Clock::now();
    // One face is timed alone after the warm-up, so the figure does not include opening the fonts.
    ArtLibrary::Draw("card/face/hearts/7");
    auto t1 = Clock::now();
    for (const char* s : suits)
        for (int r = 1; r <= 13; ++r)
            ArtLibrary::Draw(std::string("card/face/") + s + "/" + std::to_string(r));
    auto t2 = Clock::now();
    double slowest = 0;
    std::string slowestName;
    auto t3 = Clock::now();
    // This pass draws through Draw again, so the faces timed above count in the total as well.
    for (const auto& name : ArtLibrary::Names()) {
        auto a = Clock::now();
        ArtLibrary::Draw(name);
        auto b = Clock::now();
        if (each) std::printf("%8.2f ms  %s\n", Ms(a, b), name.c_str());
        // Only a longer time replaces the record, so of two equal times the first name stays.
        if (Ms(a, b) > slowest) {
            slowest = Ms(a, b);
            slowestName = name;
        }
    }
    auto t4 = Clock::now();
    std::printf(
        "one card face: %.2f ms\n52 card faces: %.1f ms\nall %zu sprites: %.1f ms (slowest %s: %.1f ms)\n",
        Ms(t0, t1), Ms(t1, t2), ArtLibrary::Names().size(), Ms(t3, t4), slowestName.c_str(), slowest);
    return 0;
}

// Blends sprite `name` scaled by k with its centre at (x, y) of the sheet.
void Put(Pixmap& sheet, const std::string& name, float x, float y, float k, int sliceWidth = 0) {
    const auto sprite = ArtLibrary::Get(name);
    // A copy, so slicing and scaling leave the library's own picture alone. The name has to yield
    // a sprite, as the result is used straight away.
    Pixmap img = sprite->texture->pixels();
    // Slicing comes before scaling, so sliceWidth counts in unscaled pixels: 900 at k = 0.5 ends
    // up 450 wide on the sheet. The height is not changed.
    if (sliceWidth > 0) img = Sliced(*sprite, sliceWidth, img.height());
    // A scale of practically 1 skips the resampling.
    if (k < 0.999f) img = Scaled(img, k);
    sheet.Blend(img, static_cast<int>(std::lround(x - img.width() / 2.0f)),
                static_cast<int>(std::lround(y - img.height() / 2.0f)));
}

// Centres outlined title text on (x, y). The colour is given when the glyph picture is drawn, not
// in the text request; text that yields no picture draws nothing.
void Text(Pixmap& sheet, const std::string& text, float x, float y, int size, Color color) {
    engine::TextRequest req;
    req.text = text;
    req.font = "Title";
    req.size = size;
    req.richText = false;
    req.wrap = false;
    req.outline = true;
    req.outlineColor = Color(0.1f, 0.05f, 0, 0.8f);
    req.outlineWidth = 2;
    const auto& image = engine::TextLayout::Render(req);
    if (!image.texture) return;
    const Pixmap& glyphs = image.texture->pixels();
    engine::VectorCanvas(sheet).Draw(glyphs, static_cast<int>(x - glyphs.width() / 2.0f),
                                     static_cast<int>(y - glyphs.height() / 2.0f), color);
}

// A mock play screen at 720 x 1280: the table, a tri-peaks layout with some blockers, the stock and the
// open reserve, the top bar and the tool bar, as the phone would show them.
int Scene(const std::string& out) {
    // There is no depth order here: later calls cover earlier ones, so the table goes first, each
    // shadow before its card and each overlay after it.
    Pixmap screen(720, 1280);
    Put(screen, "bg/table", 360, 640, 1);
    const float cs = 0.6f;      // card scale of the layout (design units)
    const float k = cs / 2;     // card textures are drawn at 2x
    // This gives 72 pixels, so ten cards side by side fill the 720 pixels of the screen exactly.
    const float cw = 120 * cs;  // card width on screen
    const char* suits[] = {"hearts", "spades", "diamonds", "clubs"};
    auto face = [&](int i) {
        // Steps of 7 through 13 ranks do not repeat within 13 cards: i = 0, 1, 2, 3 gives ranks 1,
        // 8, 2, 9, with the suit changing each time.
        return std::string("card/face/") + suits[i % 4] + "/" + std::to_string(1 + (i * 7) % 13);
    };
    // Three peaks: rows of 3, 6, 9 backs, then 10 open cards.
    const float top = 330, dy = 62;
    for (int peak = 0; peak < 3; ++peak) {
        // The peaks stand three card widths apart, at 144, 360 and 576, so their third rows join
        // into one even row of nine cards.
        const float px = 360 + (static_cast<float>(peak) - 1) * cw * 3;
        Put(screen, "card/shadow", px, top + 4, k);
        Put(screen, "card/back", px, top, k);
        for (int j = 0; j < 2; ++j) {
            const float x = px + (static_cast<float>(j) - 0.5f) * cw;
            Put(screen, "card/shadow", x, top + dy + 4, k);
            Put(screen, "card/back", x, top + dy, k);
        }
        for (int j = 0; j < 3; ++j) {
            const float x = px + (static_cast<float>(j) - 1) * cw;
            const std::string n = (peak == 1 && j == 1) ? "overlay/triangle/upper" : "card/back";
            Put(screen, "card/shadow", x, top + 2 * dy + 4, k);
            Put(screen, n == "card/back" ? n : "card/back", x, top + 2 * dy, k);
        }
    }
    for (int j = 0; j < 10; ++j) {
        // Centres run from 36 to 684, so the outer cards just touch the screen edges.
        const float x = 360 + (static_cast<float>(j) - 4.5f) * cw;
        const float y = top + 3 * dy;
        Put(screen, "card/shadow", x, y + 4, k);
        Put(screen, face(j), x, y, k);
        const char* over[] = {"",
                              "overlay/bandage",
                              "",
                              "overlay/vine/green",
                              "overlay/moss/green",
                              "",
                              "overlay/leaves/green/2",
                              "overlay/letter/C",
                              "",
                              "overlay/lock"};
        if (*over[j]) Put(screen, over[j], x, y, k);
        // Drawn last, so the guide lies on top of the card.
        if (j == 5) Put(screen, "card/guide", x, y, k);
    }
    // Stock, open reserve (selected) and specials.
    const float by = 1010;
    // Each back sits 3 pixels further right and 2 higher than the one before, which makes the
    // stock look like a pile.
    for (int i = 0; i < 5; ++i)
        Put(screen, "card/back", 150 + i * 3.0f, by - i * 2.0f, 0.9f / 2);
    // The selection mark goes under the card, which then covers its middle.
    Put(screen, "card/select", 360, by - 6, 0.9f / 2);
    Put(screen, "card/face/hearts/12", 360, by - 6, 0.9f / 2);
    Put(screen, "card/joker", 520, by, 0.9f / 2);
    Put(screen, "card/turnover", 620, by, 0.9f / 2);
    // Top bar.
    Put(screen, "ui/panel/ribbon", 360, 70, 0.5f, 900);
    Text(screen, "LEVEL 12", 360, 62, 34, Color::White());
    Put(screen, "ui/button/pause", 54, 70, 0.5f);
    Put(screen, "icon/coin", 520, 150, 0.45f);
    Text(screen, "1,250", 590, 150, 26, Color::White());
    Put(screen, "icon/heart", 90, 150, 0.45f);
    Text(screen, "5", 140, 150, 26, Color::White());
    // The frame is 380 wide after scaling and reaches from 170 to 550. The fill below is 260 wide
    // around 300, so both start at 170; changing the fill's width means moving its centre as well.
    Put(screen, "ui/progress/frame", 360, 205, 0.5f, 760);
    Put(screen, "ui/progress/fill", 300, 205, 0.5f, 520);
    for (int i = 0; i < 3; ++i)
        Put(screen, i < 2 ? "ui/star/filled" : "ui/star/empty", 290 + i * 70.0f, 205, 0.3f);
    // Tool bar and a button.
    for (int t = 0; t < 7; ++t) {
        // Buttons 80 wide at steps of 85 leave gaps of 5; the last one is centred at 572.
        const float x = 62 + t * 85.0f;
        Put(screen, "ui/button/blue", x, 1170, 0.5f, 160);
        Put(screen, "icon/tool/" + std::to_string(t), x, 1162, 0.36f);
    }
    Put(screen, "ui/button/orange", 630, 1085, 0.5f, 220);
    Put(screen, "icon/undo", 600, 1080, 0.3f);
    Text(screen, "UNDO", 650, 1080, 22, Color::White());
    Put(screen, "ui/button/green", 360, 1090, 0.5f);
    Text(screen, "+5", 360, 1086, 30, Color::White());
    if (!screen.SavePng(out)) return 1;
    std::printf("wrote %s\n", out.c_str());
    return 0;
}

}  // namespace

// The scene and timing modes return early; the rest builds the contact sheet. The exit code is 2
// for missing arguments and 1 when no sprite matches or the picture cannot be saved.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: art_preview OUT.png [PREFIX...] [--cell W H] [--cols N] [--bg felt|checker|dark]\n"
            "                   [--native] [--under NAME]\n"
            "       art_preview --time [--each]\n       art_preview --scene OUT.png\n");
        return 2;
    }
    if (std::string(argv[1]) == "--scene" && argc > 2) return Scene(argv[2]);
    if (std::string(argv[1]) == "--time") return TimeFaces(argc > 2 && std::string(argv[2]) == "--each");
    const std::string out = argv[1];
    std::vector<std::string> prefixes;
    int cellW = 180, cellH = 250, cols = 0;
    bool native = false;
    std::string bg = "felt", under;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        // An option counts only when its values follow it. Otherwise it drops through to the last
        // branch and is taken as a name prefix.
        if (a == "--cell" && i + 2 < argc) {
            cellW = std::atoi(argv[++i]);
            cellH = std::atoi(argv[++i]);
        } else if (a == "--cols" && i + 1 < argc) {
            cols = std::atoi(argv[++i]);
        } else if (a == "--bg" && i + 1 < argc) {
            bg = argv[++i];
        } else if (a == "--under" && i + 1 < argc) {
            under = argv[++i];
        } else if (a == "--native") {
            native = true;
        } else {
            prefixes.push_back(a);
        }
    }
    std::vector<std::string> names;
    for (const auto& n : ArtLibrary::Names()) {
        bool take = prefixes.empty();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. One matching prefix is enough, and a name matching several is still listed once.
        for (const auto& p : prefixes)
            take = take || n.rfind(p, 0) == 0;
        if (take) names.push_back(n);
    }
    if (names.empty()) {
        std::fprintf(stderr, "no sprite matches\n");
        return 1;
    }
    // Filled in the order of names, so the same index later finds both a sprite and its label.
    std::vector<engine::SpritePtr> sprites;
    auto t0 = Clock::now();
    for (const auto& n : names)
        sprites.push_back(ArtLibrary::Get(n));
    auto t1 = Clock::now();
    std::printf("drew %zu sprites in %.1f ms\n", names.size(), Ms(t0, t1));

    // In native size the cells follow the largest sprite plus 12 pixels of room, in place of any
    // --cell values. Sliced sprites count double because they are drawn at twice their width.
    if (native) {
        cellW = cellH = 0;
        for (const auto& s : sprites) {
            int w = s->texture->width(), h = s->texture->height();
            if (s->sliced()) w *= 2;
            cellW = std::max(cellW, w + 12);
            cellH = std::max(cellH, h + 12);
        }
    }
    const int labelH = 18;
    // Without --cols, as many columns as fit in about 2400 pixels, but no more than there are
    // sprites: cells of 180 give 2400 / 188 = 12. The lower limit of 1 covers cells wider than
    // that.
    if (cols <= 0) cols = std::max(1, std::min(static_cast<int>(names.size()), 2400 / (cellW + 8)));
    // Rounds up, so a last row that is not full still gets its space: 25 sprites in 12 columns
    // need 3 rows.
    const int rows = (static_cast<int>(names.size()) + cols - 1) / cols;
    // Each cell brings its own gap of 8, and the extra 8 closes the far edge.
    Pixmap sheet(cols * (cellW + 8) + 8, rows * (cellH + labelH + 8) + 8);
    Background(sheet, bg);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // With the default cells and 12 columns, sprite 13 is in column 1 of row 1, at x = 8 + 188
        // = 196 and y = 8 + 276 = 284.
        const int cx = 8 + static_cast<int>(i % cols) * (cellW + 8);
        const int cy = 8 + static_cast<int>(i / cols) * (cellH + labelH + 8);
        const auto& s = *sprites[i];
        Pixmap img = s.texture->pixels();
        // Stretched before it is combined or scaled, so the borders keep their true size in
        // relation to the picture.
        if (s.sliced()) img = Sliced(s, img.width() * 2, img.height());
        if (!under.empty()) {
            const Pixmap& base = ArtLibrary::Get(under)->texture->pixels();
            // Large enough for both pictures, each centred, so an overlay that reaches beyond the
            // card is not cut off. The base is blended first to lie underneath.
            Pixmap both(std::max(base.width(), img.width()), std::max(base.height(), img.height()));
            both.Blend(base, (both.width() - base.width()) / 2, (both.height() - base.height()) / 2);
            both.Blend(img, (both.width() - img.width()) / 2, (both.height() - img.height()) / 2);
            img = std::move(both);
        }
        // The tighter of the two directions decides, and 1 is the limit, so small sprites are
        // never enlarged. A picture of 360 x 250 in a cell of 180 x 250 gives 0.5 and 1, hence
        // 0.5.
        const float k = native ? 1.0f
                               : std::min(1.0f, std::min(static_cast<float>(cellW) / img.width(),
                                                         static_cast<float>(cellH) / img.height()));
        if (k < 1) img = Scaled(img, k);
        // Whatever room the scaled picture leaves is split evenly, so it sits in the middle of its
        // cell.
        sheet.Blend(img, cx + (cellW - img.width()) / 2, cy + (cellH - img.height()) / 2);
        Label(sheet, names[i], cx, cy + cellH + 2, cellW);
    }
    if (!sheet.SavePng(out)) return 1;
    std::printf("wrote %s (%dx%d)\n", out.c_str(), sheet.width(), sheet.height());
    return 0;
}
