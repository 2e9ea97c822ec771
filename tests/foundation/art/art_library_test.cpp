// The code-drawn art: every name draws something visible, faces differ, suits have their inks, sprites are
// cached, unknown names give the missing sprite, and sprite sizes follow the documented frames.
#include "foundation/art/art_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/render/art_cache.h"
#include "foundation/art/art_painter.h"

using engine::Pixmap;
using engine::Rgba8;

namespace {

// Spelled as they appear inside the sprite names, since Face pastes them in unchanged.
const char* const kSuits[] = {"spades", "hearts", "diamonds", "clubs"};

// Builds a name such as "card/face/hearts/12". Ranks run from 1 to 13, and nothing here rejects
// others, which lets a test ask for a bad one.
std::string Face(const char* suit, int rank) {
    return std::string("card/face/") + suit + "/" + std::to_string(rank);
}

// Counts nearly solid pixels. The limit of 200 out of 255 leaves out soft edges and glows, so a
// sprite that is only a faint haze does not count as drawn.
int OpaquePixels(const Pixmap& p) {
    int n = 0;
    for (const Rgba8& px : p.pixels())
        n += px.a >= 200;
    return n;
}

// The looser count, for art that is translucent by design and would score nothing in OpaquePixels.
int VisiblePixels(const Pixmap& p) {
    int n = 0;
    for (const Rgba8& px : p.pixels())
        n += px.a >= 64;
    return n;
}

// The average straight colour of a square of pixels around (x, y).
engine::Color Sample(const Pixmap& p, int x, int y, int r = 2) {
    // Sums (2r + 1) squared pixels, 25 for the default r, so that one edge pixel cannot decide a
    // colour check. The square is not clamped here: keep the centre at least r pixels inside the
    // image.
    float cr = 0, cg = 0, cb = 0, n = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const engine::Color c = p.at(x + dx, y + dy).ToColor();
            cr += c.r;
            cg += c.g;
            cb += c.b;
            ++n;
        }
    return {cr / n, cg / n, cb / n, 1};
}

bool Starts(const std::string& name, std::initializer_list<const char*> prefixes) {
    // With a start position of 0, rfind can match only at the very beginning, which makes it a
    // prefix test that does not search the rest of the name.
    for (const char* p : prefixes)
        if (name.rfind(p, 0) == 0) return true;
    return false;
}

// Every sprite of the families, in every build, is drawn, named, has pixels and some of them opaque (the
// shadow: visible). Returns how many were checked.
int CheckVisible(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> names;
    for (const auto& n : ArtLibrary::Names())
        if (Starts(n, prefixes)) names.push_back(n);
    for (const auto& name : names) {
        EXPECT_TRUE(ArtLibrary::Has(name)) << name;
        const engine::SpritePtr sprite = ArtLibrary::Get(name);
        EXPECT_NE(sprite, nullptr) << name;
        // The expectations above do not stop the function, so a null sprite or texture has to be
        // skipped before it is dereferenced. The failure is already recorded for a null sprite.
        if (!sprite || !sprite->texture) continue;
        EXPECT_EQ(sprite->name, name);
        const Pixmap& pixels = sprite->texture->pixels();
        EXPECT_FALSE(pixels.empty()) << name;
        const bool soft = name == "card/shadow";  // soft by nature: visible, never opaque
        // Ordinary art needs more than 8 pixels of alpha 200 or above, low enough for thin
        // drawings. The shadow needs more than 1000 pixels of alpha 64 or above instead.
        EXPECT_GT(soft ? VisiblePixels(pixels) : OpaquePixels(pixels), soft ? 1000 : 8) << name;
        // The placeholder has solid pixels too and would pass the count above. Comparing with the
        // shared missing sprite catches a name that is listed but has no art of its own.
        EXPECT_TRUE(name == "missing" || sprite != ArtLibrary::Missing()) << name;
    }
    ArtLibrary::Clear();  // the rest of the run need not keep them
    // Callers compare this with a minimum, because a prefix that matches no name would otherwise
    // pass without checking anything.
    return static_cast<int>(names.size());
}

}  // namespace

TEST(ArtLibrary, NamesCoverTheGameAndAreAllDrawable) {
    const auto names = ArtLibrary::Names();
    // The set drops repeated names, so equal sizes prove the list has none. It also serves the
    // lookups below.
    const std::set<std::string> set(names.begin(), names.end());
    EXPECT_EQ(set.size(), names.size()) << "no name twice";
    for (const char* suit : kSuits)
        for (int rank = 1; rank <= 13; ++rank)
            EXPECT_TRUE(set.count(Face(suit, rank))) << Face(suit, rank);
    for (const char* n : {"card/back",
                          "card/joker",
                          "card/turnover",
                          "card/blank",
                          "card/lucky/spades",
                          "card/lucky/hearts",
                          "card/lucky/diamonds",
                          "card/lucky/clubs",
                          "card/lucky/red",
                          "card/lucky/black",
                          "card/mark/gold",
                          "card/mark/blue",
                          "card/select",
                          "card/guide",
                          "card/shadow",
                          "overlay/bandage",
                          "overlay/moss/green",
                          "overlay/moss/red",
                          "overlay/vine/green",
                          "overlay/vine/red",
                          "overlay/leaves/green/1",
                          "overlay/leaves/red/1",
                          "overlay/letter/A",
                          "overlay/letter/Z",
                          "overlay/letter_red/Q",
                          "overlay/letter_badge/A",
                          "overlay/letter_badge_red/Z",
                          "overlay/triangle/upper",
                          "overlay/triangle/lower",
                          "overlay/suit/spades",
                          "overlay/suit/hearts",
                          "overlay/suit/diamonds",
                          "overlay/suit/clubs",
                          "overlay/lock",
                          "ui/button/green",
                          "ui/button/blue",
                          "ui/button/orange",
                          "ui/button/red",
                          "ui/button/grey",
                          "ui/button/close",
                          "ui/button/back",
                          "ui/button/pause",
                          "ui/panel",
                          "ui/panel/ribbon",
                          "ui/star/filled",
                          "ui/star/empty",
                          "ui/progress/frame",
                          "ui/progress/fill",
                          "icon/coin",
                          "icon/heart",
                          "icon/gold_card",
                          "icon/gem",
                          "icon/undo",
                          "bg/table",
                          "bg/level",
                          "bg/level/sky",
                          "bg/level/hills",
                          "bg/level/grass"})
        EXPECT_TRUE(set.count(n)) << n;
    for (int t = 0; t < 7; ++t)
        EXPECT_TRUE(set.count("icon/tool/" + std::to_string(t))) << t;
    for (const auto& n : names)
        EXPECT_TRUE(ArtLibrary::Has(n)) << n;
    // Rank 14 is the first past the king, so Has must check the range and not just the shape of
    // the name.
    EXPECT_FALSE(ArtLibrary::Has("card/face/hearts/14"));
    // Numbers sort by value.
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    // Plain text order would put "hearts/10" before "hearts/2", as '1' sorts before '2'.
    EXPECT_LT(at(Face("hearts", 2)), at(Face("hearts", 10)));
}

// Split in three so that the sanitizer build runs them side by side.
TEST(ArtLibrary, EveryCardSpriteDrawsVisiblePixels) {
    // The 52 faces alone do not reach the minimum, so a lost family of other card art shows up
    // here too.
    EXPECT_GE(CheckVisible({"card/"}), 100);
}

TEST(ArtLibrary, EveryOverlaySpriteDrawsVisiblePixels) {
    EXPECT_GE(CheckVisible({"overlay/"}), 100);
}

TEST(ArtLibrary, EveryUiIconAndBackdropSpriteDrawsVisiblePixels) {
    EXPECT_GE(CheckVisible({"ui/", "icon/", "bg/", "missing"}), 34);
    // CheckVisible has emptied the cache, so these are fetched anew. The backdrops share one size
    // and can be laid over each other without scaling.
    for (const char* n : {"bg/table", "bg/level", "bg/level/sky", "bg/level/hills", "bg/level/grass"})
        EXPECT_EQ(ArtLibrary::Get(n)->PixelSize(), (engine::Vec2{720, 1280})) << n;
    ArtLibrary::Clear();
}

TEST(ArtLibrary, TheFacesOfOneSuitDifferFromEachOther) {
    std::vector<Pixmap> faces;
    for (int rank = 1; rank <= 13; ++rank)
        faces.push_back(ArtLibrary::Draw(Face("clubs", rank)));
    // Starting b after a compares each pair once: 13 faces make 78 pairs.
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b) {
            const auto pa = faces[a].pixels(), pb = faces[b].pixels();
            // The loop below indexes both pixel lists with one counter, so the sizes must match
            // before it runs.
            ASSERT_EQ(pa.size(), pb.size());
            int differing = 0;
            for (std::size_t i = 0; i < pa.size(); ++i)
                differing += !(pa[i] == pb[i]);
            // More than 200 pixels must differ, out of 80640 in a 240 x 336 face, so a stray edge
            // pixel is not enough to tell two ranks apart.
            EXPECT_GT(differing, 200) << "rank " << a + 1 << " vs " << b + 1;
        }
}

TEST(ArtLibrary, RedSuitsDrawRedInkAndBlackSuitsDarkInk) {
    // The small suit under the rank sits at (22, 56) design units and the big one of a number card at
    // about (62, 112); the texture is drawn at 2x.
    for (const char* suit : kSuits) {
        const bool red = std::string(suit) == "hearts" || std::string(suit) == "diamonds";
        for (int rank : {1, 7}) {
            const Pixmap face = ArtLibrary::Draw(Face(suit, rank));
            // Pixel positions are the design units doubled: (22, 56) becomes (44, 112). The second
            // point, (124, 230), is (62, 115) in design units, close to the centre given above.
            for (auto [x, y] : {std::pair{44, 112}, std::pair{124, 230}}) {
                const engine::Color c = Sample(face, x, y);
                if (red) {
                    // Low green and blue matter as much as high red here: white card stock has
                    // high red as well, so the red limit alone would accept a blank spot.
                    EXPECT_GT(c.r, 0.55f) << suit << rank << " at " << x << "," << y;
                    EXPECT_LT(c.g, 0.3f) << suit << rank;
                    EXPECT_LT(c.b, 0.35f) << suit << rank;
                } else {
                    // Limiting the largest channel limits all three, so the ink is dark whatever
                    // its hue. The red minus blue check then rules out a dark red.
                    EXPECT_LT(std::max({c.r, c.g, c.b}), 0.35f) << suit << rank << " at " << x << "," << y;
                    EXPECT_LT(c.r - c.b, 0.05f) << "not reddish: " << suit << rank;
                }
            }
        }
    }
}

TEST(ArtLibrary, TheCacheGivesTheSameSpriteAndClearDrawsAgain) {
    ArtLibrary::Clear();
    // The count is taken as a baseline rather than assumed to be zero. Two requests for one name
    // must then raise it by exactly one.
    const auto before = ArtLibrary::CachedCount();
    const engine::SpritePtr a = ArtLibrary::Get("card/back");
    const engine::SpritePtr b = ArtLibrary::Get("card/back");
    EXPECT_EQ(a, b);
    EXPECT_EQ(ArtLibrary::CachedCount(), before + 1);
    ArtLibrary::Clear();
    const engine::SpritePtr c = ArtLibrary::Get("card/back");
    // The variable a still holds the old sprite, so its address cannot be reused by the new one
    // and the comparison is meaningful.
    EXPECT_NE(c, a);
    EXPECT_NE(c->texture->id(), a->texture->id());
    // std::equal with three iterators reads as many pixels from the second image as the first has,
    // so equal sizes are a precondition of the next check.
    EXPECT_TRUE(c->texture->pixels().pixels().size() == a->texture->pixels().pixels().size());
    EXPECT_TRUE(std::equal(c->texture->pixels().pixels().begin(), c->texture->pixels().pixels().end(),
                           a->texture->pixels().pixels().begin()))
        << "drawing is deterministic";
}

TEST(ArtLibrary, ASpriteIsPaintedWhenFirstDrawnAndItsSizeIsKnownBefore) {
    // An earlier test in the same process may have had this sprite painted. Without the clear, the
    // check for an unpainted texture could see that one.
    ArtLibrary::Clear();
    const engine::SpritePtr backdrop = ArtLibrary::Get("bg/level");
    EXPECT_FALSE(backdrop->texture->painted()) << "asking for a sprite paints nothing yet";
    // Width and height must be read before pixels() is called, because that call paints the
    // texture and would hide whether the size was known beforehand.
    EXPECT_EQ(backdrop->texture->width(), 720);
    EXPECT_EQ(backdrop->texture->height(), 1280);
    const Pixmap& pixels = backdrop->texture->pixels();
    EXPECT_TRUE(backdrop->texture->painted());
    EXPECT_EQ(pixels.width(), 720);
    // The pixmap returned by Draw is a temporary. It lives until the whole expression has been
    // evaluated, so its iterator is valid during the comparison.
    EXPECT_TRUE(std::equal(pixels.pixels().begin(), pixels.pixels().end(),
                           ArtLibrary::Draw("bg/level").pixels().begin()))
        << "the same picture as painting it at once";
}

TEST(ArtLibrary, WithTheArtCacheOpenALaterStartReadsThePaintedPixelsBack) {
    // The process id keeps test processes that run at the same time out of each other's cache
    // folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvane-art-library-" + std::to_string(getpid()));
    // Process ids are reused, so a folder left by an interrupted run could hold a stored button
    // and upset the counters below.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(engine::ArtCache::Open(folder, ArtLibrary::CacheIdentity()));
    ArtLibrary::Clear();
    // Copied by value on purpose: the sprite is dropped by the Clear below, and a reference to its
    // pixels would not outlive it.
    const Pixmap painted = ArtLibrary::Get("ui/button/green")->texture->pixels();
    EXPECT_EQ(engine::ArtCache::painted(), 1u);
    // A new start of the same build: the sprite's pixels come from the cache, the very same ones.
    engine::ArtCache::Close();
    // Reopening with the same identity finds the stored pixels and starts the counters again:
    // painted was 1 above and is 0 below.
    ASSERT_TRUE(engine::ArtCache::Open(folder, ArtLibrary::CacheIdentity()));
    ArtLibrary::Clear();
    const engine::SpritePtr again = ArtLibrary::Get("ui/button/green");
    // An unpainted texture here shows that the cache is not read at the request either. Only
    // pixels() on the next line triggers the load, so the counters are checked after it.
    EXPECT_FALSE(again->texture->painted()) << "still read only when first drawn";
    const Pixmap& loaded = again->texture->pixels();
    EXPECT_EQ(engine::ArtCache::loaded(), 1u);
    EXPECT_EQ(engine::ArtCache::painted(), 0u);
    ASSERT_EQ(loaded.width(), painted.width());
    EXPECT_TRUE(std::equal(loaded.pixels().begin(), loaded.pixels().end(), painted.pixels().begin()));
    // The identity has to be the same on each call within a build, or the second opening would not
    // recognise what the first one stored.
    EXPECT_EQ(ArtLibrary::CacheIdentity(), ArtLibrary::CacheIdentity());
    // The cache is shared by the whole process, so it is closed before its folder is deleted. Left
    // open, it would also break the next test, which starts by expecting it closed.
    engine::ArtCache::Close();
    ArtLibrary::Clear();
    std::filesystem::remove_all(folder);
}

TEST(ArtLibrary, ArtAskedForButNotShownIsPaintedAheadIntoTheCacheWithinTheTimeGiven) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvane-art-ahead-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    ArtLibrary::Clear();
    // This has to run before Open: StoreAhead has nowhere to put pixels without a cache and
    // reports that by returning false, even with plenty of time.
    EXPECT_FALSE(ArtLibrary::StoreAhead(1)) << "nothing to do with the cache closed";
    ASSERT_TRUE(engine::ArtCache::Open(folder, ArtLibrary::CacheIdentity()));
    // Neither sprite's pixels are asked for, so both remain waiting for StoreAhead. The backdrop
    // has 921600 pixels and the star 36864, a factor of 25, which leaves room for a time limit
    // that fits only the star.
    const engine::SpritePtr star = ArtLibrary::Get("ui/star/filled");  // 192 x 192 pixels
    const engine::SpritePtr backdrop = ArtLibrary::Get("bg/level");    // 720 x 1280 pixels
    // Too little time for either: nothing is painted; the backdrop never fits in so little.
    ArtLibrary::StoreAhead(0.0005);
    // Has is asked with the size as well as the name, so the numbers here must be the sprite's own
    // pixel size.
    EXPECT_FALSE(engine::ArtCache::Has("ui/star/filled", 192, 192));
    EXPECT_FALSE(engine::ArtCache::Has("bg/level", 720, 1280));
    // Time enough for the star alone.
    ArtLibrary::StoreAhead(0.01);
    // The limit is now 20 times the first. It depends on real painting speed, so a change to the
    // star's or the backdrop's drawing can shift which of them fits.
    EXPECT_TRUE(engine::ArtCache::Has("ui/star/filled", 192, 192));
    EXPECT_FALSE(engine::ArtCache::Has("bg/level", 720, 1280));
    EXPECT_FALSE(star->texture->painted()) << "the pixels are not kept: the sprite has not been shown";
    // A later start reads the star back instead of painting it, the same as painting it.
    engine::ArtCache::Close();
    ASSERT_TRUE(engine::ArtCache::Open(folder, ArtLibrary::CacheIdentity()));
    ArtLibrary::Clear();
    // This is a reference into a sprite kept alive by the library's cache, so Clear may run only
    // after the last use of it.
    const Pixmap& read = ArtLibrary::Get("ui/star/filled")->texture->pixels();
    // Checked before Draw, so that the count reflects only the read just made.
    EXPECT_EQ(engine::ArtCache::loaded(), 1u);
    const Pixmap painted = ArtLibrary::Draw("ui/star/filled");
    EXPECT_TRUE(std::equal(read.pixels().begin(), read.pixels().end(), painted.pixels().begin()));
    engine::ArtCache::Close();
    ArtLibrary::Clear();
    std::filesystem::remove_all(folder);
}

TEST(ArtLibrary, AnUnknownNameLogsOnceAndGivesTheMissingSprite) {
    // The capture must exist before the first request, since that is the only one expected to
    // write a line.
    engine::log::Capture capture;
    const engine::SpritePtr missing = ArtLibrary::Get("card/face/stars/99");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing, ArtLibrary::Missing());
    EXPECT_EQ(missing->name, "missing");
    EXPECT_TRUE(capture.Contains("card/face/stars/99"));
    // Counting lines on both sides of the second request shows that nothing at all was added, not
    // merely that the name was not repeated.
    const auto lines = capture.Lines().size();
    EXPECT_EQ(ArtLibrary::Get("card/face/stars/99"), missing);
    EXPECT_EQ(capture.Lines().size(), lines) << "logged once";
    // Magenta, not some real art.
    const engine::Color c = missing->texture->pixels().at(2, 2).ToColor();
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.g, 0.1f);
    EXPECT_GT(c.b, 0.9f);
    // Draw treats an unknown name differently from Get: it returns an empty pixmap instead of the
    // placeholder's picture.
    EXPECT_TRUE(ArtLibrary::Draw("no/such/art").empty());
}

TEST(ArtLibrary, SpritesHaveTheDocumentedFrames) {
    const auto card = ArtLibrary::Get("card/face/hearts/12");
    EXPECT_EQ(card->PixelSize(), (engine::Vec2{240, 336}));
    // Both sides give the same scale: 240 / 1.8 and 336 / 2.52 are each about 133.3 pixels per
    // unit.
    EXPECT_NEAR(card->WorldSize().x, 1.8f, 0.01f);
    EXPECT_NEAR(card->WorldSize().y, 2.52f, 0.01f);
    EXPECT_EQ(card->pivot, (engine::Vec2{0.5f, 0.5f}));
    // Equal pixel size and equal scale let an overlay or mark lie exactly over a card face at the
    // same position, with no offset or scaling.
    for (const char* n : {"card/back", "card/joker", "overlay/bandage", "overlay/vine/red",
                          "overlay/letter/K", "overlay/triangle/lower", "card/mark/gold"}) {
        const auto s = ArtLibrary::Get(n);
        EXPECT_EQ(s->PixelSize(), card->PixelSize()) << n;
        EXPECT_EQ(s->pixelsPerUnit, card->pixelsPerUnit) << n;
    }
    const auto glow = ArtLibrary::Get("card/select");
    // The margin is counted on both sides: 15 units * 2 sides * 2 pixels = 60, so 240 + 60 = 300
    // and 336 + 60 = 396.
    EXPECT_EQ(glow->PixelSize(), (engine::Vec2{300, 396}));  // 15 units round the card, at 2x

    const auto button = ArtLibrary::Get("ui/button/green");
    EXPECT_TRUE(button->sliced());
    EXPECT_EQ(button->pixelsPerUnit, ArtLibrary::kUiPixelsPerUnit);
    EXPECT_EQ(button->PixelSize(), (engine::Vec2{400, 176}));
    EXPECT_GT(button->borderL, 0);
    // Opposite borders must add up to less than the sprite, or a sliced button would have no
    // middle left to stretch.
    EXPECT_LT(button->borderL + button->borderR, button->PixelSize().x);
    EXPECT_LT(button->borderB + button->borderT, button->PixelSize().y);
    for (const char* n : {"ui/panel", "ui/panel/ribbon", "ui/progress/frame", "ui/progress/fill"})
        EXPECT_TRUE(ArtLibrary::Get(n)->sliced()) << n;
    EXPECT_FALSE(ArtLibrary::Get("icon/coin")->sliced());
    EXPECT_EQ(ArtLibrary::Get("icon/coin")->PixelSize(), (engine::Vec2{192, 192}));
    ArtLibrary::Clear();
}

TEST(ArtLibrary, OverlaysLeaveTheCardFrameMostlyClearWhereTheyShouldNot) {
    // A corner badge covers only its corner; a cover such as the bandage crosses the middle.
    const Pixmap badge = ArtLibrary::Draw("overlay/letter_badge/A");
    // (120, 168) is the exact centre of the 240 x 336 frame, and (198, 44) lies near its upper
    // right corner.
    EXPECT_EQ(badge.at(120, 168).a, 0);
    EXPECT_GT(badge.at(198, 44).a, 200);
    const Pixmap bandage = ArtLibrary::Draw("overlay/bandage");
    EXPECT_GT(bandage.at(120, 168).a, 200);
    // The two triangle halves tile the card: together they are opaque across it, apart they split it.
    const Pixmap upper = ArtLibrary::Draw("overlay/triangle/upper");
    const Pixmap lower = ArtLibrary::Draw("overlay/triangle/lower");
    // Each half is tested at a point deep inside it, and the other half must be fully clear there.
    EXPECT_GT(upper.at(40, 60).a, 200);
    EXPECT_EQ(lower.at(40, 60).a, 0);
    EXPECT_GT(lower.at(200, 280).a, 200);
    EXPECT_EQ(upper.at(200, 280).a, 0);
    for (auto [x, y] : {std::pair{60, 60}, std::pair{120, 168}, std::pair{180, 280}, std::pair{30, 300}})
        EXPECT_GT(upper.at(x, y).a + lower.at(x, y).a, 240) << x << "," << y;
}

TEST(ArtPainter, ShapesFillWhereTheyShouldAndClipsHoldTheirShape) {
    Pixmap image(100, 100);
    art::Painter p(image, 2);  // 50 x 50 design units
    // The centre (25, 25) falls on pixel (50, 50). The ring spans radii 10 to 20, and the point at
    // design y = 10 is 15 from the centre, midway through the band.
    p.Fill(art::shape::Ring(engine::VectorPath().AddCircle({25, 25}, 20),
                            engine::VectorPath().AddCircle({25, 25}, 10)),
           engine::Color::White());
    EXPECT_EQ(image.at(50, 50).a, 0);    // the hole
    EXPECT_EQ(image.at(50, 20).a, 255);  // the ring (design y = 10)
    Pixmap clipped(100, 100);
    art::Painter q(clipped, 2);
    // The clip keeps the left half, x from 0 to 25, while the fill inside covers the whole image.
    // Pixel 20 is design x = 10, inside the clip; pixel 80 is x = 40, outside it.
    q.Clipped(engine::VectorPath().AddRect(0, 0, 25, 50), [](art::Painter& inner) {
        inner.Fill(engine::VectorPath().AddRect(0, 0, 50, 50), engine::Color::White());
    });
    EXPECT_EQ(clipped.at(20, 50).a, 255);
    EXPECT_EQ(clipped.at(80, 50).a, 0);
    // A turn by 90 degrees about the centre moves a bar from horizontal to vertical.
    Pixmap turned(100, 100);
    art::Painter t(turned, 2);
    // The turn affects what is drawn afterwards, so it must come before the fill.
    t.Rotate(90, {25, 25});
    // The bar spans x 5 to 45 and y 22 to 28, centred on the pivot. Turned, it spans y 5 to 45
    // instead, so pixel (50, 15), design (25, 7.5), is covered only after the turn, and (15, 50)
    // only without it.
    t.Fill(engine::VectorPath().AddRect(5, 22, 40, 6), engine::Color::White());
    EXPECT_EQ(turned.at(50, 15).a, 255);
    EXPECT_EQ(turned.at(15, 50).a, 0);
}

TEST(ArtPainter, TextIsCentredOnItsInk) {
    Pixmap image(200, 100);
    art::Painter p(image, 2);
    p.Text("K", {50, 25}, 30, engine::Paint::Solid(engine::Color::White()));
    // The bounds start inside out, so the first inked pixel sets all four. If nothing is drawn
    // they stay that way and the assertion below fails, instead of the averages giving a plausible
    // centre.
    int x0 = 200, x1 = 0, y0 = 100, y1 = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.at(x, y).a > 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_LT(x0, x1);
    // The requested centre (50, 25) is pixel (100, 50) at 2x.
    EXPECT_NEAR((x0 + x1) / 2.0, 100, 2.5);
    EXPECT_NEAR((y0 + y1) / 2.0, 50, 2.5);
    // 30 * 2 * 0.71 = 42.6 pixels, with 6 to spare for the font's own proportions and the soft
    // edges left out by the alpha limit.
    EXPECT_NEAR(y1 - y0, 30 * 2 * 0.71, 6);  // a capital is about 0.71 of the font size
}
