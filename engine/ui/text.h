#pragma once
// A UI text: a string set through TextLayout (shaped, right-to-left ordered, wrapped and aligned in the
// rect), drawn as one quad per glyph from the layout's texture. The text is set at the screen's pixel
// size (font size times the canvas scale) so that it stays sharp on every screen.
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string family);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    // Shrinks the font (down to bestFitMinSize) until the text fits the rect.
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on, int minSize = 10);
    int bestFitMinSize() const { return bestFitMinSize_; }
    // An outline of `width` canvas units; an Outline component on the object overrides these.
    bool outline() const { return outline_; }
    void SetOutline(bool on, Color color = Color::Black(), float width = 1);

    // The size the text would take in canvas units: unwrapped width, and height wrapped at the rect's width.
    float preferredWidth();
    float preferredHeight();
    LayoutSizes LayoutInput(Axis axis) override;

    TexturePtr mainTexture() const override { return texture_; }
    // From the last rebuild: the font size used after best fit, and whether a code point had no glyph.
    int usedFontSize() const { return usedFontSize_; }
    bool missingGlyphs() const { return missingGlyphs_; }

  protected:
    void PopulateMesh(std::vector<UIVertex>& vertices) override;
    bool MeshInputsChanged() override;

  private:
    struct OutlineSettings {
        bool on = false;
        Color color;
        float width = 0;
        bool operator==(const OutlineSettings&) const = default;
    };
    float PixelScale() const;
    OutlineSettings EffectiveOutline() const;
    TextRequest Request(float pixelScale, Vec2 boxPixels) const;

    std::string text_;
    std::string font_ = "Default";
    int fontSize_ = 32;
    TextAlign alignment_ = TextAlign::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    int bestFitMinSize_ = 10;
    bool outline_ = false;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 1;

    TexturePtr texture_;
    int usedFontSize_ = 0;
    bool missingGlyphs_ = false;
    float builtScale_ = 0;
    OutlineSettings builtOutline_;
};

}  // namespace engine
