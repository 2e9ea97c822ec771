/*
 * Lays styled characters out as runs of text placed in a box. LayoutCharacters prepares the
 * characters and LayOutText hands them to a fresh Layouter, which takes one paragraph at a time
 * through clusters, faces, line breaks, runs and visual order. These steps work on cluster indexes
 * of the paragraph, while out_ and nextLineTop_ carry the finished lines from one paragraph to the
 * next. Lines are first stacked from x 0 and top 0; alignment comes last because it needs the size
 * of the whole block. Widths are measured through SDL_ttf with the same font, direction and script
 * that each placed run records.
 */
#include "engine/text/line_layout.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/text/breaks.h"

namespace engine::text {
namespace {

// Texts of the game are short; this bounds the work for a runaway string.
constexpr std::size_t kMaxCharacters = 20000;
// SDL_ttf shapes a run into one image; long runs are cut so no image grows without bound.
constexpr int kMaxRunClusters = 200;
// Within this many clusters a word's cluster edges are measured exactly, by prefixes.
constexpr int kExactWordClusters = 64;
// Measured widths are whole pixels while the box width may be fractional, so a line may exceed the
// box by up to half a pixel. In a box of 100.5 a width of 101 still fits; in one of 100.4 it does
// not.
constexpr float kFitSlack = 0.5f;

// The smallest piece that layout measures or moves; line breaking and run splitting never cut
// inside one. Its style and level come from its first character, so a tag that changes the style
// in the middle of a cluster shows only from the next cluster on.
struct Cluster {
    int begin = 0, end = 0;  // characters of the paragraph
    char32_t base = 0;
    Script ownScript = Script::Common;
    Script script = Script::Latin;
    int level = 0;
    bool space = false;
    bool invisible = false;  // draws nothing: spaces and zero-width format characters
    int size = 0;
    bool bold = false, italic = false;
    Color color = Color::White();
    FaceId face = kNoFace;
};

struct Paragraph {
    std::vector<StyledChar> chars;
    std::vector<Cluster> clusters;
    // Per character: a line may start there (Unicode's line-break rules).
    std::vector<bool> lineBreakBefore;
    int firstOrder = 0;  // order of the paragraph's first character in the whole text
};

bool SameRun(const Cluster& a, const Cluster& b) {
    return a.face == b.face && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.color == b.color && a.level == b.level && a.script == b.script;
}

bool IsStrong(Script s) {
    return s != Script::Common && s != Script::Inherited;
}

// The set outlives a single layout, so each code point is warned of once until the process-reset
// hook empties it. The hook is registered on the first call only, as a static initialiser.
void ReportMissing(char32_t cp) {
    static std::set<char32_t> reported;
    [[maybe_unused]] static const bool registered = process_reset::OnReset([] { reported.clear(); });
    if (reported.insert(cp).second)
        log::Warn("no font of the chain has a glyph for U+{:04X}", static_cast<unsigned>(cp));
}

struct Measured {
    int width = 0, height = 0;
};

// Holds the state of one layout and serves for one Run, which moves the result out. The request is
// kept by reference and must outlive the object.
class Layouter {
  public:
    Layouter(const TextRequest& request, int size, bool withClusters)
        : request_(request), size_(size), withClusters_(withClusters), chain_(ChainForFamily(request.font)) {}

    PlacedText Run(const std::vector<StyledChar>& chars) {
        for (auto& paragraph : SplitParagraphs(chars))
            LayOutParagraph(paragraph);
        Align();
        return std::move(out_);
    }

  private:
    const TextRequest& request_;
    const int size_;
    const bool withClusters_;
    const FamilyChain chain_;
    PlacedText out_;
    int nextLineTop_ = 0;

    // --- paragraphs and clusters -------------------------------------------------------------------

    static std::vector<Paragraph> SplitParagraphs(const std::vector<StyledChar>& chars) {
        // There is at least one paragraph, even for no characters, and a final newline opens
        // another, empty one. Each gets a line of its own, so "a\n" takes two lines.
        std::vector<Paragraph> paragraphs(1);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (chars[i].cp == U'\n') {
                paragraphs.emplace_back();
                paragraphs.back().firstOrder = static_cast<int>(i + 1);
                continue;
            }
            paragraphs.back().chars.push_back(chars[i]);
        }
        return paragraphs;
    }

    int PixelSize(const StyledChar& c) const {
        // A size of 0 means that no size tag applies. Otherwise the tag keeps its proportion to
        // the requested size: a tag of 40 in a request of 20, laid out at 15, gives 40 * 15 / 20 =
        // 30. The clamp keeps the result at 1 or more and, for this layout size, at 4 * 64 = 256
        // or less.
        if (c.size <= 0 || request_.size <= 0) return size_;
        const double scaled = static_cast<double>(c.size) * size_ / request_.size;
        return std::clamp(static_cast<int>(std::lround(scaled)), 1, 4 * std::max(size_, 64));
    }

    static std::vector<FriBidiLevel> BidiLevels(const std::vector<StyledChar>& chars) {
        const auto n = static_cast<FriBidiStrIndex>(chars.size());
        std::vector<FriBidiLevel> levels(chars.size(), 0);
        if (n == 0) return levels;
        std::vector<FriBidiChar> str(chars.size());
        for (std::size_t i = 0; i < chars.size(); ++i)
            str[i] = chars[i].cp;
        std::vector<FriBidiCharType> types(chars.size());
        std::vector<FriBidiBracketType> brackets(chars.size());
        fribidi_get_bidi_types(str.data(), n, types.data());
        // Text without a right-to-left character or a bidi control is all level 0.
        if (std::none_of(types.begin(), types.end(), [](FriBidiCharType t) {
                return FRIBIDI_IS_RTL(t) || FRIBIDI_IS_ARABIC(t) || FRIBIDI_IS_EXPLICIT(t) ||
                       FRIBIDI_IS_ISOLATE(t);
            }))
            return levels;
        fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
        // A neutral base lets FriBidi take the paragraph's direction from its first strong
        // character, so a paragraph that begins with an Arabic letter runs right to left as a
        // whole.
        FriBidiParType base = FRIBIDI_PAR_ON;
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) ==
            0) {
            log::Warn("bidi levels could not be found; the line is laid out left to right");
            std::fill(levels.begin(), levels.end(), 0);
        }
        return levels;
    }

    void BuildClusters(Paragraph& p) {
        const std::vector<FriBidiLevel> levels = BidiLevels(p.chars);
        std::vector<char32_t> codePoints(p.chars.size());
        for (std::size_t i = 0; i < p.chars.size(); ++i)
            codePoints[i] = p.chars[i].cp;
        TextBreaks breaks = FindBreaks(codePoints);
        p.lineBreakBefore = std::move(breaks.lineBreakBefore);
        auto& clusters = p.clusters;
        for (int i = 0; i < static_cast<int>(p.chars.size()); ++i) {
            const char32_t cp = p.chars[i].cp;
            const char32_t prev = i > 0 ? p.chars[i - 1].cp : 0;
            const char32_t prev2 = i > 1 ? p.chars[i - 2].cp : 0;
            // Clusters are Unicode's extended grapheme clusters. In Devanagari a virama also joins the
            // next consonant into a conjunct, which must never be split or drawn apart (ICU 72 predates
            // that rule). A space stays a cluster of its own, so a stray mark after it cannot hide it from
            // line breaking.
            const bool conjunct =
                IsDevanagariConsonant(cp) && (IsVirama(prev) || (prev == 0x200D && IsVirama(prev2)));
            const bool joins = !breaks.clusterStart[static_cast<std::size_t>(i)] || conjunct;
            if (!clusters.empty() && !clusters.back().space && joins) {
                clusters.back().end = i + 1;
                continue;
            }
            Cluster c;
            c.begin = i;
            c.end = i + 1;
            c.base = cp;
            c.ownScript = ScriptOf(cp);
            c.level = levels[static_cast<std::size_t>(i)];
            c.space = IsBreakingSpace(cp);
            c.invisible = c.space || IsInvisibleFormat(cp);
            c.size = PixelSize(p.chars[i]);
            c.bold = p.chars[i].bold || chain_.bold;
            c.italic = p.chars[i].italic;
            c.color = p.chars[i].color;
            clusters.push_back(c);
        }
        ResolveScripts(clusters);
        // A space takes the look of the word before it, so it does not split a run by itself.
        for (std::size_t i = 1; i < clusters.size(); ++i) {
            Cluster& c = clusters[i];
            const Cluster& prev = clusters[i - 1];
            if (!c.invisible || prev.level != c.level) continue;
            c.size = prev.size;
            c.bold = prev.bold;
            c.italic = prev.italic;
            c.color = prev.color;
        }
        AssignFaces(p);
    }

    // Gives clusters without a script of their own that of the nearest strong cluster before them.
    // Those ahead of the first strong one take it from the second, backward pass, and text with no
    // strong cluster at all becomes Latin. In "(a)" the opening bracket follows the letter after
    // it, the closing one the letter before.
    static void ResolveScripts(std::vector<Cluster>& clusters) {
        Script last = Script::Common;
        for (auto& c : clusters) {
            if (IsStrong(c.ownScript)) last = c.ownScript;
            c.script = last;
        }
        Script next = Script::Latin;
        for (auto it = clusters.rbegin(); it != clusters.rend(); ++it) {
            if (IsStrong(it->ownScript)) next = it->ownScript;
            if (!IsStrong(it->script)) it->script = next;
        }
    }

    bool FaceHasCluster(FaceId face, const Paragraph& p, const Cluster& c) const {
        for (int i = c.begin; i < c.end; ++i) {
            const char32_t cp = p.chars[i].cp;
            if (IsInvisibleFormat(cp)) continue;
            if (!FaceProvides(face, cp)) return false;
        }
        return true;
    }

    // Tries weaker and weaker matches in the order of the chain: a face with the whole cluster,
    // then one with at least the base character, then one that merely opens. The last keeps a
    // cluster without glyphs measurable; kNoFace is returned only when no face of the chain opens.
    FaceId PickFromChain(const Paragraph& p, const Cluster& c) {
        const auto& faces = chain_.For(c.script);
        for (FaceId face : faces)
            if (FaceHasCluster(face, p, c)) return face;
        for (FaceId face : faces)
            if (FaceProvides(face, c.base)) return face;
        for (int i = c.begin; i < c.end; ++i) {
            const char32_t cp = p.chars[i].cp;
            if (IsInvisibleFormat(cp)) continue;
            if (std::none_of(faces.begin(), faces.end(), [&](FaceId f) { return FaceProvides(f, cp); })) {
                ReportMissing(cp);
                out_.missingGlyphs = true;
            }
        }
        for (FaceId face : faces)
            if (OpenFace(face, c.size, c.bold, c.italic)) return face;
        return kNoFace;
    }

    void AssignFaces(Paragraph& p) {
        auto& clusters = p.clusters;
        for (auto& c : clusters)
            if (IsStrong(c.ownScript) && !c.invisible) c.face = PickFromChain(p, c);
        // Spaces, digits and punctuation stay in the face of their neighbours when it has them, so a
        // sentence is one run rather than a patchwork of faces.
        std::vector<FaceId> nextFace(clusters.size() + 1, kNoFace);
        // Filled from the back: nextFace[i] is the face of the first cluster at or after i that
        // has one. The extra last entry lets the final cluster look up i + 1.
        for (std::size_t i = clusters.size(); i-- > 0;)
            nextFace[i] = clusters[i].face != kNoFace ? clusters[i].face : nextFace[i + 1];
        for (std::size_t i = 0; i < clusters.size(); ++i) {
            Cluster& c = clusters[i];
            if (c.face != kNoFace) continue;
            // The cluster before has already been through this loop, so a face spreads along a row
            // of neutral clusters. The face after is taken only if the one before is absent or
            // lacks the glyphs.
            const FaceId before = i > 0 ? clusters[i - 1].face : kNoFace;
            const FaceId after = nextFace[i + 1];
            for (FaceId candidate : {before, after}) {
                if (candidate == kNoFace || c.face != kNoFace) continue;
                if (IsInvisibleFormat(c.base) && !c.space) {
                    c.face = candidate;
                } else if (FaceHasCluster(candidate, p, c)) {
                    c.face = candidate;
                }
            }
            if (c.face == kNoFace) c.face = PickFromChain(p, c);
        }
    }

    // --- measuring -----------------------------------------------------------------------------------

    std::string Utf8(const Paragraph& p, int firstCluster, int endCluster) const {
        std::string s;
        if (firstCluster >= endCluster) return s;
        const int begin = p.clusters[firstCluster].begin;
        const int end = p.clusters[endCluster - 1].end;
        for (int i = begin; i < end; ++i)
            AppendUtf8(s, p.chars[i].cp);
        return s;
    }

    // Direction and script are set before each measurement because they change the shaping and
    // with it the width. One style serves the whole string, so the string must belong to one run.
    // An empty string, a font that does not open and a failed call all give 0 by 0.
    static Measured MeasureString(const Cluster& style, const std::string& utf8) {
        if (utf8.empty()) return {};
        TTF_Font* font = OpenFace(style.face, style.size, style.bold, style.italic);
        if (!font) return {};
        ApplyRunStyle(font, style.level % 2 == 1, style.script);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return {};
        return {w, h};
    }

    // Width of clusters [a, b), summing the pieces of one run each.
    int RangeWidth(const Paragraph& p, int a, int b) const {
        int width = 0;
        while (a < b) {
            int end = a + 1;
            while (end < b && SameRun(p.clusters[a], p.clusters[end]))
                ++end;
            // A piece is measured as one string, so kerning and joined forms between its clusters
            // count; adding up the widths of single clusters could give another number.
            width += MeasureString(p.clusters[a], Utf8(p, a, end)).width;
            a = end;
        }
        return width;
    }

    // --- line breaking -------------------------------------------------------------------------------

    // Unicode's line-break rules at the cluster's first character.
    static bool CanBreakBefore(const Paragraph& p, int i) {
        const Cluster& cur = p.clusters[i];
        // A space never begins a segment, so the spaces between words stay at the end of the
        // earlier one, where BreakLines can leave them out of the fit.
        if (cur.space) return false;
        const auto at = static_cast<std::size_t>(cur.begin);
        return at < p.lineBreakBefore.size() && p.lineBreakBefore[at];
    }

    // The end of the longest run of clusters from `first` that fits in `maxWidth`; at least one cluster.
    int FitClusters(const Paragraph& p, int first, int end, float maxWidth) const {
        // Short words measure the whole prefix at each step, which counts shaping between clusters
        // but costs more the longer the word; beyond the limit single widths are added up instead.
        // With prefix widths 30, 60, 95 and 130 and a box of 100, the fourth step overflows and,
        // for `first` 0, 3 is returned.
        const bool exact = end - first <= kExactWordClusters;
        int width = 0;
        for (int k = first + 1; k <= end; ++k) {
            width = exact ? RangeWidth(p, first, k) : width + RangeWidth(p, k - 1, k);
            if (width > maxWidth + kFitSlack) return std::max(first + 1, k - 1);
        }
        return end;
    }

    // Fills lines greedily, a segment at a time, a segment being what lies between two allowed
    // breaks. The returned ranges cover the clusters in order and without gaps, trailing spaces
    // included; LayOutParagraph drops those. An empty paragraph still returns one range, (0, 0),
    // and so gets a line.
    std::vector<std::pair<int, int>> BreakLines(const Paragraph& p) const {
        const int n = static_cast<int>(p.clusters.size());
        std::vector<std::pair<int, int>> lines;
        const bool wrapping = request_.wrap && request_.boxWidth > 0;
        if (!wrapping || n == 0) {
            lines.emplace_back(0, n);
            return lines;
        }
        const float maxWidth = request_.boxWidth;
        int lineStart = 0;
        int lineWidth = 0;
        bool lineHasWords = false;
        int segStart = 0;
        while (segStart < n) {
            int segEnd = segStart + 1;
            while (segEnd < n && !CanBreakBefore(p, segEnd))
                ++segEnd;
            int inkEnd = segEnd;
            while (inkEnd > segStart && p.clusters[inkEnd - 1].space)
                --inkEnd;
            const int ink = RangeWidth(p, segStart, inkEnd);
            // Spaces at the end of this segment are not held against it, but those of earlier
            // segments are already in lineWidth. In a box of 100, a word of 60 and a space of 5
            // make 65: a next word of 35 ends at 100 and stays, one of 40 would end at 105 and
            // starts a new line.
            if (lineHasWords && lineWidth + ink > maxWidth + kFitSlack) {
                lines.emplace_back(lineStart, segStart);
                lineStart = segStart;
                lineWidth = 0;
                lineHasWords = false;
            }
            if (!lineHasWords && ink > maxWidth + kFitSlack && inkEnd - segStart > 1) {
                // A word wider than the box is cut between clusters, never inside one.
                int k = segStart;
                while (true) {
                    // FitClusters returns at least k + 1, so each turn moves on even when a single
                    // cluster is wider than the box. The piece that reaches inkEnd is not closed
                    // here: it stays as the open line, and the next word may follow on it.
                    const int fit = FitClusters(p, k, inkEnd, maxWidth);
                    if (fit >= inkEnd) break;
                    lines.emplace_back(lineStart, fit);
                    lineStart = k = fit;
                }
                lineWidth = RangeWidth(p, k, segEnd);
                lineHasWords = true;
                segStart = segEnd;
                continue;
            }
            lineWidth += ink + (segEnd > inkEnd ? RangeWidth(p, inkEnd, segEnd) : 0);
            lineHasWords = lineHasWords || inkEnd > segStart;
            segStart = segEnd;
        }
        lines.emplace_back(lineStart, n);
        return lines;
    }

    // --- runs of a line ------------------------------------------------------------------------------

    struct LineRun {
        int first = 0, end = 0;  // clusters
        int level = 0;
    };

    static std::vector<LineRun> SplitRuns(const Paragraph& p, int first, int end) {
        std::vector<LineRun> runs;
        for (int i = first; i < end; ++i) {
            if (runs.empty() || !SameRun(p.clusters[runs.back().first], p.clusters[i])) {
                runs.push_back({i, i + 1, p.clusters[i].level});
                continue;
            }
            LineRun& run = runs.back();
            run.end = i + 1;
            if (run.end - run.first <= kMaxRunClusters) continue;
            // Cut an over-long run after its last space, so no word is split.
            int cut = i;
            // `cut` starts at the cluster just added, which opens the next run when no space is
            // found. With clusters 0 to 200 and the last space at 190, the run becomes [0, 191)
            // and the next one [191, 201).
            for (int k = i; k > run.first + 1; --k) {
                if (p.clusters[k - 1].space && !p.clusters[k].space) {
                    cut = k;
                    break;
                }
            }
            run.end = cut;
            runs.push_back({cut, i + 1, p.clusters[i].level});
        }
        return runs;
    }

    // Unicode bidi rule L2: from the highest level down to the lowest odd one, reverse every sequence of
    // runs at that level or above.
    static void ReorderVisually(std::vector<LineRun>& runs) {
        if (runs.empty()) return;
        // Without an odd level lowestOdd keeps its maximum and the reversing loop does not run, so
        // left-to-right text keeps its order. For runs A B C D of levels 0, 1, 2, 1, level 2
        // reverses C alone and level 1 reverses B C D, which gives A D C B.
        int highest = 0, lowestOdd = std::numeric_limits<int>::max();
        for (const auto& r : runs) {
            highest = std::max(highest, r.level);
            if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
        }
        for (int level = highest; level >= lowestOdd; --level) {
            for (std::size_t i = 0; i < runs.size();) {
                if (runs[i].level < level) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < runs.size() && runs[j].level >= level)
                    ++j;
                std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                             runs.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        }
    }

    // Left and right edges of each cluster of the run, left to right. Edges come from the widths of the
    // run's logical prefixes (left to right) or suffixes (right to left), so each edge is measured from the
    // same first glyph as the run's image; they are measured within words and words are laid end to end.
    std::vector<ClusterBox> ClusterBoxes(const Paragraph& p, const LineRun& run, int runWidth) const {
        const bool rtl = run.level % 2 == 1;
        const Cluster& style = p.clusters[run.first];
        std::vector<std::pair<int, int>> words;  // cluster ranges, each ending after its spaces
        for (int i = run.first; i < run.end; ++i) {
            if (words.empty() || (p.clusters[i - 1].space && !p.clusters[i].space))
                words.emplace_back(i, i + 1);
            else
                words.back().second = i + 1;
        }
        // Boxes have to come out left to right on screen, so in a right-to-left run both the words
        // and the clusters in them are walked from last to first.
        if (rtl) std::reverse(words.begin(), words.end());
        std::vector<ClusterBox> boxes;
        int offset = 0;
        const auto widthOf = [&](int a, int b) { return MeasureString(style, Utf8(p, a, b)).width; };
        for (const auto& [a, b] : words) {
            const int wordWidth = widthOf(a, b);
            const bool exact = b - a <= kExactWordClusters;
            std::vector<ClusterBox> wordBoxes;
            int approx = 0;
            for (int k = rtl ? b - 1 : a; rtl ? k >= a : k < b; k += rtl ? -1 : 1) {
                ClusterBox box;
                box.source = p.chars[p.clusters[k].begin].source;
                box.order = p.firstOrder + p.clusters[k].begin;
                box.visible = !p.clusters[k].invisible;
                if (exact) {
                    // The left end of a right-to-left word holds its last cluster, so the width
                    // from k to the word's end is the right edge of k. Suffix widths of 10, 22 and
                    // 30 give the boxes 0-10, 10-22 and 22-30.
                    box.right = rtl ? widthOf(k, b) : widthOf(a, k + 1);
                } else {
                    approx += widthOf(k, k + 1);
                    box.right = approx;
                }
                wordBoxes.push_back(box);
            }
            int left = 0;
            for (auto& box : wordBoxes) {
                // A longer piece can shape narrower than a shorter one, and summed widths can
                // overshoot the word; the clamp keeps edges from running backwards or past it.
                // `left` never exceeds wordWidth, so the bounds stay in order.
                box.right = std::clamp(box.right, left, wordWidth);
                box.left = left;
                left = box.right;
            }
            if (!wordBoxes.empty()) wordBoxes.back().right = wordWidth;
            for (auto& box : wordBoxes) {
                box.left += offset;
                box.right += offset;
                boxes.push_back(box);
            }
            offset += wordWidth;
        }
        // Words measured apart need not add up to the width of the whole run, so the edges are
        // capped at it and the last box is stretched to it; the boxes then tile the run.
        for (auto& box : boxes) {
            box.left = std::min(box.left, runWidth);
            box.right = std::min(box.right, runWidth);
        }
        if (!boxes.empty()) boxes.back().right = runWidth;
        return boxes;
    }

    struct LineMetrics {
        int ascent = 0, descent = 0, height = 0;
    };

    // Line height comes from the first Latin face that opens, at regular weight, whatever faces
    // the runs use, so a fallback face does not change the distance between lines. TTF_FontDescent
    // is negative below the baseline and is turned positive here.
    LineMetrics PrimaryMetrics(int size) const {
        for (FaceId face : chain_.For(Script::Latin)) {
            TTF_Font* font = OpenFace(face, size, false, false);
            if (!font) continue;
            const int ascent = TTF_FontAscent(font);
            const int descent = -TTF_FontDescent(font);
            return {ascent, descent, std::max(TTF_FontLineSkip(font), ascent + descent)};
        }
        return {};
    }

    void LayOutParagraph(Paragraph& p) {
        BuildClusters(p);
        for (const auto& [first, breakEnd] : BreakLines(p)) {
            int end = breakEnd;
            // Trailing spaces are dropped before the runs are made, so they neither widen the line
            // nor shift it when it is centred or set right.
            while (end > first && p.clusters[end - 1].space)
                --end;
            std::vector<LineRun> runs = SplitRuns(p, first, end);
            ReorderVisually(runs);

            LineMetrics metrics{};
            for (const auto& run : runs) {
                const LineMetrics m = PrimaryMetrics(p.clusters[run.first].size);
                metrics.ascent = std::max(metrics.ascent, m.ascent);
                metrics.descent = std::max(metrics.descent, m.descent);
                metrics.height = std::max(metrics.height, m.height);
            }
            // A line that is empty or holds nothing but spaces has no run to measure; it takes the
            // height of the layout size, so blank lines keep their place.
            if (runs.empty()) metrics = PrimaryMetrics(size_);

            const int lineIndex = static_cast<int>(out_.lines.size());
            PlacedLine line;
            line.top = nextLineTop_;
            line.height = metrics.height;
            const int baseline = line.top + metrics.ascent;
            int x = 0;
            for (const auto& run : runs) {
                const Cluster& style = p.clusters[run.first];
                PlacedRun placed;
                placed.face = style.face;
                placed.size = style.size;
                placed.bold = style.bold;
                placed.italic = style.italic;
                placed.rtl = run.level % 2 == 1;
                placed.script = style.script;
                placed.color = style.color;
                placed.utf8 = Utf8(p, run.first, run.end);
                placed.line = lineIndex;
                const Measured size = MeasureString(style, placed.utf8);
                placed.x = x;
                placed.width = size.width;
                placed.height = size.height;
                if (TTF_Font* font = OpenFace(style.face, style.size, style.bold, style.italic)) {
                    // SDL_ttf grows the image when a glyph rises above the font's ascent.
                    const int rise = std::max(0, size.height - TTF_FontHeight(font));
                    // An image 30 high in a font of height 26 has a rise of 4, so its top goes 4
                    // pixels higher and its glyphs still stand on the line's baseline.
                    placed.top = baseline - TTF_FontAscent(font) - rise;
                }
                if (withClusters_) placed.clusters = ClusterBoxes(p, run, placed.width);
                x += placed.width;
                out_.runs.push_back(std::move(placed));
            }
            line.width = x;
            out_.lines.push_back(line);
            out_.width = std::max(out_.width, line.width);
            const float spacing =
                std::isfinite(request_.lineSpacing) ? std::clamp(request_.lineSpacing, 0.0f, 10.0f) : 1.0f;
            // The block ends at the bottom of its last line; spacing only moves the top of the
            // next one. Two lines of 20 at a spacing of 1.5 start at 0 and 30 and make a block of
            // 50.
            out_.height = line.top + line.height;
            nextLineTop_ = line.top + static_cast<int>(std::lround(line.height * spacing));
        }
    }

    // --- alignment -----------------------------------------------------------------------------------

    void Align() {
        // h and v are the shares of the free space that go to the left of a line and above the
        // block.
        float h = 0, v = 0;
        switch (request_.align) {
            case TextAlign::UpperLeft:
                h = 0, v = 0;
                break;
            case TextAlign::UpperCenter:
                h = 0.5f, v = 0;
                break;
            case TextAlign::UpperRight:
                h = 1, v = 0;
                break;
            case TextAlign::MiddleLeft:
                h = 0, v = 0.5f;
                break;
            case TextAlign::MiddleCenter:
                h = 0.5f, v = 0.5f;
                break;
            case TextAlign::MiddleRight:
                h = 1, v = 0.5f;
                break;
            case TextAlign::LowerLeft:
                h = 0, v = 1;
                break;
            case TextAlign::LowerCenter:
                h = 0.5f, v = 1;
                break;
            case TextAlign::LowerRight:
                h = 1, v = 1;
                break;
        }
        // Without a box size the block itself is the box: the widest line stays at 0 and shorter
        // ones are still aligned against it.
        const float boxWidth = request_.boxWidth > 0 ? request_.boxWidth : static_cast<float>(out_.width);
        const float boxHeight = request_.boxHeight > 0 ? request_.boxHeight : static_cast<float>(out_.height);
        // A block of 40 in a box of 100 moves down by 30 when v is 0.5. A block taller than the
        // box gives a negative shift.
        const int dy = static_cast<int>(std::lround((boxHeight - out_.height) * v));
        for (auto& line : out_.lines) {
            line.x = static_cast<int>(std::lround((boxWidth - line.width) * h));
            line.top += dy;
        }
        // Until here a run's x counts from the left edge of its line, so the lines must have their
        // own x first.
        for (auto& run : out_.runs) {
            run.x += out_.lines[static_cast<std::size_t>(run.line)].x;
            run.top += dy;
        }
    }
};

}  // namespace

// The settings stay on the font until they are set again, so a font shared by several runs needs
// this call before each of them is measured or drawn.
void ApplyRunStyle(TTF_Font* font, bool rtl, Script script) {
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptTag(script));
}

std::vector<StyledChar> LayoutCharacters(const TextRequest& request) {
    int invalid = 0;
    std::vector<StyledChar> parsed = ParseRichText(request.text, request.richText, &invalid);
    if (invalid > 0) log::Warn("text has {} invalid UTF-8 sequence(s), drawn as U+FFFD", invalid);
    std::vector<StyledChar> chars;
    chars.reserve(parsed.size());
    for (StyledChar c : parsed) {
        // Tabs are changed before the control characters are dropped, or they would go too.
        // Dropping the carriage return leaves a single newline of a CR LF pair, and `source` still
        // points into the request's text.
        if (c.cp == U'\t') c.cp = U' ';
        if (c.cp == 0x2028 || c.cp == 0x2029) c.cp = U'\n';
        if (c.cp == U'\r' || (c.cp < 0x20 && c.cp != U'\n') || (c.cp >= 0x7F && c.cp < 0xA0)) continue;
        chars.push_back(c);
    }
    if (chars.size() > kMaxCharacters) {
        log::Error("text of {} characters is cut to {}", chars.size(), kMaxCharacters);
        chars.resize(kMaxCharacters);
    }
    return chars;
}

PlacedText LayOutText(const TextRequest& request, const std::vector<StyledChar>& chars, int size,
                      bool withClusters) {
    return Layouter(request, size, withClusters).Run(chars);
}

}  // namespace engine::text
