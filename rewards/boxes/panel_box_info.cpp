/*
 * Shows how far the player is from the level that sets up a box on the map, and leads on to the
 * next level. Open stores the target level and enters the panel; ShowInfo then reads the player's
 * progress into nowLevel, which Play later uses as the level to start, so Play relies on the panel
 * having been entered.
 */
#include "rewards/boxes/panel_box_info.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "localisation/language_names.h"

namespace {

// Index of the Hindi line in kLines, which is shown in font[1].
constexpr int kIndianLine = 9;

// One line a language, in table order; "{0}" stands for the level.
constexpr std::array<std::string_view, LanguageNames::kCount> kLines{
    "Beat the level {0} to open box!",
    "Bata el nivel {0} para abrir la caja!",
    "Bata o nível {0} para abrir a caixa!",
    "تغلب على مستوى {0} لفتح مربع!",
    "Battez le niveau {0} pour ouvrir la boîte!",
    "{0}のレベルを上げてボックスを開きます！",
    "Schließe die Ebene {0}, um die Box zu öffnen!",
    "레벨 {0}에서 상자를 열어보세요.",
    "通过第{0}關打開宝箱！",
    "बॉक्स को खोलने के लिए स्तर {0} मारो!",
    "Удалите уровень {0}, чтобы открыть окно!",
    "Batti il livello {0} per aprire la scatola!",
    "Kalahkan level {0} untuk membuka kotak!",
    "Aç kutusuna {0} seviyesini aşın!",
    "Versla het niveau {0} om de doos te openen!",
    "Slå nivån {0} för att öppna rutan!",
    "Învingeți nivelul {0} pentru a deschide caseta!",
    "Przejdź poziom {0}, aby otworzyć pole!",
    "Χτυπήστε το επίπεδο {0} για να ανοίξετε το κουτί!",
    "Beat a {0} szintet a doboz megnyitásához!",
};

}  // namespace

bool PanelBoxInfo::Open(int level) {
    PanelManager* panels = PanelManager::instance();
    if (panels == nullptr) {
        engine::log::Error("PanelBoxInfo: no panel manager to show box level {}", level);
        return false;
    }
    // Set before the panel enters, because OnEnter already draws the bar and the message from it.
    levelIndex = level;
    panels->EnterPanel(PanelType::BoxInfo);
    return true;
}

// An index outside the table is clamped: -3 gives the English line, 25 the Hungarian one. The
// three characters of the placeholder are replaced, so level 12 in English reads "Beat the level
// 12 to open box!".
std::string PanelBoxInfo::Line(int language, int level) {
    const std::string_view format = kLines[static_cast<std::size_t>(std::clamp(language, 0, 19))];
    std::string line(format);
    const std::size_t at = line.find("{0}");
    if (at != std::string::npos) line.replace(at, 3, std::to_string(level));
    return line;
}

void PanelBoxInfo::OnEnter() {
    PanelBase::OnEnter();
    ShowInfo();
    ShowText();
}

void PanelBoxInfo::ShowInfo() {
    // The newest open level is not beaten yet, hence the - 1 below. With 8 open levels and a box
    // at level 10 the text is "7/10" and the bar stands at 0.7. The text may pass the target; the
    // bar stops at full.
    nowLevel = LevelDataManager::Instance().OpenLevelsCount();
    if (auto* text = sliderText.Get())
        text->SetText(std::to_string(nowLevel - 1) + "/" + std::to_string(levelIndex));
    // A box level of 0 or less cannot come from the map; the bar shows full rather than dividing by it.
    const float fill =
        levelIndex > 0 ? static_cast<float>(nowLevel - 1) / static_cast<float>(levelIndex) : 1.0f;
    if (auto* image = sliderImage.Get()) image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void PanelBoxInfo::ShowText() {
    engine::Text* text = desText.Get();
    if (text == nullptr) return;
    // The common font is set first on each entry, so the Hindi font does not linger after a change
    // of language.
    text->SetFont(font[0]);
    const int language = LanguageNames::PlayerIndex();
    text->SetText(Line(language, levelIndex));
    if (language == kIndianLine && LanguageNames::StoredIndex() == kIndianLine) text->SetFont(font[1]);
}

void PanelBoxInfo::Play() {
    // Must come before the goal panel is entered, since ExitPanel names no panel and would act on
    // the new one.
    Exit();
    LevelDataManager::Instance().SetCurrentLevel(nowLevel);
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundName::button_taped);
    if (nowLevel >= kHardFromOpenLevels && setLevelHard) {
        const auto& hard = DataManager::hardLevel;
        // The binary search needs hardLevel sorted in ascending order. With fewer than nine open
        // levels the flag is not touched.
        setLevelHard(std::binary_search(hard.begin(), hard.end(), nowLevel));
    }
    if (PanelManager* panels = PanelManager::instance()) panels->EnterPanel(PanelType::UIPlayGoal);
}

void PanelBoxInfo::Exit() {
    if (PanelManager* panels = PanelManager::instance()) panels->ExitPanel();
}
