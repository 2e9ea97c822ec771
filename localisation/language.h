#pragma once
// A scene text with twenty texts of its own, one per language in table order (English first, Hungarian
// last), for words the text table lacks. It shows the player's language when it starts and on every
// language change, always in the scene's default font (whatever the language).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Text;
}

class Language : public engine::Component {
  public:
    // Set in the scene: twenty entries in table order.
    std::vector<std::string> textValue;
    // Shown after the entry; nothing sets it.
    std::string s;

    void Start() override;
    // Shows the entry of the player's language (the stored name, else the device's).
    void ShowLanguage();

  private:
    engine::Handle<engine::Text> text;
};
