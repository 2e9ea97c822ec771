#pragma once
// The more-games page (one big and four small entries of the more-games list, each with a new-entry mark
// and a download button) and its entry points with the count of entries never tapped. The page opens only
// while the list is loaded; until then the entry points ask the host for its own more-games page.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel_base.h"
#include "foundation/panels/ui_base_panel.h"

// The page's content: slot 0 the big entry, slots 1 to 4 the small ones.
class MoreGamesPage {
  public:
    std::vector<engine::Handle<engine::Image>> iconImage;
    std::vector<engine::Handle<engine::GameObject>> mark;
    engine::Handle<engine::Text> count;
    std::vector<engine::Handle<engine::GameObject>> downloadButton;

    void Open();
    void RefreshContent();
    // Opens entry `index`'s store link and marks it seen; `sendEvent` for the first framework's page.
    void Tap(int index, bool sendEvent);
};

// On the first framework's panel "MoreGame".
class MoreAdContent : public engine::Component {
  public:
    MoreGamesPage page;
    void OnEnable() override;
    void RefreshContent() { page.RefreshContent(); }
    void OnButtonMoreGamesTaped(int index);
};

class PanelMoreGame : public PanelBase {
  public:
    void Exit();
};

// The second framework's more-games panel.
class UIMoreGames : public UIBasePanel {
  public:
    MoreGamesPage page;
    void OnEnter() override;
    void RefreshContent() override { page.RefreshContent(); }
    void OnButtonMoreGamesTaped(int index);
};

// A more-games button: its content shows only while the list is loaded.
class MoreAdButton : public engine::Component {
  public:
    engine::Handle<engine::GameObject> objContent;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnButtonTaped();

  private:
    engine::Connection changed_;
};

// A badge with the unseen count; its tap opens the first framework's page.
class MoreAdCountTip : public engine::Component {
  public:
    engine::Handle<engine::GameObject> objContent;
    engine::Handle<engine::Text> textCount;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnButtonTaped();

  private:
    engine::Connection changed_;
};

// A menu item that stands only while the list is loaded, with the unseen count.
class MoreGamesItem : public engine::Component {
  public:
    engine::Handle<engine::Text> textCount;
    void Start() override;
    void OnDestroy() override;
    void Refresh();
    void OnButtonTaped();

  private:
    engine::Connection changed_;
};

// A holder of the more-games panel and the settings panel (the settings panel lives above the store, so it
// is held by its base); nothing reads them and its start does nothing.
class LoadADRes : public engine::Component {
  public:
    engine::Handle<PanelMoreGame> moreGame;
    engine::Handle<PanelBase> pause;
};
