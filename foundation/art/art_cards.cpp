// Card recipes: faces of every rank and suit, backs, the joker, the turnover and lucky cards, the gold and
// blue fronts and marks, the selection and hint glows, the shadow, and the rank and suit parts.
#include <array>
#include <cmath>
#include <string>

#include "foundation/art/art_library.h"
#include "foundation/art/art_recipes.h"
#include "foundation/art/palette.h"

namespace art {
namespace {

using namespace palette;

constexpr float kGlowPad = 15;  // the glow and shadow frames reach this far beyond the card

// The paper of a card: an edge, the cream face and a soft inner light.
void CardPaper(Painter& p, Color top, Color bottom, Color edge) {
    // The layers go from the outside in: the edge colour fills the whole outline, the paper covers
    // all but a 1.4 unit rim of it, and a 1.2 unit ring of half-clear white lies on the paper.
    // Another order would hide the rim or the ring.
    p.Fill(CardOutline(0), Vertical(0, Lighter(edge, 0.15f), kCardH, edge));
    p.Fill(CardOutline(1.4f), Vertical(2, top, kCardH - 2, bottom));
    p.Fill(shape::Ring(CardOutline(2.2f), CardOutline(3.4f)), Color(1, 1, 1, 0.55f));
}

// The plain cream paper every face starts from, drawn once: faces copy it rather than paint it again.
void CreamPaper(Painter& p) {
    // Built on the first call and kept for the rest of the run. The initialiser calls CardPaper
    // and not CreamPaper, because entering this function again while its static is being built is
    // not allowed.
    static const Pixmap paper = [] {
        Pixmap image(static_cast<int>(kCardW * ArtLibrary::kCardScale),
                     static_cast<int>(kCardH * ArtLibrary::kCardScale));
        Painter painter(image, ArtLibrary::kCardScale);
        CardPaper(painter, kCream, kCreamShade, kCardEdge);
        return image;
    }();
    // Ready-made pixels fit only a target of the same scale and size whose origin has not been
    // moved. Otherwise they would land in the wrong place or at the wrong resolution, so the paper
    // is painted as shapes instead.
    const bool plain = p.scale() == ArtLibrary::kCardScale && p.target().width() == paper.width() &&
                       p.target().height() == paper.height() && p.transform().o == Vec2{0, 0};
    if (plain)
        p.DrawPixels(paper, 0, 0);
    else
        CardPaper(p, kCream, kCreamShade, kCardEdge);
}

// A glossy highlight over the top part of a shape, clipped to it.
void Gloss(Painter& p, const VectorPath& clip, Vec2 c, float rx, float ry, float alpha) {
    p.Clipped(clip, [&](Painter& q) {
        VectorPath e;
        e.AddEllipse(c, rx, ry);
        // The gradient's radius is the longer of the two, so the light fades out fully along that
        // axis, while on the shorter axis the ellipse ends before the fade does.
        q.Fill(e, Paint::Radial(c, std::max(rx, ry), Color(1, 1, 1, alpha), Color(1, 1, 1, 0)));
    });
}

}  // namespace

// The card's outline moved inwards by inset on all four sides; inset 0 still leaves a margin of
// one unit. A negative inset grows it: -3 begins at 1 - 3 = -2, outside the card, so such outlines
// need the padded glow frame. The corner radius changes by 0.6 per unit of inset and never falls
// below 2.
VectorPath CardOutline(float inset) {
    return VectorPath().AddRoundedRect(1 + inset, 1 + inset, kCardW - 2 - 2 * inset, kCardH - 2 - 2 * inset,
                                       std::max(2.0f, kCardRadius - inset * 0.6f));
}

// These words become part of the recipe keys in AddCardRecipes, so changing one changes the names
// the pictures are stored under.
const char* SuitName(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return "spades";
        case Suit::Hearts:
            return "hearts";
        case Suit::Diamonds:
            return "diamonds";
        case Suit::Clubs:
            return "clubs";
    }
    // Reached only by a value outside the four suits; the empty name keeps the result a valid
    // string.
    return "";
}

bool IsRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

std::string RankText(int rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        // Ranks 2 to 10 print as numbers. A rank outside 1 to 13 is not refused and prints as its
        // number too.
        default:
            return std::to_string(rank);
    }
}

// The gradient runs from y0 to y1, so callers pass the top and bottom of the shape being filled;
// that way a small corner suit shows the same range of colour as a large one.
Paint SuitPaint(Suit suit, float y0, float y1) {
    if (IsRed(suit)) return Vertical(y0, Color::Hex(0xF0404E), y1, kRedDark);
    return Vertical(y0, Color::Hex(0x4A5368), y1, kInk);
}

// Draws a suit of the given size centred on c. The fancy extras scale with the size: at 62 the
// shadow drops 62 * 0.04 = 2.48 units. The shadow has to come before the fill and the gloss after
// it.
void DrawSuit(Painter& p, Suit suit, Vec2 c, float size, bool fancy) {
    const VectorPath path = shape::SuitShape(suit, c, size);
    if (fancy) p.Shadow(path, {0, size * 0.04f}, size * 0.08f, Color(0.2f, 0.1f, 0, 0.28f));
    // For a suit of size 21 at y 56 the gradient spans 45.5 to 66.5.
    p.Fill(path, SuitPaint(suit, c.y - size / 2, c.y + size / 2));
    if (fancy)
        Gloss(p, path, {c.x - size * 0.18f, c.y - size * 0.3f}, size * 0.42f, size * 0.3f,
              IsRed(suit) ? 0.38f : 0.2f);
}

void DrawRank(Painter& p, int rank, bool red, Vec2 c, float size, float maxWidth) {
    const std::string text = RankText(rank);
    // The width is measured before the squeeze below, in the same units as maxWidth.
    const Vec2 ink = p.MeasureText(text, size);
    p.Save();
    // Text that is too wide is narrowed about its centre and keeps its height: a measured width of
    // 40 with a limit of 30 gives a factor of 0.75. The second test matters only for a negative
    // limit, where it prevents a division by zero. Save and Restore keep the squeeze away from
    // whatever is drawn next.
    if (ink.x > maxWidth && ink.x > 0) p.ScaleBy({maxWidth / ink.x, 1}, c);
    const Paint ink_paint =
        red ? Vertical(c.y - size * 0.4f, Color::Hex(0xE83545), c.y + size * 0.4f, kRedDark)
            : Vertical(c.y - size * 0.4f, Color::Hex(0x3C4458), c.y + size * 0.4f, kInk);
    p.Text(text, c, size, ink_paint);
    p.Restore();
}

namespace {

// Draws the centre of a court card around c. Rank 13 gets the crown, 12 the tiara, and whatever
// else arrives gets the jack's cap, so the caller must pass court ranks only.
void CourtEmblem(Painter& p, Suit suit, int rank, Vec2 c) {
    const bool red = IsRed(suit);
    // A gold medallion with a tinted inner disc, a crown of the rank's style and the suit below it.
    VectorPath outer, inner, rim;
    outer.AddCircle(c, 37);
    inner.AddCircle(c, 31);
    p.Shadow(outer, {0, 2.5f}, 6, Color(0.25f, 0.12f, 0, 0.35f));
    p.Fill(outer, Vertical(c.y - 37, kGoldLight, c.y + 37, kGoldDark));
    p.Fill(shape::Ring(VectorPath().AddCircle(c, 34.5f), VectorPath().AddCircle(c, 33.2f)),
           Color(1, 1, 1, 0.5f));
    const Color tint = red ? Color::Hex(0xFFE4E0) : Color::Hex(0xE4E9F2);
    const Color tint2 = red ? Color::Hex(0xF7BDB7) : Color::Hex(0xBCC6D8);
    p.Fill(inner, Paint::Radial({c.x, c.y - 8}, 34, tint, tint2));
    // Dots around the ring.
    VectorPath dots;
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees; at radius 34.8 the dots sit on the gold band between the
        // inner disc at 31 and the outer edge at 37.
        const float a = static_cast<float>(i) / 16 * 2 * engine::kPi;
        dots.AddCircle({c.x + 34.8f * std::cos(a), c.y + 34.8f * std::sin(a)}, 0.9f);
    }
    p.Fill(dots, kGoldDeep.WithAlpha(0.6f));

    // The crown.
    const Vec2 cc{c.x, c.y - 11};
    // Each branch below only builds a path; the shadow, fill, outline and jewels after them are
    // shared, so a new shape has to be laid out around cc as well.
    VectorPath crown;
    if (rank == 13) {
        crown = shape::Crown(cc, 40, 28);
    } else if (rank == 12) {
        // A tiara: a low arch of five rounded points.
        VectorPath t;
        t.MoveTo({cc.x - 19, cc.y + 9});
        // xs and ys are read in pairs, from left to right. The odd entries are the peaks, which
        // the later loop over 1, 3, 5 and 7 tops with dots, so the order and the length of nine
        // must be kept in both arrays.
        const float xs[] = {-19, -14, -9.5f, -4.75f, 0, 4.75f, 9.5f, 14, 19};
        const float ys[] = {-3, -9, -4, -12, -6, -12, -4, -9, -3};
        for (int i = 0; i < 9; ++i)
            t.LineTo({cc.x + xs[i], cc.y + ys[i]});
        t.LineTo({cc.x + 19, cc.y + 9});
        t.Close();
        t.AddRoundedRect(cc.x - 20, cc.y + 6, 40, 7, 3);
        for (int i : {1, 3, 5, 7})
            t.AddCircle({cc.x + xs[i], cc.y + ys[i] - 1.5f}, 2.6f);
        // Entry 4, the middle, is a dip at -6, so its dot is placed by hand at -8 to form the
        // fifth point.
        t.AddCircle({cc.x, cc.y - 8}, 2.6f);
        crown = shape::Solid(t);
    } else {
        // The jack's cap: a band with three short points.
        VectorPath t;
        t.MoveTo({cc.x - 17, cc.y + 8})
            .LineTo({cc.x - 17, cc.y - 2})
            .LineTo({cc.x - 9, cc.y + 2})
            .LineTo({cc.x, cc.y - 8})
            .LineTo({cc.x + 9, cc.y + 2})
            .LineTo({cc.x + 17, cc.y - 2})
            .LineTo({cc.x + 17, cc.y + 8})
            .Close();
        // The band starts at +6 while the cap reaches down to +8, so the two overlap and leave no
        // gap between them.
        t.AddRoundedRect(cc.x - 18, cc.y + 6, 36, 7, 3);
        t.AddCircle({cc.x, cc.y - 9}, 2.8f);
        crown = shape::Solid(t);
    }
    p.Shadow(crown, {0, 1.5f}, 3, Color(0.3f, 0.15f, 0, 0.4f));
    p.Fill(crown, Vertical(cc.y - 14, kGoldLight, cc.y + 14, kGoldDark));
    p.Stroke(crown, 1.1f, kGoldDeep);
    // Jewels on the band.
    VectorPath jewels;
    // The band of the tiara and of the cap runs from +6 to +13, which puts its middle at 9.5.
    jewels.AddCircle({cc.x, cc.y + 9.5f}, 2.2f);
    VectorPath side;
    side.AddCircle({cc.x - 11, cc.y + 9.5f}, 1.6f).AddCircle({cc.x + 11, cc.y + 9.5f}, 1.6f);
    p.Fill(jewels, red ? kRed : Color::Hex(0x2F6FD0));
    p.Fill(side, Color::Hex(0x3BAA5C));

    // Drawn last, below the crown: size 24 at +15 covers +3 to +27, which stays inside the inner
    // disc of radius 31.
    DrawSuit(p, suit, {c.x, c.y + 15}, 24, true);
}

// Paints a whole face, paper first because it covers the card. Number cards from 2 to 10 show one
// large suit, not one pip for each point, so the corner rank is what tells them apart.
void DrawFace(Painter& p, Suit suit, int rank) {
    CreamPaper(p);
    const bool red = IsRed(suit);
    // The limit of 30 units is there for wide texts such as "10", which DrawRank narrows to fit
    // the corner.
    DrawRank(p, rank, red, {22, 27}, 40, 30);
    DrawSuit(p, suit, {22, 56}, 21, false);
    if (rank >= 11) {
        CourtEmblem(p, suit, rank, {62, 110});
    } else if (rank == 1) {
        // The ace: one big suit on a soft halo.
        VectorPath halo;
        halo.AddCircle({62, 108}, 46);
        // The halo has faded to nothing at its edge, so no circle shows on the paper.
        p.Fill(halo,
               Paint::Radial({62, 108}, 46, (red ? kRed : kInkSoft).WithAlpha(0.12f), Color(1, 1, 1, 0)));
        DrawSuit(p, suit, {62, 108}, 76, true);
    } else {
        DrawSuit(p, suit, {62, 112}, 62, true);
    }
}

// A pattern of gold-edged diamonds over a coloured ground, inside a gold frame, with a medallion.
void DrawBack(Painter& p, Color light, Color dark, Color line, Color medal, Color medalDark) {
    // The layers build up from the ground through lattice, frames, medallion and corners to the
    // gloss. The lattice is clipped to inset 8, exactly where the first frame ring ends, so the
    // pattern meets the frame without a gap.
    p.Fill(CardOutline(0), Vertical(0, Lighter(dark, 0.1f), kCardH, Darker(dark, 0.25f)));
    const VectorPath field = CardOutline(1.6f);
    p.Fill(field, Paint::Radial({kCardW / 2, kCardH / 2}, 100, light, dark));
    // Lattice.
    p.Clipped(CardOutline(8), [&](Painter& q) {
        VectorPath lattice, dots;
        // Both loops start one step before the card and run past its far side, so the clip cuts
        // through diamonds at the edges instead of leaving an empty border.
        const float step = 14;
        for (float y = -step; y < kCardH + step; y += step)
            for (float x = -step; x < kCardW + step; x += step) {
                // Odd rows are shifted by half a step. Row y = -14 gives -1, and -1 % 2 is -1 in
                // C++, so comparing with 0 treats it as odd, where a comparison with 1 would miss
                // it. Rounding absorbs the small error of adding up floats.
                const float cx = x + (static_cast<int>(std::lround(y / step)) % 2 == 0 ? 0 : step / 2);
                lattice.AddPolygon({{cx, y - 5.5f}, {cx + 5.5f, y}, {cx, y + 5.5f}, {cx - 5.5f, y}});
                // The dot lies halfway to the next diamond: those reach 5.5 units to each side of
                // centres 14 apart, which leaves a 3 unit gap for a dot 2.2 wide.
                dots.AddCircle({cx + step / 2, y}, 1.1f);
            }
        q.Fill(lattice, Color(0, 0, 0, 0.16f));
        q.Fill(dots, line.WithAlpha(0.55f));
    });
    // Frames.
    p.Fill(shape::Ring(CardOutline(6), CardOutline(8)), line);
    p.Fill(shape::Ring(CardOutline(9.5f), CardOutline(10.3f)), line.WithAlpha(0.6f));
    // Centre medallion: a gold disc with a clover.
    const Vec2 c{kCardW / 2, kCardH / 2};
    VectorPath disc, inner;
    disc.AddCircle(c, 27);
    // The inner disc is 5 units smaller than the gold one and leaves that much as a rim.
    inner.AddCircle(c, 22);
    p.Shadow(disc, {0, 2}, 6, Color(0, 0, 0, 0.35f));
    p.Fill(disc, Vertical(c.y - 27, Lighter(medal, 0.4f), c.y + 27, medalDark));
    p.Fill(inner, Paint::Radial({c.x, c.y - 6}, 26, Lighter(dark, 0.15f), Darker(dark, 0.2f)));
    const VectorPath clover = shape::Clover(c, 30);
    p.Fill(clover, Vertical(c.y - 15, Lighter(medal, 0.4f), c.y + 15, medal));
    // Corner flourishes.
    for (Vec2 k :
         {Vec2{16, 16}, Vec2{kCardW - 16, 16}, Vec2{16, kCardH - 16}, Vec2{kCardW - 16, kCardH - 16}}) {
        p.Fill(shape::Diamond(k, 9), line);
    }
    // The gloss comes last so that it lies over the frames and the medallion too; the clip keeps
    // it off the outer edge.
    Gloss(p, field, {kCardW * 0.3f, kCardH * 0.12f}, 70, 40, 0.16f);
}

// Lengths here, including the stroke widths, are multiplied by s, so the hat keeps its proportions
// at another size. The middle point is last in the list because it has to overlap the two side
// points.
void DrawJesterHat(Painter& p, Vec2 c, float s) {
    // Three floppy points ending in bells, over a band.
    struct Point {
        Vec2 tip;
        Color a, b;
    };
    const Point points[] = {
        {{c.x - 38 * s, c.y - 14 * s}, Color::Hex(0x8E44D8), Color::Hex(0x5A1E9C)},
        {{c.x + 38 * s, c.y - 14 * s}, Color::Hex(0x2FB36A), Color::Hex(0x1A7A42)},
        {{c.x, c.y - 36 * s}, Color::Hex(0xE8384A), Color::Hex(0xA01828)},
    };
    for (const auto& pt : points) {
        VectorPath cone;
        // Comparing floats exactly works here because the middle tip was set from the very same
        // c.x.
        const bool middle = pt.tip.x == c.x;
        const float half = middle ? 12 * s : 17 * s;
        // The side points lean outwards: at s = 1 the left base runs from -23 to 11 and the right
        // one from -11 to 23, both reaching under the middle one at -12 to 12.
        const float shift = middle ? 0 : (pt.tip.x < c.x ? -6 * s : 6 * s);
        const Vec2 l{c.x + shift - half, c.y + 10 * s}, r{c.x + shift + half, c.y + 10 * s};
        const Vec2 mid = (l + r) * 0.5f;
        // The control point lies 55 percent of the way to the tip. The unequal offsets below, 8
        // left on one side and 8 right and 4 down on the other, bend the two edges differently,
        // which makes the point look floppy.
        const Vec2 ctrl = mid + (pt.tip - mid) * 0.55f;
        cone.MoveTo(l).QuadTo(ctrl + Vec2{-8 * s, 0}, pt.tip).QuadTo(ctrl + Vec2{8 * s, 4 * s}, r).Close();
        const VectorPath solid = shape::Solid(cone);
        p.Fill(solid, Paint::Linear(mid, pt.a, pt.tip, pt.b));
        p.Stroke(solid, 1.2f * s, Darker(pt.b, 0.3f));
        VectorPath bell;
        bell.AddCircle(pt.tip, 5.5f * s);
        p.Fill(bell, Paint::Radial(pt.tip + Vec2{-1.5f * s, -1.5f * s}, 6 * s, kGoldLight, kGoldDark));
        p.Stroke(bell, 0.9f * s, kGoldDeep);
    }
    VectorPath band;
    // Painted after the points, the band from +6 to +17 lies across their lower edges at +10.
    band.AddRoundedRect(c.x - 22 * s, c.y + 6 * s, 44 * s, 11 * s, 5 * s);
    p.Fill(band, Vertical(c.y + 6 * s, kGoldLight, c.y + 17 * s, kGoldDark));
    p.Stroke(band, 1.0f * s, kGoldDeep);
    VectorPath gems;
    for (int i = -1; i <= 1; ++i)
        gems.AddCircle({c.x + static_cast<float>(i) * 12 * s, c.y + 11.5f * s}, 2.3f * s);
    p.Fill(gems, Color::Hex(0xE8384A));
}

void DrawJoker(Painter& p) {
    CreamPaper(p);
    VectorPath halo;
    halo.AddCircle({60, 90}, 52);
    p.Fill(halo, Paint::Radial({60, 90}, 52, Color::Hex(0xFFE08A, 0.55f), Color(1, 1, 1, 0)));
    for (int i = 0; i < 12; ++i) {
        p.Save();
        // Twelve turns of 30 degrees close the circle. Each turn is undone by Restore; without
        // that the angles would add up and the rays would be spaced unevenly.
        p.Rotate(static_cast<float>(i) * 30, {60, 90});
        VectorPath ray;
        ray.AddPolygon({{57, 42}, {63, 42}, {60, 62}});
        p.Fill(ray, kGold.WithAlpha(0.35f));
        p.Restore();
    }
    // The hat is drawn over the rays, so the halo and the rays show only around it.
    DrawJesterHat(p, {60, 96}, 1.25f);
    TextStyle outlined;
    outlined.outline = 2.2f;
    outlined.outlineColor = Color::Hex(0x4A1A80);
    // The colours run from 134 to 158, which is half the text size of 24 to either side of its
    // centre at 146.
    p.Text("JOKER", {60, 146}, 24, Vertical(134, Color::Hex(0xFFE27A), 158, Color::Hex(0xF0A020)), outlined);
    // Stars in the corners stand in for the rank.
    p.Fill(shape::RoundStar({20, 22}, 12), Vertical(10, Color::Hex(0xB266F0), 34, Color::Hex(0x6A22B8)));
    p.Fill(shape::RoundStar({100, 22}, 12), Vertical(10, Color::Hex(0xFF6070), 34, kRedDark));
}

void DrawTurnover(Painter& p) {
    // A teal card with a white ring of two chasing arrows.
    p.Fill(CardOutline(0), Color::Hex(0x0F5A63));
    p.Fill(CardOutline(1.4f), Paint::Radial({60, 70}, 110, Color::Hex(0x3CC6C2), Color::Hex(0x147C86)));
    p.Fill(shape::Ring(CardOutline(6), CardOutline(7.6f)), Color(1, 1, 1, 0.55f));
    const Vec2 c{60, 84};
    VectorPath disc;
    disc.AddCircle(c, 40);
    p.Fill(disc, Color(1, 1, 1, 0.14f));
    // The two arrows cover 140 degrees each, half a turn apart, which leaves 40 degree gaps
    // between the head of one and the tail of the other.
    const VectorPath a1 = shape::ArcArrow(c, 28, 9, 200, 340, 2.1f);
    const VectorPath a2 = shape::ArcArrow(c, 28, 9, 20, 160, 2.1f);
    for (const VectorPath* a : {&a1, &a2}) {
        p.Shadow(*a, {0, 2}, 4, Color(0, 0.1f, 0.1f, 0.4f));
        p.Fill(*a, Vertical(c.y - 40, Color::White(), c.y + 40, Color::Hex(0xD8F4F2)));
    }
    // Small cards in the ring's middle.
    p.Save();
    // Each small card has its own Save and Restore, so the second is turned by 10 degrees from
    // upright and not from the first card's -12. The red back goes first, so the cream front
    // overlaps it.
    p.Rotate(-12, c);
    VectorPath back;
    back.AddRoundedRect(c.x - 12, c.y - 15, 20, 28, 3);
    p.Fill(back, kBackRed);
    p.Stroke(back, 1.4f, Color::White());
    p.Restore();
    p.Save();
    p.Rotate(10, c);
    VectorPath front;
    front.AddRoundedRect(c.x - 6, c.y - 13, 20, 28, 3);
    p.Fill(front, kCream);
    p.Stroke(front, 1.4f, Color::Hex(0x147C86));
    p.Restore();
    TextStyle outlined;
    outlined.outline = 1.6f;
    outlined.outlineColor = Color::Hex(0x0F5A63);
    p.Text("TURN", {60, 146}, 22, Paint::Solid(Color::White()), outlined);
}

// The lucky cards: a golden aura of rays and a clover behind the emblem.
void LuckyBase(Painter& p, Color glow) {
    // Lays the ground for the lucky cards; the caller adds its ring, suits and label on top, so
    // this has to run first. The glow colour tints only the rays.
    p.Fill(CardOutline(0), Vertical(0, kGoldLight, kCardH, kGoldDeep));
    p.Fill(CardOutline(1.6f), Paint::Radial({60, 84}, 100, Color::Hex(0xFFFBEA), Color::Hex(0xF6E2A8)));
    p.Fill(shape::Ring(CardOutline(4.5f), CardOutline(6)), kGoldDark);
    p.Clipped(CardOutline(6), [&](Painter& q) {
        for (int i = 0; i < 16; ++i) {
            q.Save();
            // Sixteen rays at 22.5 degrees make a full turn, and because the number is even,
            // strong and weak rays alternate all the way round without two alike meeting.
            q.Rotate(static_cast<float>(i) * 22.5f, {60, 84});
            VectorPath ray;
            // The ray ends at y -20, above the card, so that it still reaches far when turned
            // towards a corner; the clip cuts off the rest.
            ray.AddPolygon({{60, 84}, {52, -20}, {68, -20}});
            q.Fill(ray, glow.WithAlpha(i % 2 == 0 ? 0.16f : 0.08f));
            q.Restore();
        }
    });
    VectorPath halo;
    // Covers the centre, where the tips of all the rays overlap and would build up a dark spot.
    halo.AddCircle({60, 84}, 50);
    p.Fill(halo, Paint::Radial({60, 84}, 50, Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0)));
    const VectorPath clover = shape::Clover({60, 84}, 88);
    p.Fill(clover, Vertical(40, Color::Hex(0x8EE07A, 0.55f), 128, Color::Hex(0x3FA34A, 0.55f)));
    for (Vec2 s : {Vec2{22, 30}, Vec2{98, 40}, Vec2{26, 132}, Vec2{96, 128}})
        p.Fill(shape::Sparkle(s, 14), kGold);
}

void LuckyLabel(Painter& p, Color outline) {
    TextStyle st;
    st.outline = 2;
    st.outlineColor = outline;
    p.Text("LUCKY", {60, 148}, 20, Vertical(138, Color::White(), 158, kGoldLight), st);
}

void DrawLuckySuit(Painter& p, Suit suit) {
    LuckyBase(p, Color::Hex(0x7AD05A));
    VectorPath ring;
    ring.AddCircle({60, 84}, 31);
    p.Shadow(ring, {0, 2}, 6, Color(0.2f, 0.1f, 0, 0.35f));
    // The gradient follows the ring, 84 - 31 = 53 to 84 + 31 = 115, so a change of radius has to
    // be made here too. The inner disc of 26.5 leaves a gold rim of 4.5.
    p.Fill(ring, Vertical(53, kGoldLight, 115, kGoldDark));
    VectorPath inner;
    inner.AddCircle({60, 84}, 26.5f);
    p.Fill(inner, Paint::Radial({60, 76}, 30, Color::White(), kCreamShade));
    DrawSuit(p, suit, {60, 85}, 34, true);
    LuckyLabel(p, IsRed(suit) ? kRedDark : kInk);
}

void DrawLuckyColour(Painter& p, bool red) {
    LuckyBase(p, red ? Color::Hex(0xFF7060) : Color::Hex(0x7080A0));
    // The card stands for both suits of one colour, so it shows the pair: hearts and diamonds, or
    // spades and clubs.
    const Suit a = red ? Suit::Hearts : Suit::Spades, b = red ? Suit::Diamonds : Suit::Clubs;
    VectorPath ring;
    ring.AddCircle({60, 84}, 33);
    p.Shadow(ring, {0, 2}, 6, Color(0.2f, 0.1f, 0, 0.35f));
    p.Fill(ring, Vertical(51, kGoldLight, 117, kGoldDark));
    VectorPath inner;
    inner.AddCircle({60, 84}, 28.5f);
    p.Fill(inner, Paint::Radial({60, 74}, 32, red ? Color::Hex(0xFFE2DE) : Color::Hex(0xE2E8F2),
                                red ? Color::Hex(0xF2A8A0) : Color::Hex(0xA8B4C8)));
    // The two suits lie on a diagonal around the ring's middle, and the second is painted over the
    // first where they meet.
    DrawSuit(p, a, {50, 80}, 26, true);
    DrawSuit(p, b, {70, 92}, 26, true);
    LuckyLabel(p, red ? kRedDark : kInk);
}

// Tinted fronts for the gold and blue card types.
void DrawTypedFront(Painter& p, Color top, Color bottom, Color edge, Color trim) {
    // Paints the paper directly because CreamPaper's stored copy has only the plain cream colours.
    // The trim ring from 4 to 5.2 lies just inside the light ring, which ends at 3.4.
    CardPaper(p, top, bottom, edge);
    p.Fill(shape::Ring(CardOutline(4), CardOutline(5.2f)), trim.WithAlpha(0.8f));
}

// Paints the badge and nothing else, so the mark can be laid over a card front. Gold gets a star;
// the other kind gets a four-cornered gem.
void DrawMark(Painter& p, bool gold) {
    // A round badge with a star in the card's top-right corner.
    const Vec2 c{101, 19};
    VectorPath badge;
    badge.AddCircle(c, 13);
    p.Shadow(badge, {0, 1.5f}, 3, Color(0, 0, 0, 0.35f));
    if (gold) {
        p.Fill(badge, Vertical(c.y - 13, kGoldLight, c.y + 13, kGoldDark));
        p.Stroke(badge, 1.4f, kGoldDeep);
        p.Fill(shape::RoundStar(c, 8.5f), Vertical(c.y - 8, Color::White(), c.y + 8, Color::Hex(0xFFF1B8)));
    } else {
        p.Fill(badge, Vertical(c.y - 13, Color::Hex(0x8CD2FF), c.y + 13, Color::Hex(0x1F5FB8)));
        p.Stroke(badge, 1.4f, Color::Hex(0x123C7A));
        VectorPath gem;
        gem.AddPolygon({{c.x, c.y - 8}, {c.x + 7, c.y - 1}, {c.x, c.y + 8}, {c.x - 7, c.y - 1}});
        p.Fill(gem, Vertical(c.y - 8, Color::White(), c.y + 8, Color::Hex(0xBFE6FF)));
    }
}

// The bigger frame of the glows and the shadow, with the card centred in it.
Recipe GlowRecipe(std::function<void(Painter&)> draw) {
    // Starting from a card recipe keeps its other settings; only the frame grows, by 15 units on
    // each side and so by 30 in both directions. The drawing function must move its origin by
    // kGlowPad itself, or the card outline would sit in the frame's top-left corner.
    Recipe r = CardRecipe(std::move(draw));
    r.width = kCardW + 2 * kGlowPad;
    r.height = kCardH + 2 * kGlowPad;
    return r;
}

void DrawSelect(Painter& p) {
    p.Translate({kGlowPad, kGlowPad});
    // The wide glow goes first, then the tighter and paler one, then the solid ring, so the
    // brightest part ends up on top.
    p.Glow(CardOutline(-3), 14, Color::Hex(0xFFC830, 1.0f));
    p.Glow(CardOutline(-1), 6, Color::Hex(0xFFF4B0, 1.0f));
    // The ring runs from inset -3.5 to 0.6: it reaches 2.5 units beyond the card and slightly over
    // its edge, so no gap shows between a card and its glow.
    p.Fill(shape::Ring(CardOutline(-3.5f), CardOutline(0.6f)),
           Vertical(0, Color::Hex(0xFFF3A0), kCardH, kGold));
}

void DrawGuide(Painter& p) {
    p.Translate({kGlowPad, kGlowPad});
    p.Glow(CardOutline(-4), 14, Color::Hex(0x40E0FF, 1.0f));
    p.Glow(CardOutline(-2), 6, Color::Hex(0xB0FAFF, 1.0f));
    p.Fill(shape::Ring(CardOutline(-3.5f), CardOutline(0.6f)),
           Vertical(0, Color::Hex(0xE8FFFF), kCardH, Color::Hex(0x7CF0FF)));
}

void DrawShadow(Painter& p) {
    p.Translate({kGlowPad, kGlowPad});
    // Only the shadow is painted, without a card shape on top; moved 5 units down, it shows mostly
    // below the card that covers it.
    p.Shadow(CardOutline(1), {0, 5}, 12, Color(0.02f, 0.06f, 0.02f, 0.5f));
}

}  // namespace

// Fills the book with drawing functions under their keys; nothing is painted here. The lambdas
// capture suit, rank and colour by value because they are called after these loops have ended.
void AddCardRecipes(RecipeBook& book) {
    for (Suit suit : {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs}) {
        // Gives 4 * 13 = 52 faces. The key holds the number and not the letter, so the ace of
        // hearts is "card/face/hearts/1".
        for (int rank = 1; rank <= 13; ++rank)
            book[std::string("card/face/") + SuitName(suit) + "/" + std::to_string(rank)] =
                CardRecipe([suit, rank](Painter& p) { DrawFace(p, suit, rank); });
        book[std::string("card/lucky/") + SuitName(suit)] =
            CardRecipe([suit](Painter& p) { DrawLuckySuit(p, suit); });
        Recipe s = CardRecipe([suit](Painter& p) { DrawSuit(p, suit, {20, 20}, 34, true); });
        // The loose suit has a small frame of its own: size 34 centred at 20 leaves 3 units on
        // each side for the shadow. The centre in the lambda has to move along with the frame.
        s.width = s.height = 40;
        book[std::string("card/suit/") + SuitName(suit)] = s;
    }
    for (int rank = 1; rank <= 13; ++rank)
        for (bool red : {false, true}) {
            // Loose ranks are made per colour, not per suit, which gives 26 pictures. They may be
            // 34 units wide, against 30 on a face, within a frame of 40.
            Recipe r = CardRecipe([rank, red](Painter& p) { DrawRank(p, rank, red, {20, 22}, 40, 34); });
            r.width = 40;
            r.height = 44;
            book[std::string("card/rank/") + (red ? "red/" : "black/") + std::to_string(rank)] = r;
        }
    book["card/blank"] = CardRecipe(CreamPaper);
    book["card/front/gold"] = CardRecipe(
        [](Painter& p) { DrawTypedFront(p, Color::Hex(0xFFF6D6), Color::Hex(0xF5DD96), kGoldDark, kGold); });
    book["card/front/blue"] = CardRecipe([](Painter& p) {
        DrawTypedFront(p, Color::Hex(0xF0F7FF), Color::Hex(0xCFE3FA), Color::Hex(0x4F86C8),
                       Color::Hex(0x7DB4F0));
    });
    book["card/back"] = CardRecipe(
        [](Painter& p) { DrawBack(p, Color::Hex(0xD8343F), kBackRedDark, kGold, kGold, kGoldDark); });
    book["card/back/gold"] = CardRecipe([](Painter& p) {
        DrawBack(p, Color::Hex(0xF8D66A), Color::Hex(0xB07A18), Color::Hex(0xFFF2C0), Color::Hex(0xFFF4D0),
                 Color::Hex(0xC89A3A));
    });
    book["card/back/blue"] = CardRecipe([](Painter& p) {
        DrawBack(p, Color::Hex(0x3E8EE8), Color::Hex(0x14407E), kGoldLight, kGold, kGoldDark);
    });
    book["card/joker"] = CardRecipe(DrawJoker);
    book["card/turnover"] = CardRecipe(DrawTurnover);
    book["card/lucky/red"] = CardRecipe([](Painter& p) { DrawLuckyColour(p, true); });
    book["card/lucky/black"] = CardRecipe([](Painter& p) { DrawLuckyColour(p, false); });
    book["card/mark/gold"] = CardRecipe([](Painter& p) { DrawMark(p, true); });
    book["card/mark/blue"] = CardRecipe([](Painter& p) { DrawMark(p, false); });
    // These three need GlowRecipe's larger frame, since their functions shift by kGlowPad and
    // paint beyond the card.
    book["card/select"] = GlowRecipe(DrawSelect);
    book["card/guide"] = GlowRecipe(DrawGuide);
    book["card/shadow"] = GlowRecipe(DrawShadow);
}

}  // namespace art
