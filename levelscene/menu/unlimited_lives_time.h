#pragma once
// The lives row's unlimited-lives countdown, kept in step with the lives model: while an unlimited period
// runs, the countdown shows; when its 24-hour window has run out and the period goes on (more than a day
// was bought), a new window is marked and the countdown comes back. The countdown hides itself once the
// period is over.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

class UnlimitedLivesTime : public engine::Component {
  public:
    // The object carrying the row's ShowUnlimitedTime.
    engine::Handle<engine::GameObject> countdown;
    // The row's own countdown text, which the unlimited countdown covers: drawn only while it is hidden.
    engine::Handle<engine::GameObject> covered;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the countdown when a period runs and it is hidden; hides the covered text under it.
    void Sync();

  private:
    static constexpr const char* kRepeat = "Sync";
};
