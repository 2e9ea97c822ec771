#pragma once
// The scene's two fonts, SceneMngr's fontDefalut and fontChinese, as font families. Both are chains that
// draw every script of the text table, so whichever one the font rule gives a text, nothing is missing;
// they differ in the glyph forms of Han: Traditional Chinese forms in the default font (Chinese is drawn
// with it), Japanese forms in the "Chinese" font (Japanese is).
#include <string>
#include <string_view>

class SceneMngr;

class SceneFonts {
  public:
    SceneFonts() = delete;

    static constexpr std::string_view kDefaultFamily = "SceneDefault";
    static constexpr std::string_view kChineseFamily = "SceneChinese";

    // Registers both families with the font library (again after FontLibrary::ResetFamilies).
    static void Install();
    // Registers them and points the scene switcher's two fonts at them.
    static void Install(SceneMngr& sceneMngr);

    // The scene switcher's fonts; the two families above while the scene has no switcher.
    static std::string fontDefalut();
    static std::string fontChinese();
    // The game's font rule, by language index (table order): fontChinese for Portuguese, Arabic,
    // Japanese, Korean, Indian and Russian, fontDefalut for the others (Chinese among them).
    static std::string ForLanguage(int languageIndex);
};
